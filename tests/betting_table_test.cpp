// The shared betting-table template, through what members other than the
// three built tables rely on: the chip-rate record under either prefix, the
// odds captions of any odds, and the bounds of the card art and rate lookups.
#include "ini/betting_table.hpp"

#include "support.hpp"

namespace hall::test {
namespace {

using namespace betting;

TEST(BettingTable, ChipRateRecordUnderEitherPrefix) {
  for (std::string_view prefix : {"CHIP_RATE_", "DICE_CHIP_RATE_"}) {
    Value chip = chip_rates(prefix);
    EXPECT_EQ(chip.table()->size(), 6u);
    for (std::int64_t r = 1; r <= 5; ++r) EXPECT_EQ(chip[Value(std::string(prefix) + std::to_string(r))], Value(r));
    EXPECT_EQ(chip[Value(std::string(prefix) + "END")], Value(6));
  }
}

TEST(BettingTable, OddsCaptionInShortestDecimalForm) {
  const std::pair<std::optional<double>, std::string_view> cases[] = {
      {16, "1:16"}, {2.1, "1:2.1"}, {1.7, "1:1.7"}, {270, "1:270"}, {0.5, "1:0.5"}, {std::nullopt, "1:1"},
  };
  for (const auto& [odds, want] : cases) EXPECT_EQ(odds_caption(odds), want);
}

TEST(BettingTable, LookupsOutsideTheirBoundsAnswerTheirDefaults) {
  EXPECT_EQ(card_art_name(0, 1), "hongxinA");
  EXPECT_EQ(card_art_name(3, 13), "fangkuaiK");
  for (auto [suit, rank] : {std::pair{-1, 1}, {4, 1}, {0, 0}, {0, 14}}) EXPECT_EQ(card_art_name(suit, rank), "");
  EXPECT_EQ(by_rate(kCardChipEffects, 1), "act_kapaichouma10k");
  EXPECT_EQ(by_rate(kCardChipEffects, 5), "act_kapaichouma100M");
  for (std::optional<std::int64_t> rate : {std::optional<std::int64_t>(0), {6}, {INT64_MIN}, {}})
    EXPECT_EQ(by_rate(kCardChipEffects, rate), "");
  constexpr RateRow rows[] = {{1, kPremiumLadder}};
  EXPECT_EQ(amount_at(rows, 1, 3), 10);
  EXPECT_EQ(amount_at(rows, 1, INT64_MAX), 0);
  EXPECT_EQ(amount_at(rows, 2, 1), 0);
  constexpr Machine machines[] = {{5, kMoney}, {6, kEMoney}};
  EXPECT_EQ(money_type_of(machines, 6), kEMoney);
  EXPECT_EQ(money_type_of(machines, 1), kMoney);
}

// Where a member's values are "as baccarat", its object shows baccarat's rows
// under its own keys (machine id, or money type in blackjack).
TEST(BettingTable, MembersRepeatBaccaratsRows) {
  TestHost h({"ini/baccarrat", "ini/teenpatti", "ini/blackjack"});
  auto row = [&](const char* object, const char* field, std::int64_t key) {
    return json(h.host.object(object)->get(field)[key]);
  };
  for (const char* field : {"Bet", "Rate", "BetMax"}) EXPECT_EQ(row("TeenPatti", field, 7), row("BacCarRat", field, 3));
  EXPECT_EQ(row("TeenPatti", "Rate", 8), row("BacCarRat", "Rate", 4));
  EXPECT_EQ(row("TeenPatti", "BetMax", 8), row("BacCarRat", "BetMax", 4));
  for (std::int64_t machine : {7, 8})
    EXPECT_EQ(row("TeenPatti", "BetAllMax", machine), row("TeenPatti", "BetMax", machine));
  EXPECT_NE(row("TeenPatti", "Bet", 8), row("BacCarRat", "Bet", 4));
  EXPECT_EQ(row("BlackJack", "Bet", 0), row("BacCarRat", "Bet", 3));
  EXPECT_EQ(row("BlackJack", "Bet", 1), row("BacCarRat", "Bet", 4));
  EXPECT_EQ(row("BlackJack", "Rate", 1), row("BacCarRat", "Rate", 4));
  EXPECT_NE(row("BlackJack", "Rate", 0), row("BacCarRat", "Rate", 3));
  for (const char* object : {"TeenPatti", "BlackJack"})
    EXPECT_EQ(json(h.host.object(object)->get("Transition")), json(h.host.object("BacCarRat")->get("Transition")));
}

}  // namespace
}  // namespace hall::test
