/*
 * Checks the machine, chip, odds and rate lookups of the Teen Patti settings, together with the
 * tables they read. The module publishes no global names, so the fixture takes fields and
 * operations from the module object and invokes them through the registry. Some answers are
 * compared with literals; others are compared with the module's own tables, so that a getter and
 * its data cannot drift apart. Lookups that find nothing are expected to give a fixed fallback.
 */
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

class TeenPatti : public ::testing::Test {
 protected:
  TestHost h{{"ini/teenpatti"}};
  // Dereferences the module object unchecked, which relies on the fixture having loaded the
  // module.
  Value field(const char* name) { return h.host.object("TeenPatti")->get(name); }
  Value call(std::string_view op, std::vector<Value> args) {
    // A string_view need not end in a null character, so the name is copied to a string first; the
    // temporary lives until the call is done.
    return h.host.registry().invoke(field(std::string(op).c_str()), Args(args));
  }
  // Compares with == alone, without the check of the kind that expect_cases adds, and goes on to
  // the next case after a failure.
  void expect(std::string_view op, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      Value got = call(op, c.args);
      EXPECT_EQ(got, c.want) << op << " " << args_text(c.args) << " answered " << json(got);
    }
  }
};

TEST_F(TeenPatti, HandsOutItsObjectOnly) {
  const ModuleRecord* m = h.host.module("ini/teenpatti");
  EXPECT_TRUE(m->names.empty());
  EXPECT_TRUE(m->release.empty());
  EXPECT_EQ(field("MACHINE_MONEY"), Value(7));
  EXPECT_EQ(field("MACHINE_EMONEY"), Value(8));
}

TEST_F(TeenPatti, MoneyTypeIsTheReverseOfMachine) {
  // Only machine 8 gives 1; every other input listed, no value included, falls back to 0.
  expect("GetMoneyType", {{{8}, 1}, {{7}, 0}, {{3}, 0}, {{0}, 0}, {{1}, 0}, {{}, 0}});
  // Follows the round trip: the money type picks a machine id, and that machine's record and the
  // getter must both lead back to the type. For type 1 the id has to be one that GetMoneyType
  // turns into 1, as it does 8.
  Value machine = field("Machine"), records = field("MACHINE");
  for (std::int64_t type : {0, 1}) {
    EXPECT_EQ(records[machine[type]]["money_type"], Value(type));
    EXPECT_EQ(call("GetMoneyType", {machine[type]}), Value(type));
  }
}

TEST_F(TeenPatti, ChipIconIsKeyedByMachineId) {
  expect("GetChipIcon", {
                            {{8, 30}, "tbmain_choumat2"},
                            {{8, 1000}, "tbmain_choumat5"},
                            {{7, 10000}, "tbmain_iconcm1"},
                            {{0, 10000}, ""},  // a money type, not a machine
                            {{8, 10000}, ""},
                            {{7, 30}, ""},
                            {{{}, 30}, ""},
                        });
  // The ladder turns a rung from 1 to 5 into a stake, and the stake is the key into the icon
  // table, so the getter is held to both tables at once.
  for (std::int64_t machine : {7, 8}) {
    Value ladder = field("Bet")[machine], icons = field("BetIcon")[machine];
    EXPECT_EQ(icons.table()->size(), 5u);
    for (std::int64_t r = 1; r <= 5; ++r) EXPECT_EQ(call("GetChipIcon", {machine, ladder[r]}), icons[ladder[r]]);
  }
}

TEST_F(TeenPatti, JackpotAndRateIcons) {
  // The machine must be the number 8: the text "8" gets the same icon as machine 7.
  expect("GetJackpotIcon", {{{8}, "tbmain_tianshi"}, {{7}, "tbmain_jinbi"}, {{0}, "tbmain_jinbi"}, {{}, "tbmain_jinbi"},
                            {{"8"}, "tbmain_jinbi"}});
  // The index becomes the end of the icon name without being held to the five rungs, so 12 gives
  // tbmain_choumat12. A missing machine takes the names of machine 7.
  expect("GetBetRateIcon", {
                               {{7, 3}, "tbmain_chouma3"},
                               {{8, 1}, "tbmain_choumat1"},
                               {{{}, 5}, "tbmain_chouma5"},
                               {{8, 12}, "tbmain_choumat12"},
                               {{8, {}}, ""},  // no whole-number index, no icon
                               {{8, 1.5}, ""},
                               {{7, "3"}, ""},
                           });
}

