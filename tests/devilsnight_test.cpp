#include <cmath>
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

TEST(DevilsNight, BeanEffectsByNumberOfBeans) {
  TestHost h({"ini/devilsnight"});
  struct Band {
    Value beans;
    const char* stem;
  };
  const Band bands[] = {
      {0, "1_2"}, {1, "1_2"},  {2, "1_2"},   {3, "3_4"},  {4, "3_4"},   {5, "5_6"},  {6, "5_6"},   {7, "7_8"},
      {8, "7_8"}, {9, "9_10"}, {10, "9_10"}, {11, "1_2"}, {100, "1_2"}, {-5, "1_2"}, {2.5, "1_2"}, {10.5, "9_10"},
  };
  for (const Band& b : bands) {
    EXPECT_EQ(h("DevilsNight_GetBeanAtkEffect", {b.beans}), Value(std::string(b.stem) + "atk")) << json(b.beans);
    EXPECT_EQ(h("DevilsNight_GetBeanFlyEffect", {b.beans}), Value(std::string(b.stem) + "fly")) << json(b.beans);
  }
  // Without a number of beans there is no effect.
  for (const Value& v : {Value(), Value("3"), Value(std::nan(""))}) {
    EXPECT_EQ(h("DevilsNight_GetBeanAtkEffect", {v}), kNil) << json(v);
    EXPECT_EQ(h("DevilsNight_GetBeanFlyEffect", {v}), kNil) << json(v);
  }
}

TEST(DevilsNight, SceneLookups) {
  TestHost h({"ini/devilsnight"});
  expect_cases(h, "DevilsNight_GetCountEffect",
               {{{1}, "CountK1"}, {{9}, "CountK9"}, {{0}, kNil}, {{10}, kNil}, {{"1"}, kNil}, {{}, kNil}});
  expect_cases(h, "DevilsNight_GetAwardItemIcon",
               {{{1}, "AllNightGhosts_Money"},
                {{2}, "AllNightGhosts_EXP"},
                {{3}, kNil},  // items have no icon here
                {{4}, "AllNightGhosts_BoxBG"},
                {{}, kNil}});
  expect_cases(h, "DevilsNight_GetEffectInfo",
               {
                   {{"die", "action"}, 330},
                   {{"die", "effect"}, kNil},
                   {{"atk", "effect"}, kNil},
                   {{"dodge", "effect"}, "bgye_sb"},
                   {{"crit", "effect"}, "bgyx_bj"},
                   {{"kill", "action"}, 330},
                   {{"sound", "hit"}, "sound/hit.mp3"},
                   {{"sound", "atk"}, "sound/atk.mp3"},
                   {{"sound", "action"}, kNil},
                   {{"MoveMax", "action"}, kNil},  // a plain number has no fields
                   {{"other", "action"}, kNil},
                   {{{}, "action"}, kNil},
                   {{"kill", {}}, kNil},
               });
  expect_cases(h, "DevilsNight_GetMonsterInfo",
               {
                   {{479, "w"}, 250},
                   {{479, "namecolor"}, 0xFFD9D919},
                   {{103, "namesize"}, 18},
                   {{205, "speed"}, -100},
                   {{156, "name"}, "Macaque"},
                   {{211, "rotatez"}, -90},
                   {{211, "scale"}, 100},
                   {{206, "y"}, 400},
                   {{157, "w"}, kNil},  // no such look
                   {{479, "z"}, kNil},
                   {{{}, "w"}, kNil},
               });
  expect_cases(h, "DevilsNight_GetMouseCursor",
               {{{0}, "Data/Cursor/Normal.ani"}, {{2}, "Data/Cursor/bukegongji.ani"}, {{3}, kNil}, {{-1}, kNil}});
  expect_cases(h, "DevilsNight_GetGroupInfo",
               {{{1, "Bg"}, "NewRefBreath_BigBG"},
                {{3, "Name"}, "SeniorGhosts1"},
                {{4, "Bg"}, kNil},
                {{0, "Mask"}, kNil},
                {{2, "Other"}, kNil}});
  expect_cases(h, "DevilsNight_GetHeroInfo", {{{"x"}, 520}, {{"zoom"}, 200}, {{"z"}, kNil}, {{}, kNil}});
  expect_cases(h, "DevilsNight_GetBeanInfo", {{{"shoot"}, 2}, {{"speed"}, 1}, {{"w"}, kNil}});
  expect_cases(h, "DevilsNight_GetBoxInfo", {{{"speed"}, 0.4}, {{"x"}, 910}, {{"shoot"}, kNil}});
  EXPECT_EQ(h("DevilsNight_GetMoveMax"), Value(800));
}

TEST(DevilsNight, RandomOffsetsCoverTheirClosedRanges) {
  TestHost h({"ini/devilsnight"});
  struct Range {
    const char* op;
    std::int64_t lo, hi;
  };
  for (const Range& r : {Range{"DevilsNight_GetRandomNum", -50, 50}, Range{"DevilsNight_GetRandomPos", -80, 80}}) {
    std::set<std::int64_t> seen;
    for (int i = 0; i < 5000; ++i) {
      auto v = h(r.op).whole();
      ASSERT_TRUE(v) << r.op;
      ASSERT_GE(*v, r.lo) << r.op;
      ASSERT_LE(*v, r.hi) << r.op;
      seen.insert(*v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(r.hi - r.lo + 1)) << r.op;
  }
}

TEST(DevilsNight, ReleaseDropsOnlyTheHeroAndTheMonsters) {
  TestHost h({"ini/devilsnight"});
  ASSERT_TRUE(h.host.release("ini/devilsnight"));
  EXPECT_EQ(h("DevilsNight_GetHeroInfo", {"x"}), kNil);
  EXPECT_EQ(h("DevilsNight_GetMonsterInfo", {479, "w"}), kNil);
  EXPECT_EQ(h.object_call("DevilsNight", "GetMonsterInfo", {479, "w"}), kNil);
  EXPECT_EQ(h("DevilsNight_GetGroupInfo", {1, "Bg"}), Value("NewRefBreath_BigBG"));
  EXPECT_EQ(h("DevilsNight_GetBeanInfo", {"x"}), Value(512));
  EXPECT_EQ(h("DevilsNight_GetBoxInfo", {"y"}), Value(600));
  EXPECT_EQ(h("DevilsNight_GetMouseCursor", {1}), Value("Data/Cursor/miaozhunjing.ani"));
  EXPECT_EQ(h("DevilsNight_GetEffectInfo", {"kill", "effect"}), Value("bgyx_ms"));
  EXPECT_EQ(h("DevilsNight_GetCountEffect", {5}), Value("CountK5"));
  EXPECT_EQ(h("DevilsNight_GetAwardItemIcon", {2}), Value("AllNightGhosts_EXP"));
  EXPECT_EQ(h("DevilsNight_GetMoveMax"), Value(800));
}

}  // namespace
}  // namespace hall::test
