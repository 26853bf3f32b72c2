#include <cmath>
#include <set>
#include <vector>

#include "support.hpp"

namespace hall::test {
namespace {

TEST(PCtoVLMface, MobileLookValue) {
  TestHost h({"ini/pctovlmface"});
  expect_cases(h, "PCtoVLMface_GetValue", {{{2162005}, 2012000},    // face 216, female, body 5
                                           {{1001001}, 41000},      // face 100, male
                                           {{7012003}, 7012003},    // mobile-native portraits pass
                                           {{9982000}, 9982000},
                                           {{17012003}, 17012003},  // ... with the digits above the face
                                           {{7002000}, 2012000},    // 700 is no native portrait
                                           {{9992000}, 2012000},    // face 999, female: the default face
                                           {{2011000}, 11000},      // a female face with the male digit
                                           {{1990000}, 10000},      // sex digit 0 is male
                                           {{3456789}, 16000},      // sex digit 6 is kept
                                           {{12162005}, 2012000},   // digits above the face dropped
                                           {{3992999}, 2102000},
                                           {{1981000}, 81000},
                                           {{0}, 10000},
                                           {{2162005.0}, 2012000},
                                           {{2162005.5}, 2012000},  // a fraction reads by its whole part
                                           {{7012003.5}, 7012003.5},
                                           {{-1}, 19000},           // floored digits: face 999, sex 9
                                           {{INT64_MIN}, 14000},
                                           {{INT64_MAX}, 15000},
                                           {{"2162005"}, {}},       // no number, no look value
                                           {{}, {}},
                                           {{std::nan("")}, {}},
                                           {{1e300}, {}}});
}

TEST(PCtoVLMface, MobileFaceOfADesktopFace) {
  TestHost h({"ini/pctovlmface"});
  expect_cases(h, "PCtoVLMface_GetWValue", {{{201}, 201},
                                            {{216}, 201},
                                            {{252}, 201},
                                            {{253}, 203},
                                            {{399}, 210},
                                            {{400}, 201},  // outside every segment: the default
                                            {{200}, 201},
                                            {{13}, 201},   // a male face in the female table
                                            {{216.5}, 201},
                                            {{294.5}, 205},  // segments are compared exactly
                                            {{"216"}, 201},
                                            {{}, 201}});
  expect_cases(h, "PCtoVLMface_GetMValue", {{{13}, 1},
                                            {{61}, 2},
                                            {{62}, 3},
                                            {{63}, 8},
                                            {{198}, 8},
                                            {{199}, 1},
                                            {{0}, 1},
                                            {{216}, 1},
                                            {{true}, 1},
                                            {{}, 1}});
}

// The segments of a sex cover its desktop faces: every mobile face is
// reached, each answers itself, and the look value agrees with the face
// lookup of its sex.
TEST(PCtoVLMface, SegmentsCoverEachSexAndAgreeWithTheLookValue) {
  TestHost h({"ini/pctovlmface"});
  struct Sex {
    const char* getter;
    std::int64_t first_desktop, last_desktop, first_mobile, last_mobile, digit;
  };
  for (const Sex& s : {Sex{"PCtoVLMface_GetWValue", 201, 399, 201, 212, 2},
                       Sex{"PCtoVLMface_GetMValue", 1, 198, 1, 12, 1}}) {
    std::set<std::int64_t> reached;
    for (std::int64_t face = s.first_desktop; face <= s.last_desktop; ++face) {
      Value m = h(s.getter, {face});
      ASSERT_TRUE(m.whole()) << face;
      EXPECT_GE(*m.whole(), s.first_mobile) << face;
      EXPECT_LE(*m.whole(), s.last_mobile) << face;
      reached.insert(*m.whole());
      const std::int64_t look = face * 10000 + s.digit * 1000 + 123;
      EXPECT_EQ(h("PCtoVLMface_GetValue", {look}), Value(*m.whole() * 10000 + s.digit * 1000)) << face;
    }
    EXPECT_EQ(reached.size(), static_cast<std::size_t>(s.last_mobile - s.first_mobile + 1)) << s.getter;
    for (std::int64_t face = s.first_mobile; face <= s.last_mobile; ++face) EXPECT_EQ(h(s.getter, {face}), Value(face));
  }
}

TEST(PCtoVLMface, ObjectUnderItsNameAndNoRelease) {
  TestHost h({"ini/pctovlmface"});
  const Value& object = h.host.lookup("PCtoVLMface");
  ASSERT_TRUE(object.is_table());
  EXPECT_EQ(h.host.registry().invoke(object["GetValue"], std::vector<Value>{2162005}), Value(2012000));
  EXPECT_EQ(h.host.registry().invoke(object["GetMValue"], std::vector<Value>{61}), Value(2));
  EXPECT_EQ(h.object_call("PCtoVLMface", "GetWValue", {399}), Value(210));
  // The object's release does nothing and stands under no name.
  EXPECT_TRUE(object["Unload"].is_op());
  h.object_call("PCtoVLMface", "Unload");
  EXPECT_FALSE(h.has_op("PCtoVLMface_Unload"));
  EXPECT_FALSE(h.host.release("ini/pctovlmface"));
  EXPECT_EQ(h("PCtoVLMface_GetValue", {2162005}), Value(2012000));
}

}  // namespace
}  // namespace hall::test
