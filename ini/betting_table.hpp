// The betting-table template shared by the banked games of the mini-game hall
// (baccarat, teen patti, cowboy, poker master, the new sic bo, blackjack,
// forest dance). It is not a module: each game's module (ini/baccarrat,
// ini/teenpatti, ini/blackjack, ...) includes it, keeps its own rows in the
// typed forms below and builds one object with m.object / m.field /
// m.object_op. Those modules publish no entry points and have no release.
//
// Notions:
//   money type    kMoney 0 gold coins, kEMoney 1 the premium currency; every
//                 object carries both as the fields MONEY and EMONEY.
//   machine       one betting room, by the game's own id, bound to one money
//                 type (Machine rows). An id without a row counts as coin.
//   chip rate     the position 1 to 5 of a chip; the record CHIP names them
//                 <prefix>1 .. <prefix>5 and <prefix>END 6.
//   RateRow       five 64-bit amounts by chip rate 1 to 5 under one key (a
//                 machine id, or a money type in blackjack and the new sic
//                 bo): a ChipLadder (chip values, strictly rising) or the
//                 recommendation thresholds (rising).
//   IconRow       the five chip values of one ladder, in rate order, with
//                 the icon of each.
//   Names         five texts by chip rate (button effects, icons).
//
// Every lookup here is total: a missing key, rate, area or chip value
// answers the stated default, never an error, and reads no freed data (all
// rows are constants of static storage).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frame/module.hpp"

