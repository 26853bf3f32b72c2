/*
 * Checks three sets of data published by ini/uianirender: picture anchors, the level-up effect and
 * the jackpot overlay with its layers. Lookups go through global names and, for part of them,
 * through the UIAniRender object, and the two routes differ after a release. A missed anchor
 * answers 0, while a miss in the other getters answers no value. Each test builds its own host, so
 * the release in the last one cannot disturb the others.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(UIAniRender, AnchorsAnswerZeroOutsideTheirRows) {
  TestHost h({"ini/uianirender"});
  // Unknown pictures, unknown fields, wrong key types and absent arguments all answer 0, so a
  // caller can add the result to a position without testing it. Case matters: "x" finds 6 for
  // TaskLogo, "X" gives 0.
  expect_cases(h, "UIAniRender_GetAnchor", {{{"TaskLogoRight", "x"}, 32},
                                            {{"TaskLogoRight", "y"}, 8},
                                            {{"TaskLogo", "x"}, 6},
                                            {{"TaskLogo", "z"}, 0},
                                            {{"TaskLogo", "X"}, 0},
                                            {{"TaskLogo", 1}, 0},
                                            {{"TaskLogo"}, 0},
                                            {{"NoSuchPicture", "x"}, 0},
                                            {{1, "x"}, 0},
                                            {{{}, {}}, 0}});
}

TEST(UIAniRender, LevelUpEffect) {
  TestHost h({"ini/uianirender"});
  // An expected {} is a default-built Value, meaning no value. The number 3000 is stored under
  // "LiveTime" but is not itself a key, so asking for it finds nothing.
  expect_cases(h, "UIAniRender_GetLevelUpInfo", {{{"Tip"}, "LevUp_tips"},
                                                 {{"Num"}, "LevUp_Num"},
                                                 {{"LiveTime"}, 3000},
                                                 {{"PosX"}, -230},
                                                 {{"IntervalTip"}, 340},
                                                 {{"IntervalNub"}, 45},
                                                 {{"livetime"}, {}},
                                                 {{3000}, {}},
                                                 {{}, {}}});
}

// EffectNum counts the layers of EffectInfo, numbered from 0, and the layer
// getter reads the same records.
TEST(UIAniRender, JackpotOverlayAndItsLayers) {
  TestHost h({"ini/uianirender"});
  // This record is separate from the level-up one although they share key names: "LiveTime" is
  // 5000 here and 3000 there, and "Tip" exists only there.
  expect_cases(h, "UIAniRender_GetSlotJakpotInfo", {{{"NubName"}, "GlCountDown_Num"},
                                                    {{"LiveTime"}, 5000},
                                                    {{"PosY"}, -100},
                                                    {{"NubOffsetX"}, -50},
                                                    {{"IntervalNub"}, 20},
                                                    {{"Tip"}, {}},
                                                    {{}, {}}});
  Value layers = h("UIAniRender_GetSlotJakpotInfo", {"EffectInfo"});
  std::int64_t count = *h("UIAniRender_GetSlotJakpotInfo", {"EffectNum"}).whole();
  // The count bounds the loop below, so it is pinned first; a count of 0 would let the loop pass
  // without comparing anything.
  ASSERT_EQ(count, 3);
  ASSERT_TRUE(layers.is_table());
  EXPECT_EQ(layers.table()->size(), 3u);
  // This proves that both routes agree, not what they hold, since two absent values would also
  // compare equal. The cases after it pin the actual names.
  for (std::int64_t i = 0; i < count; ++i)
    for (const char* key : {"EffectName", "MoveX", "MoveY"})
      EXPECT_EQ(layers[i][key], h("UIAniRender_GetSlotJakpotEffectInfo", {i, key})) << i << " " << key;
  // The real 2.0 finds layer 2, but the text "1" finds nothing. Indexes on both sides of 0 to 2,
  // up to the largest integer, must miss quietly. The 0 for "MoveY" is a stored value, not a miss.
  expect_cases(h, "UIAniRender_GetSlotJakpotEffectInfo", {{{0, "EffectName"}, "777_dibg"},
                                                          {{1, "EffectName"}, "777_baoxiang"},
                                                          {{2.0, "EffectName"}, "777_wenzi"},
                                                          {{2, "MoveY"}, 0},
                                                          {{3, "EffectName"}, {}},
                                                          {{-1, "EffectName"}, {}},
                                                          {{INT64_MAX, "EffectName"}, {}},
                                                          {{"1", "EffectName"}, {}},
                                                          {{1, "Name"}, {}},
                                                          {{1}, {}}});
}

// The jackpot getters exist only as global names; the size check also catches any field added to
// the object unnoticed.
TEST(UIAniRender, ObjectHoldsThreeOperations) {
  TestHost h({"ini/uianirender"});
  TablePtr object = h.host.object("UIAniRender");
  for (const char* op : {"GetAnchor", "GetLevelUpInfo", "Unload"}) EXPECT_TRUE(object->get(op).is_op()) << op;
  for (const char* op : {"GetSlotJakpotInfo", "GetSlotJakpotEffectInfo"}) EXPECT_TRUE(object->get(op).is_nil()) << op;
  EXPECT_EQ(object->size(), 3u);
  EXPECT_EQ(h.object_call("UIAniRender", "GetAnchor", {"TaskLogoRight", "x"}), Value(32));
}

TEST(UIAniRender, ReleaseDropsTheLevelUpRecordAndTwoNames) {
  TestHost h({"ini/uianirender"});
  // Reading the record first shows that the later absence comes from the release.
  EXPECT_EQ(h("UIAniRender_GetLevelUpInfo", {"LiveTime"}), Value(3000));
  EXPECT_TRUE(h.host.release("ini/uianirender"));
  // The global name goes, yet the object keeps its own GetAnchor, which still answers 32 further
  // down.
  EXPECT_FALSE(h.has_op("UIAniRender_GetAnchor"));
  EXPECT_FALSE(h.has_op("UIAniRender_Unload"));
  // The level-up getter stays published but its record is gone.
  for (const char* key : {"LiveTime", "Tip", "Num", "PosX"})
    EXPECT_TRUE(h("UIAniRender_GetLevelUpInfo", {key}).is_nil()) << key;
  // The object's getter sees the same loss, so neither route keeps a copy of the record.
  EXPECT_TRUE(h.object_call("UIAniRender", "GetLevelUpInfo", {"LiveTime"}).is_nil());
  // The jackpot overlay and the anchors stay.
  EXPECT_EQ(h("UIAniRender_GetSlotJakpotInfo", {"LiveTime"}), Value(5000));
  EXPECT_EQ(h("UIAniRender_GetSlotJakpotEffectInfo", {1, "EffectName"}), Value("777_baoxiang"));
  EXPECT_EQ(h.object_call("UIAniRender", "GetAnchor", {"TaskLogoRight", "x"}), Value(32));
  // The global Unload name was withdrawn above, so the object is the remaining way to call it.
  h.object_call("UIAniRender", "Unload");  // a second release is harmless
  EXPECT_FALSE(h.host.release("ini/uianirender"));
}

}  // namespace
}  // namespace hall::test