TEST_F(TeenPatti, OddsCaptionsAreTheSameOnBothMachines) {
  // Areas run from 1 to 8, so 0 and 9 fall back to 1:1, as does any area on the unknown machine 3.
  expect("GetOddsShow", {
                            {{7, 8}, "1:110"},
                            {{8, 5}, "1:3.1"},
                            {{7, 1}, "1:2.1"},
                            {{7, 0}, "1:1"},
                            {{8, 9}, "1:1"},
                            {{3, 1}, "1:1"},
                        });
  Value areas = field("BET_AREA");
  EXPECT_EQ(areas.table()->size(), 8u);
  for (const auto& [name, id] : areas.table()->entries())
    EXPECT_EQ(call("GetOddsShow", {7, id}), call("GetOddsShow", {8, id})) << json(name);
  // Ties the name to the id that the first table expects to answer 1:110.
  EXPECT_EQ(areas["FLUSHSTRAIGHT_3KIND"], Value(8));
}

TEST_F(TeenPatti, RateAndChip) {
  // A rung's upper bound belongs to it: 50000 is still rate 4 and 50001 is rate 5. Rate 5 has no
  // upper bound, and an unknown machine, a missing amount or NaN, which compares false with any
  // bound, gives 1.
  expect("GetRate", {
                        {{8, 1000}, 1},
                        {{8, 50000}, 4},
                        {{8, 50001}, 5},
                        {{7, 11000000}, 1},
                        {{7, 11000001}, 2},
                        {{7, 110000000000}, 5},
                        {{7, 110000000001}, 5},
                        {{3, 110000000001}, 1},
                        {{7, {}}, 1},
                        {{7, std::numeric_limits<double>::quiet_NaN()}, 1},
                    });
  // Goes the other way, from rung to amount: rung 5 on machine 8 is 50001, the first amount that
  // GetRate puts there. Rungs or machines outside the table give 0.
  expect("GetChip", {{{7, 2}, 110000000}, {{8, 5}, 50001}, {{8, 6}, 0}, {{1, 1}, 0}});
  EXPECT_EQ(h.output(), "");  // unlike baccarat, no output line
}

TEST_F(TeenPatti, CeilingsTimingsAndFigures) {
  // Comparing the JSON text compares the contents, whether or not the two fields share one table.
  EXPECT_EQ(json(field("BetAllMax")), json(field("BetMax")));
  EXPECT_EQ(field("BetMax")[7], Value(100000000000));
  EXPECT_EQ(field("OpenTime")[1], Value(0.7));
  EXPECT_EQ(field("OpenTime")[2], Value(0.7));
  // Banker and player differ in their spine alone; action and effect must match in all three
  // states.
  Value banker = field("Banker"), player = field("Player");
  for (const char* state : {"idle", "win", "lose"}) {
    EXPECT_EQ(banker[state]["spine"], Value("jinhua_falao"));
    EXPECT_EQ(player[state]["spine"], Value("jinhua_wanghou"));
    EXPECT_EQ(banker[state]["act"], player[state]["act"]);
    EXPECT_EQ(banker[state]["eft"], player[state]["eft"]);
  }
  EXPECT_EQ(banker["idle"]["eft"], Value(""));
  EXPECT_EQ(field("Sound").table()->size(), 8u);
  EXPECT_EQ(field("Spine")[0][1], Value("hongxinA"));
  // The end mark is one past the last rung, the same 6 for which GetChip answers 0.
  EXPECT_EQ(field("CHIP")["CHIP_RATE_END"], Value(6));
}

}  // namespace
}  // namespace hall::test
