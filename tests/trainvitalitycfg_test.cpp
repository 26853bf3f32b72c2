// Vitality training: panel effects and steps, gate art, the opening
// conditions by server type, and the release that keeps two tables.
#include <cmath>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/trainvitalitycfg";
// A default-built Value stands for no value, both as an argument and as an expected answer.
const Value kNone;
// This text goes in as the last argument, the default. It differs from every stored value expected
// below, so an answer of "def" shows that the lookup missed.
constexpr const char* kDef = "def";

TEST(TrainVitality, OpeningConditionsByServerType) {
  TestHost h({kModule});
  // The arguments are server type, slot, field and default. A miss on any of the first three gives
  // the default: type 4, slot 5 and field 4 each answer "def". A stored 0 must not be taken for a
  // miss, so {0, 0, 3} answers 0.
  expect_cases(h, "TrainVitalityCfg_GetOpenLimit",
               {
                   {{16, 3, 1, kDef}, 2},
                   {{0, 4, 3, kDef}, 300},
                   {{32, 0, 1, kDef}, 0},  // joystick servers: a stored 0 is a value
                   {{32, 4, 3, kDef}, 300},
                   {{0, 0, 3, kDef}, 0},
                   {{0, 2, 1, kDef}, 1},  // slots 1, 2 and 3, 4 differ on normal and new servers
                   {{8, 3, 1, kDef}, 2},
                   {{16, 1, 2, kDef}, 120},
                   {{16, 0, 2, kDef}, 100},
                   {{8.0, 1.0, 2.0, kDef}, 110},  // whole reals find the rows
                   {{4, 0, 1, kDef}, kDef},  // gold: no row
                   {{28, 0, 1, kDef}, kDef},  // gold, new and passion together: no row
                   {{24, 0, 1, kDef}, kDef},
                   {{0, 5, 1, kDef}, kDef},
                   {{0, 0, 4, kDef}, kDef},
                   {{0, 0, 0, kDef}, kDef},
                   {{"0", 0, 1, kDef}, kDef},  // a text is no server type key
                   {{0.5, 0, 1, kDef}, kDef},
                   {{std::nan(""), 0, 1, kDef}, kDef},
                   {{kNone, 0, 1, kDef}, kDef},
                   {{0, 0, 1}, 1},
                   {{4, 0, 1}, kNone},  // no default given
               });
}

TEST(TrainVitality, PanelEffectsAndSteps) {
  TestHost h({kModule});
  // The icon keys run one above the gate number, so gate 3 is key 4, and keys 0 and 5 fall
  // outside. The text "1" does not find the number key 1.
  expect_cases(h, "TrainVitalityCfg_GetDefaultIcon",
               {{{1, kDef}, "rf_qldianji"},  // gate 0 under key 1
                {{4, kDef}, "rf_xwdianji"},
                {{"bgeffect", kDef}, "newrefbreathbg"},
                {{0, kDef}, kDef},
                {{5, kDef}, kDef},
                {{"1", kDef}, kDef}});
  // Gates count from 0 but tiers from 1, so {3, 0} and {0, 4} miss on the tier and {4, 1} on the
  // gate. In the names the first digit is the tier and the second wraps round the gates: gate 0
  // gives 2, gate 2 gives 4, gate 3 gives 1.
  expect_cases(h, "TrainVitalityCfg_GetTVEffect",
               {{{3, 2, kDef}, "shenshou2_1"},
                {{0, 1, kDef}, "shenshou1_2"},
                {{2, 3, kDef}, "shenshou3_4"},
                {{3, 0, kDef}, kDef},
                {{0, 4, kDef}, kDef},
                {{4, 1, kDef}, kDef}});
  // The count sits under "num" beside the steps 0 to 2 it counts, so step 3 is the first miss.
  expect_cases(h, "TrainVitalityCfg_GetTVScoreGrade",
               {{{0, kDef}, 200}, {{2, kDef}, 360}, {{"num", kDef}, 3}, {{3, kDef}, kDef}});
  expect_cases(h, "TrainVitalityCfg_GetTVLevelGrade",
               {{{0, kDef}, 100}, {{2, kDef}, 300}, {{"num", kDef}, 3}, {{-1, kDef}, kDef}});
  expect_cases(h, "TrainVitalityCfg_GetTVBoxEffect",
               {{{0, kDef}, "rf_fuwen"}, {{2, kDef}, "rf_fuwen"}, {{3, kDef}, kDef}});
  // Gates and named parts of the panel share one lookup: the first key may be a gate from 0 to 3
  // or a text such as "box".
  expect_cases(h, "TrainVitalityCfg_GetEffectPos",
               {{{"background", "x", kDef}, 480},
                {{"box", "y", kDef}, 400},
                {{0, "x", kDef}, 830},
                {{3, "y", kDef}, 100},
                {{1, "z", kDef}, kDef},
                {{4, "x", kDef}, kDef},
                {{kNone, "x", kDef}, kDef}});
  // Keys match by exact case: "Spacex" finds 450, "spacex" gives the default.
  expect_cases(h, "TrainVitalityCfg_GetTVContrastEffect",
               {{{"activateeffect", kDef}, "rf_jihuo"},
                {{"contrasteffect", kDef}, "rf_gaofen"},
                {{"Spacex", kDef}, 450},
                {{"spacex", kDef}, kDef}});
  expect_cases(h, "TrainVitalityCfg_GetDlgInfo",
               {{{"ActiveBtnX", kDef}, 120}, {{"ActiveBtnY", kDef}, 70}, {{"x", kDef}, kDef}});
}

