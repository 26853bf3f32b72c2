/*
 * Checks the instance module through its published operations, once with the shipped records and
 * otherwise mostly with a small fixture that has prizes, levels and targets. The main state under
 * test is the grouping of prizes by star: the count operation builds or refreshes it, and the
 * prize field operation just reads what the last count left. Which prize list is grouped depends
 * on the server type and passion queries of the user-data module, so calls that change the type
 * and calls that count must come in the right order. The remaining tests cover fixed tables for
 * results, tip screens and tracking, a table supplied by the host, and what survives a release.
 */
#include "ini/instancemgr.hpp"

#include <cstdint>
#include <string>

#include "ini/profession.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/instancemgr";
// Passed as the default throughout. No stored value in these tests equals it, so getting it back
// means that nothing was found, which keeps a stored false or 0 apart from a miss.
constexpr const char* kD = "default";

Value prize(std::int64_t star, std::string_view name) { return Table{{"star", star}, {"name", name}}; }

// Instance 7: normal prizes of stars 1, 2, 1 and one passion prize of star 3,
// with one level and its targets; instance 8 has no prize lists; instance 9
// has a prize without a star and a gap in its list.
Table fixture() {
  Table normal;
  normal.push(prize(1, "a"));
  normal.push(prize(2, "b"));
  // The false field checks that a stored false is returned and not taken for a missing field. Star
  // 1 appears again after star 2, so a prize's place in its group differs from its place in the
  // list.
  normal.push(Table{{"star", 1}, {"name", "c"}, {"bind", false}});
  Table passion;
  passion.push(prize(3, "p"));
  Table targets;
  // Targets are keyed from 0 while levels are keyed from 1, and the lookups use both keys
  // unchanged.
  targets.set(0, Table{{"kind", "kill"}});
  targets.set(1, Table{{"kind", "time"}});
  Table levels;
  levels.set(1, Table{{"need", 40}, {"boss", false}, {"target", std::move(targets)}});
  Table seven{{"New", true}, {"prizeInfo", std::move(normal)}, {"prizeInfoPassion", std::move(passion)},
              {"levelInfo", std::move(levels)}};
  Table broken;
  broken.push(Table{{"name", "no star"}});
  broken.push(prize(1, "x"));
  // Key 4 leaves a hole after the two pushed prizes, so a walk from the front stops before it. If
  // this prize were counted, the star 1 group of instance 9 would hold 2 and not 1.
  broken.set(4, prize(1, "after the gap"));
  Table records;
  records.set(7, std::move(seven));
  records.set(8, Table{{"New", false}});
  records.set(9, Table{{"prizeInfo", std::move(broken)}});
  return records;
}

// Gives the fixture the one-argument shape that a module description needs. Each load builds a new
// set of records.
void load_fixture(ModuleBuilder& m) { load_instancemgr_records(m, fixture()); }

// The base class loads the user-data module first, so its server type and passion queries exist
// before the instance module does. The fixture is loaded under the real module name, so operations
// and release work as they do for the shipped records.
struct FixtureHost : TestHost {
  FixtureHost() : TestHost({"ini/userdata"}) { host.load(ModuleInfo{kModule, load_fixture}); }
};

TEST(InstanceMgr, ShippedRecordsHoldOnlyTheirFlag) {
  TestHost h({"ini/userdata", kModule});
  expect_cases(h, "InstanceMgr_GetInfo", {{{2, "New", true}, false},  // a stored false is an answer
                                          {{229, "New", true}, false},
                                          {{3, "New", kD}, kD},
                                          {{2, "levelInfo", kD}, kD},
                                          {{{}, "New", kD}, kD}});
  // The shipped records carry no prizes or levels, so each deeper lookup must fall back to the
  // default instead of failing on the missing table.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {2, 1, kD}), Value(kD));
  EXPECT_EQ(h("InstanceMgr_GetPrizeInfo", {2, 1, 0, "name", kD}), Value(kD));
  EXPECT_EQ(h("InstanceMgr_GetLevelInfo", {2, 1, "need", kD}), Value(kD));
  EXPECT_EQ(h("InstanceMgr_GetLevelMulInfo", {2, 1, 0, "kind", kD}), Value(kD));
  // 23 shipped instances.
  int shipped = 0;
  // An unknown id answers the default text, which is not equal to false, so just the ids with a
  // stored flag are counted.
  for (std::int64_t id = 0; id <= 300; ++id)
    if (h("InstanceMgr_GetInfo", {id, "New", kD}) == Value(false)) ++shipped;
  EXPECT_EQ(shipped, 23);
}

