/*
 * Checks the constants of the forest dance object and the functions that read them, from machines
 * and chips to the bet board and the route history. The module publishes no global names, so the
 * fixture takes each member from the object and invokes functions through the host's registry. A
 * machine id leads to a money type, which in turn selects the chips and icons. Several tests feed
 * one function's answer into another, or compare tables with each other, so related data has to
 * change together.
 */
#include <cmath>
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// GoogleTest builds a new fixture for each test, so every test starts from a freshly loaded
// module.
class ForestDance : public ::testing::Test {
 protected:
  TestHost h{{"ini/forestdance"}};
  // Fetches a member by name, whether it is a constant, a table or a function.
  Value field(const char* name) { return h.host.object("ForestDance")->get(name); }
  void expect(std::string_view op, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // A string_view need not end in a null character, so the name is copied into a string before
      // c_str() is taken.
      Value got = h.host.registry().invoke(field(std::string(op).c_str()), Args(c.args));
      EXPECT_EQ(got, c.want) << op << " " << args_text(c.args) << " answered " << json(got);
    }
  }
};

TEST_F(ForestDance, HandsOutItsObjectOnly) {
  const ModuleRecord* m = h.host.module("ini/forestdance");
  EXPECT_TRUE(m->names.empty());
  EXPECT_TRUE(m->release.empty());
  EXPECT_EQ(field("MONEY"), Value(0));
  EXPECT_EQ(field("EMONEY"), Value(1));
  // MachineId is keyed by money type from 0: machine 5 plays for type 0 and machine 6 for type 1.
  EXPECT_EQ(field("MachineId")[0], Value(5));
  EXPECT_EQ(field("MachineId")[1], Value(6));
  EXPECT_EQ(field("MACHINE")[1]["money_type"], Value(1));
  // One past the last rate: rates run from 1 to 5, and asking for the chip of rate 6 gives 0.
  EXPECT_EQ(field("CHIP")["CHIP_RATE_END"], Value(6));
  EXPECT_EQ(field("BET_FORESTDANCE_ANIMAL_TYPE_LION"), Value(4));
  EXPECT_EQ(field("BET_FORESTDANCE_COLOR_TYPE_READ"), Value(1));
  EXPECT_EQ(field("DrawTimeInfo")["drawtotal"], Value(12));
  EXPECT_EQ(field("RouteInfo")["BoardPageMaxShow"], Value(12));
}

TEST_F(ForestDance, MoneyTypeGoesByTheMachineId) {
  // Only the number 6, also as 6.0, leads to type 1. Any other id here, the text "6" and nil
  // included, falls back to type 0.
  expect("GetMoneyType", {{{5}, 0}, {{6}, 1}, {{1}, 0}, {{99}, 0}, {{}, 0}, {{"6"}, 0}, {{6.0}, 1}});
  // Every machine of MachineId gives back its money type.
  for (std::int64_t money_type : {0, 1}) expect("GetMoneyType", {{{field("MachineId")[money_type]}, money_type}});
}

TEST_F(ForestDance, ChipsAndIconsReadTheMachinesMoneyType) {
  // The arguments are the machine and the rate. Rate 3 is a chip of 20 on machine 6 and of 1000000
  // on machine 5; a rate outside 1 to 5, or nil, gives 0.
  expect("GetForestDanceBetChip", {
                                      {{6, 3}, 20},
                                      {{5, 3}, 1000000},
                                      {{5, 1}, 10000},
                                      {{6, 5}, 50},
                                      {{5, 6}, 0},
                                      {{5, 0}, 0},
                                      {{99, 1}, 10000},  // an unknown machine counts as coin
                                      {{{}, 5}, 100000000},
                                      {{6, {}}, 0},
                                  });
  // Looks up by the chip's amount, not its rate, and only among the chips of that machine's money
  // type: 10000 has an icon on machine 5 and none on machine 6.
  expect("GetChipIcon", {
                            {{6, 30}, "tbmain_iconcm4"},
                            {{6, 1}, "tbmain_iconcm1"},
                            {{6, 10000}, ""},
                            {{5, 10000}, "tbmain_iconcm1"},
                            {{5, 100000000}, "tbmain_iconcm5"},
                            {{5, 30}, ""},
                            {{5, {}}, ""},
                        });
  // Each ladder's chip of rate r wears icon r.
  for (std::int64_t machine : {5, 6})
    for (std::int64_t r = 1; r <= 5; ++r) {
      // On machine 6, rate 3 gives the chip 20, and that chip must lead back to tbmain_iconcm3.
      Value chip = h.host.registry().invoke(field("GetForestDanceBetChip"), std::vector<Value>{machine, r});
      expect("GetChipIcon", {{{machine, chip}, "tbmain_iconcm" + std::to_string(r)}});
    }
  // Here an unknown machine does not count as coin: 7 and nil answer nil.
  expect("GetForestBetChipMax", {{{5}, 100000000000}, {{6}, 1000000}, {{7}, {}}, {{}, {}}});
  expect("GetChipTransition",
         {{{1}, "act_kapaichouma10k"}, {{5}, "act_kapaichouma100M"}, {{0}, ""}, {{6}, ""}, {{}, ""}});
}