namespace hall::betting {

inline constexpr std::int64_t kMoney = 0;
inline constexpr std::int64_t kEMoney = 1;
inline constexpr std::int64_t kRates = 5;  // chip rates 1 to kRates; kRates + 1 is the END value

using Amounts = std::array<std::int64_t, kRates>;
using Names = std::array<std::string_view, kRates>;

struct Machine {
  std::int64_t id;
  std::int64_t money_type;
};

struct RateRow {
  std::int64_t key;
  Amounts amounts;  // by chip rate 1 to 5
};

struct IconRow {
  std::int64_t key;
  Amounts chips;  // the ladder's chip values, in rate order
  Names icons;    // the icon of each of those chips
};

struct AmountRow {
  std::int64_t key;
  std::int64_t amount;
};

// A bet area with its odds on the coin and on the premium machine, each kept
// as written (16 whole, 2.1 real).
struct BetArea {
  std::int64_t id;
  std::string_view name;
  DataNumber coin_odds;
  DataNumber premium_odds;
};

// The baccarat table's values, which other members repeat.
inline constexpr Amounts kCoinLadder = {10000, 100000, 1000000, 10000000, 100000000};
inline constexpr Amounts kPremiumLadder = {1, 5, 10, 50, 100};
inline constexpr Amounts kCoinThresholds = {11000000, 110000000, 1100000000, 11000000000, 110000000000};
inline constexpr Amounts kPremiumThresholds = {1000, 5000, 10000, 50000, 50001};  // the fifth is 50001
inline constexpr std::int64_t kCoinBetMax = 100000000000;
inline constexpr std::int64_t kPremiumBetMax = 1000000;
inline constexpr Names kTableChipIcons = {"tbmain_iconcm1", "tbmain_iconcm2", "tbmain_iconcm3", "tbmain_iconcm4",
                                          "tbmain_iconcm5"};
inline constexpr Names kCardChipEffects = {"act_kapaichouma10k", "act_kapaichouma100k", "act_kapaichouma1M",
                                           "act_kapaichouma10M", "act_kapaichouma100M"};

// ---- Lookups (what the objects' operations answer) ----

// The money type of a machine; kMoney for an id without a row or no id.
std::int64_t money_type_of(std::span<const Machine> machines, std::optional<std::int64_t> id);

// The row under key, or null.
const RateRow* find_row(std::span<const RateRow> rows, std::optional<std::int64_t> key);

// The amount of chip rate 1 to 5 in the row under key; 0 for a missing row
// or a rate outside 1 to 5.
std::int64_t amount_at(std::span<const RateRow> rows, std::optional<std::int64_t> key,
                       std::optional<std::int64_t> rate);

// ChipRecommendation, threshold form: the first rate 1 to 5 whose threshold
// in the row under key is at least the wealth (inclusive, lowest rate wins);
// 5 when the wealth is above every threshold. 1 when the key has no row, and
// 1 when the wealth is not a number (or NaN). Integers compare exactly; reals
// by value, so -inf answers 1 and +inf answers 5.
std::int64_t recommend_rate(std::span<const RateRow> thresholds, std::optional<std::int64_t> key,
                            const Value& wealth);

// The icon of a chip value in the icon row under key; "" when either is missing.
std::string_view chip_icon(std::span<const IconRow> rows, std::optional<std::int64_t> key,
                           std::optional<std::int64_t> chip);

// The text of chip rate 1 to 5; "" for any other rate.
std::string_view by_rate(const Names& names, std::optional<std::int64_t> rate);

// The odds of an area on a machine: the coin column for coin_machine, the
// premium column for premium_machine; nothing for any other machine or area.
std::optional<double> odds_of(std::span<const BetArea> areas, std::int64_t coin_machine,
                              std::int64_t premium_machine, std::optional<std::int64_t> machine,
                              std::optional<std::int64_t> area);

// The odds caption: "1:" followed by the odds in shortest decimal form (16
// gives "1:16", 2.1 gives "1:2.1"); "1:1" when there are no odds.
std::string odds_caption(std::optional<double> odds);

// ---- Object fields (frozen tables the screen reads) ----

// MONEY and EMONEY.
void put_money_types(ModuleBuilder& m);

// CHIP: prefix + "1" .. prefix + "5" = 1 .. 5 and prefix + "END" = 6
// (prefix "CHIP_RATE_" or "DICE_CHIP_RATE_").
Value chip_rates(std::string_view prefix);

// MACHINE: machine id -> {money_type}.
Value machine_records(std::span<const Machine> machines);
// machine id -> money type, flat.
Value machine_money_types(std::span<const Machine> machines);
// money type -> machine id (the reverse map).
Value money_type_machines(std::span<const Machine> machines);

// key -> list from 1 of the five amounts (Bet, Rate, DiceBet).
Value rate_rows(std::span<const RateRow> rows);
// key -> {chip value -> icon} (BetIcon, DiceBetIcon).
Value icon_rows(std::span<const IconRow> rows);
// key -> amount (BetMax, BetAllMax, DiceBetMax).
Value amount_rows(std::span<const AmountRow> rows);
// chip rate 1 to 5 -> text (Transition).
Value rate_names(const Names& names);

// BET_AREA: area name -> id.
Value area_ids(std::span<const BetArea> areas);
// BetOdds: machine id -> area id -> odds, for the two machines.
Value area_odds(std::span<const BetArea> areas, std::int64_t coin_machine, std::int64_t premium_machine);

// ---- The baccarat and teen patti tables ----

// The rows of a table with bet areas: its coin and its premium machine, the
// areas with their odds, the chip ladders (Bet), the ceilings (BetMax), the
// chip icons (BetIcon, keyed as the table keys them) and the recommendation
// thresholds (Rate). The rows must be of static storage: the operations keep
// referring to them.
struct AreaBetTable {
  std::int64_t coin_machine;
  std::int64_t premium_machine;
  std::span<const BetArea> areas;
  std::span<const RateRow> bet;
  std::span<const AmountRow> bet_max;
  std::span<const IconRow> bet_icon;
  std::span<const RateRow> rate;
};

// Puts into the current object the fields the two tables share (CHIP with
// the CHIP_RATE_ names, BET_AREA, BetOdds, Bet, BetMax, BetIcon, Transition,
// Rate, Spine) and two operations: GetOddsShow(idMachine, area), the odds
// caption of the area on the machine, and GetRate(idMachine, HeroMoney), the
// recommendation over Rate.
void put_area_bet_table(ModuleBuilder& m, const AreaBetTable& t);

// ---- The cowboy and poker-master tables ----

// Both run machine 1 for gold coins and machine 2 for the premium currency,
// with baccarat's ladders, ceilings, icons and button effects; their coin
// thresholds start a tenth lower than baccarat's.
inline constexpr Amounts kSideBetCoinThresholds = {10000000, 100000000, 1000000000, 10000000000, 100000000000};

// Puts into the current object the fields the two tables share, with the
// same values (MONEY, EMONEY, MACHINE, CHIP with the DICE_CHIP_RATE_ names,
// Bet, BetMax, BetIcon by machine id, Transition, Rate, Spine), and their one
// operation GetRate(idMachine, HeroMoney): the recommendation over Rate, 1
// for a machine other than 1 and 2.
void put_side_bet_table(ModuleBuilder& m);

// Spine, the card art: suit 0 to 3 (hearts, spades, clubs, diamonds: "hongxin",
// "heitao", "meihua", "fangkuai") -> rank index 1 to 13 (ace first: "A", "2"
// to "10", "J", "Q", "K") -> the suit word followed by the rank text.
Value card_art();
// One name of the card art; "" outside suits 0 to 3 and ranks 1 to 13.
std::string card_art_name(std::int64_t suit, std::int64_t rank);

}  // namespace hall::betting