// A miss at any depth, be it the level list, the level, the target or the field, gives the
// caller's default. Instance 8 has no levels at all and level 2 of instance 7 does not exist, yet
// both answer alike.
TEST(InstanceMgr, LevelsAndTargets) {
  FixtureHost h;
  expect_cases(h, "InstanceMgr_GetLevelInfo", {{{7, 1, "need", kD}, 40},
                                               {{7, 1, "boss", kD}, false},
                                               {{7, 2, "need", kD}, kD},
                                               {{8, 1, "need", kD}, kD},
                                               {{7, 1, "size", kD}, kD}});
  // The target index is used as given: 0 is the first target.
  expect_cases(h, "InstanceMgr_GetLevelMulInfo", {{{7, 1, 0, "kind", kD}, "kill"},
                                                  {{7, 1, 1, "kind", kD}, "time"},
                                                  {{7, 1, 2, "kind", kD}, kD},
                                                  {{7, 2, 0, "kind", kD}, kD}});
  EXPECT_EQ(h("InstanceMgr_GetInfo", {7, "New", kD}), Value(true));
}

TEST(InstanceMgr, PrizesGroupedByStarFromTheListOfTheServer) {
  FixtureHost h;
  h("UserData_SetServerType", {0});
  // Before any count there is no grouping.
  EXPECT_EQ(h("InstanceMgr_GetPrizeInfo", {7, 1, 0, "name", kD}), Value(kD));
  // This count builds the grouping that the field lookups below depend on. Stars 1, 2, 1 give two
  // prizes for star 1 and one for star 2. A star without prizes answers the default, not 0.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(2));
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 2, kD}), Value(1));
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 3, kD}), Value(kD));
  // The index counts from 0 inside one star's group: star 1 holds "a" and "c", so index 1 is "c"
  // and index 2 is past the end. Negative, fractional and huge indexes are misses, and INT64_MAX
  // must not overflow if the index is shifted to another base.
  expect_cases(h, "InstanceMgr_GetPrizeInfo", {{{7, 1, 0, "name", kD}, "a"},
                                               {{7, 1, 1, "name", kD}, "c"},  // the third prize of the list
                                               {{7, 1, 1, "bind", kD}, false},
                                               {{7, 1, 2, "name", kD}, kD},
                                               {{7, 1, -1, "name", kD}, kD},
                                               {{7, 1, 0.5, "name", kD}, kD},
                                               {{7, 1, INT64_MAX, "name", kD}, kD},
                                               {{7, 2, 0, "name", kD}, "b"},
                                               {{7, 2, 0, "star", kD}, 2},
                                               {{8, 1, 0, "name", kD}, kD}});
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {8, 1, kD}), Value(kD));  // no list: an empty grouping
  // A prize without a star joins no group; the list ends at its first gap.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {9, 1, kD}), Value(1));
  EXPECT_EQ(h("InstanceMgr_GetPrizeInfo", {9, 1, 0, "name", kD}), Value("x"));

  // A passion server: the next count regroups from the passion lists.
  h("UserData_SetServerType", {16});
  EXPECT_EQ(h("InstanceMgr_GetPrizeInfo", {7, 1, 1, "name", kD}), Value("c"));  // fields never regroup
  // This count sees the new type and regroups. The passion list of instance 7 holds a single star
  // 3 prize, so star 1 disappears and star 3 appears.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(kD));
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 3, kD}), Value(1));
  EXPECT_EQ(h("InstanceMgr_GetPrizeInfo", {7, 3, 0, "name", kD}), Value("p"));
  EXPECT_EQ(h("InstanceMgr_GetPrizeInfo", {7, 1, 0, "name", kD}), Value(kD));
  // Instance 9 has no passion list, and its normal list is not used in its place.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {9, 1, kD}), Value(kD));

  // The type changes to 8, but the passion switch never drops: still the
  // passion lists.
  h("UserData_SetServerType", {8});
  // The change from 16 to 8 makes a regrouping due, but it reads the passion lists again because
  // the switch is still on.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 3, kD}), Value(1));
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(kD));
  // A reset lowers it: back to the normal lists.
  h("UserData_ResetDynamicData");
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(2));
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 3, kD}), Value(kD));
}