// The score steps and the gate effect tiers line up: tier t for step t - 1,
// as many tiers as steps.
TEST(TrainVitality, EveryScoreStepHasAGateEffect) {
  TestHost h({kModule});
  // The default here is 0, so a missing count fails the assertion below instead of passing as a
  // number of steps.
  Value steps = h("TrainVitalityCfg_GetTVScoreGrade", {"num", 0});
  ASSERT_EQ(steps, Value(3));
  for (std::int64_t gate = 0; gate < 4; ++gate) {
    for (std::int64_t step = 0; step < 3; ++step)
      EXPECT_TRUE(h("TrainVitalityCfg_GetTVEffect", {gate, step + 1, kNone}).is_text()) << gate << " " << step;
    // Tier 4 would belong to step 3, one past the last, so it must be absent for each gate.
    EXPECT_EQ(h("TrainVitalityCfg_GetTVEffect", {gate, 4, kNone}), kNone);
  }
}

TEST(TrainVitality, GateArtAndTheObjectField) {
  TestHost h({kModule});
  // This getter takes no default. A miss in either index, or no value at all, answers an empty
  // text, which callers can tell from a picture name but not by a nil test.
  expect_cases(h, "TrainVitalityCfg_GetTVIconBg",
               {{{1, 2}, "newrefbreath_baihuPic"},
                {{0, 0}, "newrefbreath_HqinglongPic"},
                {{0, 3}, "newrefbreath_HxuanwuPic"},
                {{1, 4}, ""},
                {{2, 0}, ""},
                {{kNone, kNone}, ""}});
  TablePtr o = h.host.object("TrainVitalityCfg");
  ASSERT_TRUE(o);
  // The object exposes the picture table itself, indexed in the same order as the getter's
  // arguments.
  EXPECT_EQ(o->get("TVIconBg")[1][1], Value("newrefbreath_zhuquePic"));
  for (const char* op : {"GetDefaultIcon", "GetEffectPos", "GetTVScoreGrade", "GetTVEffect", "GetTVLevelGrade",
                         "GetTVBoxEffect", "GetTVContrastEffect", "GetDlgInfo", "GetTVIconBg", "GetOpenLimit",
                         "Unload"}) {
    EXPECT_TRUE(o->get(op).is_op()) << op;
    // The same operations must be reachable two ways, as fields of the object and as global names
    // with the module prefix.
    EXPECT_TRUE(h.has_op(std::string("TrainVitalityCfg_") + op)) << op;
  }
  EXPECT_EQ(h.host.module(kModule)->release, "TrainVitalityCfg_Unload");
}

TEST(TrainVitality, ReleaseKeepsPositionsAndPanelOffsets) {
  TestHost h({kModule});
  // Releasing drops data, not names: the getters called below still answer afterwards.
  ASSERT_TRUE(h.host.release(kModule));
  // These two tables survive, so the answers are stored numbers and not "def".
  expect_cases(h, "TrainVitalityCfg_GetEffectPos", {{{"background", "y", kDef}, 350}, {{2, "x", kDef}, 140}});
  expect_cases(h, "TrainVitalityCfg_GetDlgInfo", {{{"ActiveBtnY", kDef}, 70}});
  // The dropped tables answer their defaults.
  expect_cases(h, "TrainVitalityCfg_GetDefaultIcon", {{{1, kDef}, kDef}});
  expect_cases(h, "TrainVitalityCfg_GetTVScoreGrade", {{{"num", kDef}, kDef}});
  expect_cases(h, "TrainVitalityCfg_GetTVEffect", {{{3, 2, kDef}, kDef}});
  expect_cases(h, "TrainVitalityCfg_GetTVLevelGrade", {{{0, kDef}, kDef}});
  expect_cases(h, "TrainVitalityCfg_GetTVBoxEffect", {{{0, kDef}, kDef}});
  expect_cases(h, "TrainVitalityCfg_GetTVContrastEffect", {{{"x", kDef}, kDef}});
  // With no default to fall back on, the dropped picture table answers the empty text, where {1,
  // 2} gave a picture before.
  expect_cases(h, "TrainVitalityCfg_GetTVIconBg", {{{1, 2}, ""}});
  expect_cases(h, "TrainVitalityCfg_GetOpenLimit", {{{16, 3, 1, kDef}, kDef}});
  h("TrainVitalityCfg_Unload");  // a second release is harmless
  // Loading again starts afresh.
  h.host.load(kModule);
  // The same arguments answered "def" just above, so the 2 proves that loading rebuilt the dropped
  // table.
  expect_cases(h, "TrainVitalityCfg_GetOpenLimit", {{{16, 3, 1, kDef}, 2}});
}

}  // namespace
}  // namespace hall::test
