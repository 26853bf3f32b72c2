/*
 * Checks two sequences of on-screen hints that are looked up by step number, field name and
 * default. Both sequences come from ini/guidebubble, and the expected tables pin their contents as
 * well as the different ways the two operations read their arguments. Each test builds its own
 * TestHost, so the release in the last test cannot reach the others.
 */
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

// Steps match by numeric value: 1.0 finds step 1, while 1.5 falls to the default. When the first
// argument is no number the rest shift, so {"PointEffect", "dflt"} is a name and its default. The
// text "1" is thus an unknown name, not step 1.
TEST(GuideBubble, RelicFusionStepsAndTopLevelField) {
  TestHost h({"ini/guidebubble"});
  expect_cases(h, "GuideBubble_GetXuanBaoFuseInfo",
               {
                   {{1, "BindIDD", -1}, 989},
                   {{2, "BindIDD", -1}, 989},
                   {{1, "Text", ""}, "Please select 2 Relics to fuse. It costs some Silver per fusion."},
                   {{2, "Text", ""},
                    "Click and choose a Relic you want to retain. The other two Relics will disappear."},
                   {{2, "BgAni", ""}, "Artifacts_tipsbg1"},
                   {{1, "BubbleEffect", ""}, "artifacts_bg1"},
                   {{2, "FontSize", 0}, 14},
                   {{1.0, "FontSize", 0}, 14},
                   // No third step, no such field, no field name.
                   {{3, "Text", "dflt"}, "dflt"},
                   {{0, "Text", "dflt"}, "dflt"},
                   {{1.5, "Text", "dflt"}, "dflt"},
                   {{1, "PointEffect", "dflt"}, "dflt"},
                   {{1, {}, "dflt"}, "dflt"},
                   {{1, "Text"}, "Please select 2 Relics to fuse. It costs some Silver per fusion."},
                   {{3, "Text"}, kNil},
                   // A first argument that is no number names a top-level field.
                   {{"PointEffect", "dflt"}, "artifacts_jt"},
                   {{"PointEffect"}, "artifacts_jt"},
                   {{"Text", "dflt"}, "dflt"},
                   {{"1", "dflt"}, "dflt"},
                   {{{}, "dflt"}, "dflt"},
               });
}

// This operation does not shift its arguments. {"PointEffect", "dflt"} answers nil because the
// default is still read from the third place, and putting "other" there returns "other".
TEST(GuideBubble, SigilUpgradeSteps) {
  TestHost h({"ini/guidebubble"});
  expect_cases(h, "GuideBubble_GetGouYuUpgradeInfo",
               {
                   {{1, "BindIDD", -1}, 1211},
                   {{2, "BindIDD", -1}, 2802},
                   {{3, "BindIDD", -1}, 2802},
                   {{1, "Text", ""}, "Please select the sigil to upgrade"},
                   {{2, "Text", ""}, "Please select the percentage to add"},
                   {{3, "Text", ""}, "Consume Arcane Essences to upgrade the sigil"},
                   {{3, "FontSize", 0}, 14},
                   {{4, "Text", "dflt"}, "dflt"},
                   {{"PointEffect", "dflt"}, kNil},
                   {{"PointEffect", "dflt", "other"}, "other"},
                   {{1, "Nope", 7}, 7},
               });
  // Every step of both sequences carries the whole layout.
  for (const char* op : {"GuideBubble_GetXuanBaoFuseInfo", "GuideBubble_GetGouYuUpgradeInfo"}) {
    // Step 2 is the last one that both sequences have, since fusion answers the default at step 3.
    for (int step = 1; step <= 2; ++step) {
      for (const char* field : {"BubbleOffsetX", "BubbleOffsetY", "TextOffsetX", "TextOffsetY", "TextWidth",
                                "EffectX", "EffectY"}) {
        // The nil default makes a missing field fail here; a number as default would hide the gap.
        EXPECT_TRUE(h(op, {step, field, kNil}).is_number()) << op << " " << step << " " << field;
      }
    }
  }
}

TEST(GuideBubble, ObjectAndReleaseDropBothSequences) {
  TestHost h({"ini/guidebubble"});
  TablePtr o = h.host.object("GuideBubble");
  ASSERT_TRUE(o);
  std::set<std::string> got;
  for (const auto& [key, op] : o->entries()) {
    EXPECT_TRUE(op.is_op());
    // A key that is no text becomes "?", which makes the comparison below fail.
    got.insert(std::string(key.text().value_or("?")));
  }
  EXPECT_EQ(got, (std::set<std::string>{"GetXuanBaoFuseInfo", "GetGouYuUpgradeInfo", "Unload"}));
  EXPECT_EQ(h.host.module("ini/guidebubble")->release, "GuideBubble_Unload");
  EXPECT_TRUE(h.host.release("ini/guidebubble"));
  // The operations stay callable after the release, but their data is gone: steps and the
  // top-level field alike answer the caller's default.
  EXPECT_EQ(h("GuideBubble_GetXuanBaoFuseInfo", {1, "Text", "dflt"}), Value("dflt"));
  EXPECT_EQ(h("GuideBubble_GetXuanBaoFuseInfo", {"PointEffect", "dflt"}), Value("dflt"));
  EXPECT_EQ(h("GuideBubble_GetGouYuUpgradeInfo", {2, "BindIDD", -1}), Value(-1));
}

}  // namespace
}  // namespace hall::test