// Regrouping is due exactly when the server type differs from the last
// grouping's, no value being a value of its own; a stand-in user-data side
// counts the regroupings (each asks the passion query once).
TEST(InstanceMgr, RegroupsOnlyWhenTheServerTypeChanges) {
  // No module is loaded at first, so the two user-data queries can be replaced by the ones below.
  // They are published before the instance module loads and are there however early it looks them
  // up.
  TestHost h;
  Value type;
  bool passion = false;
  int regroupings = 0;
  // The query reads the local variable by reference, so assigning to it later in the test acts as
  // a change of server type.
  h.host.registry().publish("UserData_GetServerType", bind([&] { return type; }));
  h.host.registry().publish("UserData_IsPassionServer", bind([&]() -> Value {
                              // The counter rises once per call, which makes it a count of
                              // regroupings as long as each regrouping asks this query once.
                              ++regroupings;
                              return type.is_nil() ? Value() : Value(passion);
                            }));
  h.host.load(ModuleInfo{kModule, load_fixture});

  // Before any set: the first count groups (from the normal lists), the next
  // does not.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(2));
  EXPECT_EQ(regroupings, 1);
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 2, kD}), Value(1));
  EXPECT_EQ(regroupings, 1);
  type = 0;
  // Going from no value to 0 picks the same normal lists, so the prize count stays 2 and the
  // regrouping shows in the counter alone.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(2));
  EXPECT_EQ(regroupings, 2);
  h("InstanceMgr_GetPrizeNum", {7, 1, kD});
  EXPECT_EQ(regroupings, 2);
  // The list follows the switch; a change of the switch alone does not regroup.
  passion = true;
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(2));
  EXPECT_EQ(regroupings, 2);
  type = 16;
  // The switch turned on earlier takes effect now, because the new type triggers a regrouping that
  // reads it.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 3, kD}), Value(1));
  EXPECT_EQ(regroupings, 3);
  type = Value();  // a number back to no value is a change
  // The local switch is still on, but with no type the query answers no value, which counts as not
  // passion. The normal lists return and star 1 has two prizes again.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(2));
  EXPECT_EQ(regroupings, 4);
  // The prize field never regroups.
  type = 16;
  // A type change is pending, so a count would regroup here. The answer is ignored, since the
  // unchanged counter is what matters.
  h("InstanceMgr_GetPrizeInfo", {7, 1, 0, "name", kD});
  EXPECT_EQ(regroupings, 4);
}

// Neither user-data query exists on this host. The missing queries must read as no type and no
// passion, not stop the first count.
TEST(InstanceMgr, WithoutTheUserDataQueriesGroupsFromTheNormalLists) {
  TestHost h;
  h.host.load(ModuleInfo{kModule, load_fixture});
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(2));
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 3, kD}), Value(kD));
}

// A number key is the family times 1000 plus the grade, times 10, plus a sex digit. 10491 is
// family 1, grade 49, digit 1, and 160002 is family 16, grade 0, digit 2. The fixed fields
// "EffTime" and "mask" share the same operation, and the empty text answers every miss.
TEST(InstanceMgr, EquipmentResults) {
  TestHost h({kModule});
  expect_cases(h, "InstanceMgr_GetEquipResultInfo", {{{"EffTime"}, 200},
                                                     {{"mask"}, 0x66000000},
                                                     {{10001}, "Settlement_YsNan"},
                                                     {{10491}, "Settlement_YsNan"},
                                                     {{10002}, "Settlement_YsNv"},
                                                     {{10492}, "Settlement_YsNv"},
                                                     {{20001}, ""},  // no background named for family 2
                                                     {{90492}, ""},
                                                     {{160002}, ""},
                                                     {{30001}, ""},  // no such family
                                                     {{10501}, ""},  // grade 50
                                                     {{10000}, ""},  // sex digit 0
                                                     {{10003}, ""},
                                                     {{1000}, ""},
                                                     {{"Mask"}, ""},
                                                     {{}, ""}});
}

// Family 1's grades 0 to 49 have its male and its female background; every
// other family, whose backgrounds the art does not name, answers the empty
// text for each grade and sex.
TEST(InstanceMgr, OnlyTheFamilyWithNamedArtHasResultBackgrounds) {
  TestHost h({kModule});
  for (std::int64_t family : profession::kFamilies) {
    const bool named = family == 1;
    for (std::int64_t lev = 0; lev <= 49; ++lev) {
      // Multiplying by 10 leaves the last digit 0 for the sex: family 1 at grade 49 gives 10490,
      // so the checks below ask for 10491, 10492 and the bare 10490, which has no background.
      const std::int64_t key = profession::make_profession(family, lev) * 10;
      EXPECT_EQ(h("InstanceMgr_GetEquipResultInfo", {key + 1}), Value(named ? "Settlement_YsNan" : "")) << key;
      EXPECT_EQ(h("InstanceMgr_GetEquipResultInfo", {key + 2}), Value(named ? "Settlement_YsNv" : "")) << key;
      EXPECT_EQ(h("InstanceMgr_GetEquipResultInfo", {key}), Value("")) << key;
    }
  }
}

