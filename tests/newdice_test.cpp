/*
 * Checks ini/newdice, which publishes an object and no entry points, so its operations are fetched
 * from the object and invoked through the registry. A machine id gives a money type, 1 for machine
 * 2 and 0 for the others tried, and that type selects the chip ladder and the icons. The ladders
 * equal two of baccarat's, so the fixture loads that module as well.
 */
#include "support.hpp"

namespace hall::test {
namespace {

class NewDice : public ::testing::Test {
 protected:
  TestHost h{std::initializer_list<std::string_view>{"ini/newdice", "ini/baccarrat"}};
  Value field(const char* name) { return h.host.object("NewDice")->get(name); }
  // Fetches the operation from the object once and invokes it for each case; a failure prints the
  // arguments and the answer.
  void expect(std::string_view op, const std::vector<Case>& cases) {
    Value f = field(std::string(op).c_str());
    for (const Case& c : cases) {
      Value got = h.host.registry().invoke(f, Args(c.args));
      EXPECT_EQ(got, c.want) << op << " " << args_text(c.args) << " answered " << json(got);
    }
  }
};

TEST_F(NewDice, HandsOutItsObjectOnly) {
  const ModuleRecord* m = h.host.module("ini/newdice");
  EXPECT_TRUE(m->names.empty());
  EXPECT_TRUE(m->release.empty());
  EXPECT_EQ(field("MONEY"), Value(0));
  EXPECT_EQ(field("EMONEY"), Value(1));
  EXPECT_EQ(json(field("MACHINE")), R"([{"money_type":0},{"money_type":1}])");
  // The end marker is one past the last rate: rate 5 has a chip, rate 6 answers 0 below.
  EXPECT_EQ(field("CHIP")["DICE_CHIP_RATE_5"], Value(5));
  EXPECT_EQ(field("CHIP")["DICE_CHIP_RATE_END"], Value(6));
}

TEST_F(NewDice, MoneyTypeIsANumberAndUnknownMachinesAreCoin) {
  // 0 is both the coin type and the fallback, so the answer alone does not tell machine 1 from an
  // unknown one.
  expect("GetMoneyType", {{{2}, 1}, {{1}, 0}, {{3}, 0}, {{0}, 0}, {{}, 0}, {{"2"}, 0}, {{2.5}, 0}});
}

// The ladder is read under the money type of the machine given.
TEST_F(NewDice, ChipOfARateInTheLadderOfTheMachinesMoneyType) {
  // Machine 2 has money type 1, whose third chip is 10; machine 1 has type 0, whose first chip is
  // 10000. An unknown rate answers 0.
  expect("GetDiceBetChip", {
                               {{2, 3}, 10},
                               {{2, 1}, 1},
                               {{2, 5}, 100},
                               {{1, 1}, 10000},
                               {{1, 5}, 100000000},
                               {{1, 6}, 0},
                               {{1, 0}, 0},
                               {{7, 1}, 10000},  // a machine without a record counts as coin
                               {{{}, 1}, 10000},
                               {{2, {}}, 0},
                               {{2, INT64_MAX}, 0},
                           });
  // DiceBet holds baccarat's ladders, keyed by money type.
  EXPECT_EQ(json(field("DiceBet")[0]), json(h.host.object("BacCarRat")->get("Bet")[3]));
  // Comparing json text compares contents, so this holds whether the ladder is shared or copied.
  EXPECT_EQ(json(field("DiceBet")[1]), json(h.host.object("BacCarRat")->get("Bet")[4]));
}

TEST_F(NewDice, ChipIconUnderTheMachinesMoneyType) {
  // An amount has an icon only under its own money type: 10000 has one for machine 1 and none for
  // machine 2.
  expect("GetChipIcon", {
                            {{2, 50}, "tbmain_iconcm4"},
                            {{2, 1}, "tbmain_iconcm1"},
                            {{1, 50}, ""},
                            {{1, 10000}, "tbmain_iconcm1"},
                            {{1, 100000000}, "tbmain_iconcm5"},
                            {{2, 10000}, ""},
                            {{9, 10000}, "tbmain_iconcm1"},
                            {{1, {}}, ""},
                        });
}

TEST_F(NewDice, CeilingByMachineId) {
  // Here an unknown machine does not count as coin: machine 3 answers 0, not machine 1's ceiling.
  expect("GetDiceBetChipMax", {{{2}, 1000000}, {{1}, 100000000000}, {{3}, 0}, {{0}, 0}, {{}, 0}});
}

TEST_F(NewDice, ButtonEffectByChipRate) {
  // The argument is the rate 1 to 5, not the chip's amount, so 10000 finds nothing.
  expect("GetChipTransition", {
                                  {{1}, "act_chouma10k"},
                                  {{3}, "act_chouma1M"},
                                  {{5}, "act_chouma100M"},
                                  {{0}, ""},
                                  {{6}, ""},
                                  {{10000}, ""},
                                  {{}, ""},
                              });
  EXPECT_EQ(field("Transition").table()->length(), 5);
}

}  // namespace
}  // namespace hall::test