TEST_F(ForestDance, RateRecommendsByInclusiveBandsOnTheCoinMachineOnly) {
  // Each band includes its upper bound: 10000000 gives rate 1 and one more gives 2, while anything
  // above 10000000000 gives 5, infinity included. NaN, nil and text land in the lowest band.
  // Machine 6 gets nil whatever the wealth.
  expect("GetForestDanceRate", {
                                   {{5, 10000000}, 1},
                                   {{5, 10000001}, 2},
                                   {{5, 0}, 1},
                                   {{5, -1}, 1},
                                   {{5, 100000000}, 2},
                                   {{5, 1000000000}, 3},
                                   {{5, 10000000000}, 4},
                                   {{5, 10000000001}, 5},
                                   {{5, 20000000000}, 5},
                                   {{5, INT64_MAX}, 5},
                                   {{5, kInf}, 5},
                                   {{99, 10000001}, 2},  // counts as coin
                                   {{6, 1}, {}},
                                   {{6, 20000000000}, {}},
                                   {{5, {}}, 1},  // a wealth that is not a number
                                   {{5, kNaN}, 1},
                                   {{5, "20000000000"}, 1},
                               });
}

TEST_F(ForestDance, BoardRowsHoldAnimalsAndColours) {
  expect("GetForestBetDataRowCount", {{{}, 4}});
  // Rows count from 1. The first has four cells and the others five, and a row that does not exist
  // has 0.
  expect("GetForestBetDataColCount", {{{1}, 4}, {{2}, 5}, {{3}, 5}, {{4}, 5}, {{5}, 0}, {{0}, 0}, {{}, 0}});
  // The arguments are row, cell and field name, the name in its exact case. Cell 5 of row 1
  // answers nil because that row ends at 4.
  expect("GetForestBetData", {
                                 {{2, 5, "rate"}, "x19"},
                                 {{1, 1, "rate"}, "x2.4"},
                                 {{4, 5, "rate"}, "x58"},
                                 {{3, 1, "Icon"}, "slwhmain_iconyellow"},
                                 {{1, 4, "Icon"}, "slwhmain_iconshizi"},
                                 {{2, 2, "IconBg"}, "slwhmain_liebiaohong"},
                                 {{1, 5, "rate"}, {}},
                                 {{5, 1, "rate"}, {}},
                                 {{2, 1, "Rate"}, {}},
                                 {{{}, 1, "rate"}, {}},
                             });
  // Every cell's colour is its row's, and its text colour is that colour's.
  Value colors = field("COLOR"), txt = field("TXT_COLOR");
  // For each named colour, finds the rows whose first cell carries its code and holds all their
  // cells to it. COLOR and TXT_COLOR share their names, so the same name gives the expected text
  // colour. A colour that no row uses is passed over.
  for (const auto& [name, code] : colors.table()->entries())
    for (std::int64_t row = 1; row <= 4; ++row)
      if (field("BetViewBoard")[row][1]["color"] == code)
        for (std::int64_t cell = 1; cell <= field("BetViewBoard")[row].table()->length(); ++cell) {
          EXPECT_EQ(field("BetViewBoard")[row][cell]["color"], code) << row << " " << cell;
          EXPECT_EQ(field("BetViewBoard")[row][cell]["txtcolor"], txt[name]) << row << " " << cell;
        }
  // The top bit is set, making this 4290508543, which a signed 32-bit integer could not hold.
  EXPECT_EQ(txt["E_COLOR_BLUE"], Value(0xffbbf6ff));
  EXPECT_EQ(field("BetViewBoard")[4][1]["color"], colors["E_COLOR_BLUE"]);
}

TEST_F(ForestDance, RaffleIconsAreRatedByPosition) {
  Value icons = field("RaffleIcon");
  // Stops the test on a wrong length, since the checks below index up to 10.
  ASSERT_EQ(icons.table()->length(), 10);
  // The rate is stored as text, so the third icon has "3" and not the number 3.
  for (std::int64_t i = 1; i <= 10; ++i) EXPECT_EQ(icons[i]["rate"], Value(std::to_string(i)));
  EXPECT_EQ(icons[1]["icon"], Value("slwhmain_iconshizi"));
  EXPECT_EQ(icons[10]["icon"], Value("slwhmain_iconhouzi"));
}

TEST_F(ForestDance, RouteHistoryIcons) {
  // For "color" the third argument picks the picture: a set flag gives the name ending in 1, false
  // or a missing flag the one ending in 2. The number 0 counts as set. "color2" with 1 gives the
  // same picture as "color" with 1 and false. BoardPageMaxShow is a member of RouteInfo but no
  // kind of icon, so it answers nil.
  expect("GetRouteInfo", {
                             {{"color", 1, true}, "slwhld_ludanhong1"},
                             {{"color", 1, false}, "slwhld_ludanhong2"},
                             {{"color", 3}, "slwhld_ludanlan2"},
                             {{"color", 2, 0}, "slwhld_ludanhuang1"},  // any set flag
                             {{"animal", 4}, "slwhmain_iconshizi"},
                             {{"animal", 1, true}, "slwhmain_iconhouzi"},
                             {{"animal", 5}, {}},
                             {{"color", 4, true}, {}},
                             {{"color2", 1}, "slwhld_ludanhong2"},
                             {{"BoardPageMaxShow", 1}, {}},
                             {{"plant", 1}, {}},
                             {{{}, 1}, {}},
                         });
}

}  // namespace
}  // namespace hall::test