// Three operations read the tip data at different depths: a whole entry by name, a field of a
// screen, and one coordinate of a widget on a screen. At each depth, a miss or an entry of the
// wrong kind gives the default.
TEST(InstanceMgr, TipScreens) {
  TestHost h({kModule});
  expect_cases(h, "InstanceMgr_GetTipInfoSingle", {{{"MoneyTip", kD}, "Silver: %d"},
                                                   {{"ExpTip", kD}, "EXP: %d"},
                                                   {{"MoneyIcon", kD}, "EquipmentCopy_GoldCoin"},
                                                   {{"ExpIcon", kD}, "EquipmentCopy_Experience"},
                                                   {{"Bg", kD}, kD}});
  // The answer is a whole table, so it is compared as JSON text. The same numbers are read one at
  // a time by the widget lookups further down.
  EXPECT_EQ(json(h("InstanceMgr_GetTipInfoSingle", {"InstanceSweep", kD})["TextPos"]),
            R"({"xBig":370,"xSmall":370,"yBig":280,"ySmall":350})");
  // A stored CountType of 0 must come back as 0 and not as the default. Field names are matched
  // exactly as stored, "BtnCotinueText" included.
  expect_cases(h, "InstanceMgr_GetTipInfo", {{{"TowerWin", "Bg2", kD}, "100Tower_WZSTJL"},
                                             {{"TowerWin", "CountType", kD}, 1},
                                             {{"TowerLose", "CountType", kD}, 0},
                                             {{"TowerLose", "CountTime", kD}, 10},
                                             {{"TowerLose", "Bg2", kD}, kD},
                                             {{"TowerLose", "BtnCotinueText", kD}, "STR_INSTANCE_TIP_3"},
                                             {{"InstanceSweep", "CountTime", kD}, kD},
                                             {{"InstanceSweep", "BtnContinuAni", kD}, kD},
                                             {{"InstanceSweep", "BtnExitAni", kD}, "JiuGong_newredBtn"},
                                             {{"MoneyTip", "Bg", kD}, kD},  // a single value is no screen
                                             {{"MoneyTip", 1, kD}, kD},
                                             {{"Tower", "Bg", kD}, kD}});
  // Coordinate names join an axis with a layout, such as "xBig" or "ySmall", so "y" alone finds
  // nothing. TextPos shows that the layouts can differ: 280 in the big one and 350 in the small
  // one.
  expect_cases(h, "InstanceMgr_GetTipWidgetInfo", {{{"InstanceSweep", "TextPos", "ySmall", kD}, 350},
                                                   {{"InstanceSweep", "TextPos", "yBig", kD}, 280},
                                                   {{"TowerWin", "BtnCotinue", "xSmall", kD}, 560},
                                                   {{"InstanceSweep", "BtnExit", "xBig", kD}, 460},
                                                   {{"TowerLose", "BtnExit", "yBig", kD}, 400},
                                                   {{"TowerLose", "Icon0", "xBig", kD}, kD},
                                                   {{"TowerLose", "Icon0", "y", kD}, kD},
                                                   {{"TowerWin", "Bg", "xBig", kD}, kD},
                                                   {{"TowerWin", "TextPos", "xBig", kD}, kD}});
  // The four reward icons, equal in both layouts, of a won climb and a sweep.
  const std::int64_t xs[] = {445, 530, 610, 679};
  for (const char* screen : {"TowerWin", "InstanceSweep"})
    for (int i = 0; i < 4; ++i) {
      const std::string icon = "Icon" + std::to_string(i);
      EXPECT_EQ(h("InstanceMgr_GetTipWidgetInfo", {screen, icon, "xBig", kD}), Value(xs[i]));
      EXPECT_EQ(h("InstanceMgr_GetTipWidgetInfo", {screen, icon, "xSmall", kD}), Value(xs[i]));
      EXPECT_EQ(h("InstanceMgr_GetTipWidgetInfo", {screen, icon, "yBig", kD}), Value(290));
      EXPECT_EQ(h("InstanceMgr_GetTipWidgetInfo", {screen, icon, "ySmall", kD}), Value(290));
    }
}

