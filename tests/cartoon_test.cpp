/*
 * Checks the lookups of ini/cartoon, where comics and general settings are reached by key. The
 * stricter operations must tell the two apart and treat a setting name as no comic. Release drops
 * the data but leaves the names callable, so later calls answer as if nothing were found.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// Passed as the caller's default, so an answer of kD shows that the lookup missed.
constexpr const char* kD = "default";

TEST(Cartoon, PicturesOfEachComic) {
  TestHost h({"ini/cartoon"});
  // Frames count from 0, so a comic of 5 pictures ends at frame 4 and frame 5 is nil. The picture
  // numbers run on across comics 1 to 3: after 5 and 6 pictures, comic 3 starts at ComicsRedo12.
  // "Amount" is a field of the comic but no picture, so it is nil here.
  expect_cases(h, "Cartoon_GetCartoonTitle", {{{1, 0}, "ComicsRedo1"},
                                              {{1, 4}, "ComicsRedo5"},
                                              {{1, 5}, Value()},
                                              {{2, 0}, "ComicsRedo6"},
                                              {{2, 5}, "ComicsRedo11"},
                                              {{3, 0}, "ComicsRedo12"},
                                              {{3, 6}, "ComicsRedo18"},
                                              {{3, 7}, Value()},
                                              {{4, 0}, "NoviceGuide_WarriorMainline1"},
                                              {{4, 3}, "NoviceGuide_WarriorMainline4"},
                                              {{12, 6}, "ComicsRedo18"},
                                              {{3, -1}, Value()},
                                              {{5, 0}, Value()},
                                              {{3, "Amount"}, Value()},
                                              {{"TimeInterval", 0}, Value()},
                                              {{3}, Value()}});
  expect_cases(h, "Cartoon_GetCartoonAmount", {{{1}, 5},
                                               {{2}, 6},
                                               {{3}, 7},
                                               {{4}, 4},
                                               {{10}, 5},
                                               {{11}, 6},
                                               {{12}, 7},
                                               {{5}, Value()},
                                               {{"TimeInterval"}, Value()},
                                               {{}, Value()}});
  // A profession comic shows the pictures of the story comic it repeats.
  for (std::int64_t i = 0; i < 3; ++i)
    for (std::int64_t f = 0; f < 7; ++f)
      EXPECT_EQ(h("Cartoon_GetCartoonTitle", {10 + i, f}), h("Cartoon_GetCartoonTitle", {1 + i, f})) << i << " " << f;
}

TEST(Cartoon, ComicFieldsAndSettings) {
  TestHost h({"ini/cartoon"});
  // The third argument comes back when the comic or the field is missing, and without it the
  // answer is nil. A number as the field reads a picture.
  expect_cases(h, "Cartoon_GetCartInfo", {{{10, "skiphead", kD}, 1},
                                          {{12, "skiphead", kD}, 1},
                                          {{1, "skiphead", kD}, kD},
                                          {{4, "skiphead", kD}, kD},
                                          {{1, "Amount", kD}, 5},
                                          {{1, 0, kD}, "ComicsRedo1"},
                                          {{5, "Amount", kD}, kD},
                                          {{"TimeInterval", "Amount", kD}, kD},  // a setting is no comic
                                          {{"StartEffect", 0, kD}, kD},
                                          {{Value(), "Amount", kD}, kD},
                                          {{1, "skiphead"}, Value()}});
  // One key reads either a setting or a whole comic. "Amount" exists only inside a comic, so it is
  // nil at this level.
  expect_cases(h, "Cartoon_GetCartoonInfo", {{{"StartEffect"}, "CartoonDisplay"},
                                             {{"TimeMouseMove"}, 1500},
                                             {{"TimeInterval"}, 3000},
                                             {{"MaskColor"}, 0xFF000000},
                                             {{"closebtnx"}, 100},
                                             {{"closebtny"}, 40},
                                             {{"Amount"}, Value()},
                                             {{}, Value()}});
  // Comparing the whole text also catches a stray or missing field, which single lookups would
  // not.
  EXPECT_EQ(json(h("Cartoon_GetCartoonInfo", {11})),
            R"({"0":"ComicsRedo6","1":"ComicsRedo7","2":"ComicsRedo8","3":"ComicsRedo9","4":"ComicsRedo10",)"
            R"("5":"ComicsRedo11","Amount":6,"skiphead":1})");
}

TEST(Cartoon, ReleaseDropsTheTable) {
  TestHost h({"ini/cartoon"});
  // Reading a value first shows that the nil answers below come from the release.
  EXPECT_EQ(h.object_call("Cartoon", "GetCartoonAmount", {3}), Value(7));
  h("Cartoon_Unload");
  EXPECT_EQ(h("Cartoon_GetCartoonAmount", {3}), Value());
  EXPECT_EQ(h("Cartoon_GetCartoonTitle", {3, 0}), Value());
  EXPECT_EQ(h("Cartoon_GetCartoonInfo", {"TimeInterval"}), Value());
  // With the table gone, this lookup still returns the caller's default, not nil.
  EXPECT_EQ(h("Cartoon_GetCartInfo", {10, "skiphead", kD}), Value(kD));
}

}  // namespace
}  // namespace hall::test