// This lookup takes no default, so a miss at either level gives no value. The first argument names
// a table and the second a key in it; ActivityKey 19, for example, gives 8, which is then a key of
// InsType and InsTypeName. The colours have their top bit set, so they must be kept as positive
// numbers wider than a signed 32-bit integer.
TEST(InstanceMgr, TrackingPanel) {
  TestHost h({kModule});
  expect_cases(h, "InstanceMgr_GetTrackConfig", {{{"ActivityKey", 13}, 2},
                                                 {{"ActivityKey", 9}, 1},
                                                 {{"ActivityKey", 19}, 8},
                                                 {{"ActivityKey", 10}, {}},
                                                 {{"InsType", 8}, 8},
                                                 {{"InsType", 0}, {}},
                                                 {{"InsTypeName", 0}, "STR_EQUINS_TRACK_NAME"},
                                                 {{"InsTypeName", 8}, "STR_AUTOMAPSEEK_FAILED"},
                                                 {{"InsTypeName", 5}, {}},
                                                 {{"ControlPos", "Pos"}, 20},
                                                 {{"Color", "Green"}, 0xff61ef5e},
                                                 {{"Color", "Red"}, 0xffff0000},
                                                 {{"Color", "Default"}, 0xffffa800},
                                                 {{"InsBg", 2}, "100Tower_RWZZBG"},
                                                 {{"InsBg", 5}, {}},  // instance types 5 to 7 have none
                                                 {{"Title", 4}, "100Tower_WZBLT"},
                                                 {{"Title", 7}, {}},
                                                 {{"Tracks", 1}, {}},
                                                 {{0, 1}, {}},
                                                 {{}, {}}});
}

// The table belongs to the host and is read at the time of the call: without reloading the module,
// the same lookup gives the empty text, then 12, then the empty text again once the entry is no
// longer a table. A stored false is still returned as it is.
TEST(InstanceMgr, HostInterfaceConfigAndInstanceReference) {
  TestHost h({kModule});
  EXPECT_EQ(h("InstanceMgr_GetInterFaceConfig", {1, "x"}), Value(""));  // the host defined none
  Table entry{{"x", 12}, {"shown", false}};
  Table config;
  config.set(1, std::move(entry));
  h.host.registry().publish("T_InstanceInterFaceConfig", Value(std::move(config)));
  expect_cases(h, "InstanceMgr_GetInterFaceConfig",
               {{{1, "x"}, 12}, {{1, "shown"}, false}, {{1, "y"}, ""}, {{2, "x"}, ""}, {{}, ""}});
  h.host.registry().publish("T_InstanceInterFaceConfig", Value("not a table"));
  EXPECT_EQ(h("InstanceMgr_GetInterFaceConfig", {1, "x"}), Value(""));

  // The answer is the third argument whatever the first two are, and no value when it is left out.
  expect_cases(h, "InstanceMgr_GetInstanceId", {{{1, 1, kD}, kD}, {{"a", 0, 5}, 5}, {{}, {}}});
}

TEST(InstanceMgr, ReleaseDropsOnlyTheInstanceRecords) {
  FixtureHost h;
  // Counting first puts a grouping in place, so the lookups after the release also prove that the
  // old grouping is gone along with the records it was built from.
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(2));
  EXPECT_TRUE(h.host.release(kModule));
  EXPECT_EQ(h("InstanceMgr_GetInfo", {7, "New", kD}), Value(kD));
  EXPECT_EQ(h("InstanceMgr_GetPrizeInfo", {7, 1, 0, "name", kD}), Value(kD));
  EXPECT_EQ(h("InstanceMgr_GetPrizeNum", {7, 1, kD}), Value(kD));
  EXPECT_EQ(h("InstanceMgr_GetEquipResultInfo", {"EffTime"}), Value(200));
  EXPECT_EQ(h("InstanceMgr_GetTipInfoSingle", {"MoneyTip", kD}), Value("Silver: %d"));
  EXPECT_EQ(h("InstanceMgr_GetTrackConfig", {"ControlPos", "Pos"}), Value(20));
  // The module object also outlives the release and still reaches the fixed tables.
  EXPECT_EQ(h.object_call("InstanceMgr", "GetTipInfo", {"TowerWin", "Title", kD}), Value("100Tower_WZCG"));
}

}  // namespace
}  // namespace hall::test
