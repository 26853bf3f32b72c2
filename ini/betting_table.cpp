// The betting-table template: lookups and object fields shared by the banked
// games' modules.
#include "ini/betting_table.hpp"

#include <cmath>

#include "frame/table.hpp"
#include "frame/text.hpp"

namespace hall::betting {

namespace {

// Suits index this array directly (0 to 3) while ranks index the one below as rank - 1, so the
// bounds in card_art_name and card_art must change together with either array.
constexpr std::string_view kSuitWords[] = {"hongxin", "heitao", "meihua", "fangkuai"};
constexpr std::string_view kRankTexts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Guards each use of a rate as an array index in this file. The empty optional is tested first, so
// a missing rate is false and is not dereferenced.
bool valid_rate(std::optional<std::int64_t> rate) { return rate && *rate >= 1 && *rate <= kRates; }

// wealth <= threshold, for a wealth known to be a number other than NaN.
bool at_most(const Value& wealth, std::int64_t threshold) {
  // An integer wealth is compared in 64 bits because a double can't tell all neighbouring integers
  // apart above 2^53.
  if (wealth.kind() == Kind::Int) return *wealth.whole() <= threshold;
  return *wealth.number() <= static_cast<double>(threshold);
}

// Pushing in array order is what turns chip rate into list position.
Value list_of(const Amounts& amounts) {
  Table t;
  for (std::int64_t a : amounts) t.push(a);
  return Value(std::move(t));
}

}  // namespace

// The fallback looks the same as a real coin machine, so a caller can't tell from the answer that
// the id was unknown.
std::int64_t money_type_of(std::span<const Machine> machines, std::optional<std::int64_t> id) {
  if (id)
    for (const Machine& m : machines)
      if (m.id == *id) return m.money_type;
  return kMoney;
}

// The pointer refers into the caller's rows and lives only as long as they do. If a key occurs
// twice, the first row wins.
const RateRow* find_row(std::span<const RateRow> rows, std::optional<std::int64_t> key) {
  if (key)
    for (const RateRow& r : rows)
      if (r.key == *key) return &r;
  return nullptr;
}

std::int64_t amount_at(std::span<const RateRow> rows, std::optional<std::int64_t> key,
                       std::optional<std::int64_t> rate) {
  const RateRow* row = find_row(rows, key);
  if (!row || !valid_rate(rate)) return 0;
  // Rates start at 1 and the array at 0: rate 3 on kPremiumLadder reads index 2 and gives 10.
  return row->amounts[static_cast<std::size_t>(*rate - 1)];
}

std::int64_t recommend_rate(std::span<const RateRow> thresholds, std::optional<std::int64_t> key,
                            const Value& wealth) {
  const RateRow* row = find_row(thresholds, key);
  // NaN must be caught here: each comparison with it is false, so the loop would run out and
  // recommend the highest rate instead of 1.
  if (!row || !wealth.is_number() || std::isnan(*wealth.number())) return 1;
  // Going upward gives the lowest fitting rate only while the thresholds rise. With
  // kSideBetCoinThresholds, a wealth of 10000000 gives 1 and 10000001 gives 2.
  for (std::int64_t rate = 1; rate <= kRates; ++rate)
    if (at_most(wealth, row->amounts[static_cast<std::size_t>(rate - 1)])) return rate;
  // Same answer as a match on the fifth threshold, so that threshold's value doesn't affect the
  // result.
  return kRates;
}

std::string_view chip_icon(std::span<const IconRow> rows, std::optional<std::int64_t> key,
                           std::optional<std::int64_t> chip) {
  if (!key || !chip) return "";
  for (const IconRow& r : rows) {
    if (r.key != *key) continue;
    for (std::size_t i = 0; i < r.chips.size(); ++i)
      if (r.chips[i] == *chip) return r.icons[i];
    // The first row with the key settles the search; a later row with the same key is not
    // consulted.
    return "";
  }
  return "";
}

std::string_view by_rate(const Names& names, std::optional<std::int64_t> rate) {
  if (!valid_rate(rate)) return "";
  return names[static_cast<std::size_t>(*rate - 1)];
}

std::optional<double> odds_of(std::span<const BetArea> areas, std::int64_t coin_machine,
                              std::int64_t premium_machine, std::optional<std::int64_t> machine,
                              std::optional<std::int64_t> area) {
  // Rejecting other machines here lets the choice below treat "not coin" as premium. If both ids
  // were equal, the coin column would be used.
  if (!machine || !area || (*machine != coin_machine && *machine != premium_machine)) return std::nullopt;
  for (const BetArea& a : areas)
    if (a.id == *area) return (*machine == coin_machine ? a.coin_odds : a.premium_odds).real();
  return std::nullopt;
}

std::string odds_caption(std::optional<double> odds) {
  // The parentheses limit the choice to the part after "1:"; absent odds are shown as even odds.
  return "1:" + (odds ? display_text(Value(*odds)) : std::string("1"));
}

void put_money_types(ModuleBuilder& m) {
  m.field("MONEY", kMoney);
  m.field("EMONEY", kEMoney);
}

Value chip_rates(std::string_view prefix) {
  Table t;
  std::string name(prefix);
  for (std::int64_t rate = 1; rate <= kRates; ++rate) t.set(Value(name + std::to_string(rate)), rate);
  // END is one past the last valid rate, so a loop can run from 1 while below it.
  t.set(Value(name + "END"), kRates + 1);
  return Value(std::move(t));
}

Value machine_records(std::span<const Machine> machines) {
  Table t;
  for (const Machine& m : machines) t.set(m.id, Value(Table{{"money_type", m.money_type}}));
  return Value(std::move(t));
}

Value machine_money_types(std::span<const Machine> machines) {
  Table t;
  for (const Machine& m : machines) t.set(m.id, m.money_type);
  return Value(std::move(t));
}

// Keyed by money type, the map has room for one machine per type, so the rows need distinct money
// types.
Value money_type_machines(std::span<const Machine> machines) {
  Table t;
  for (const Machine& m : machines) t.set(m.money_type, m.id);
  return Value(std::move(t));
}

Value rate_rows(std::span<const RateRow> rows) {
  Table t;
  for (const RateRow& r : rows) t.set(r.key, list_of(r.amounts));
  return Value(std::move(t));
}

Value icon_rows(std::span<const IconRow> rows) {
  Table t;
  for (const IconRow& r : rows) {
    Table icons;
    // Chip values become keys here, so they must differ within a row; the icon is paired with its
    // chip purely by position.
    for (std::size_t i = 0; i < r.chips.size(); ++i) icons.set(r.chips[i], r.icons[i]);
    t.set(r.key, Value(std::move(icons)));
  }
  return Value(std::move(t));
}

Value amount_rows(std::span<const AmountRow> rows) {
  Table t;
  for (const AmountRow& r : rows) t.set(r.key, r.amount);
  return Value(std::move(t));
}

Value rate_names(const Names& names) {
  Table t;
  for (std::size_t i = 0; i < names.size(); ++i) t.set(static_cast<std::int64_t>(i + 1), names[i]);
  return Value(std::move(t));
}

Value area_ids(std::span<const BetArea> areas) {
  Table t;
  for (const BetArea& a : areas) t.set(a.name, a.id);
  return Value(std::move(t));
}

// One pass fills both columns, which are then stored under their machine ids. The two ids must
// differ, or both columns would claim the same key.
Value area_odds(std::span<const BetArea> areas, std::int64_t coin_machine, std::int64_t premium_machine) {
  Table coin, premium;
  for (const BetArea& a : areas) {
    coin.set(a.id, a.coin_odds);
    premium.set(a.id, a.premium_odds);
  }
  Table t;
  t.set(coin_machine, Value(std::move(coin)));
  t.set(premium_machine, Value(std::move(premium)));
  return Value(std::move(t));
}

std::string card_art_name(std::int64_t suit, std::int64_t rank) {
  // Must come before the indexing below. Suit 1 with rank 11 passes and gives "heitaoJ"; rank 0
  // would otherwise read before the array.
  if (suit < 0 || suit > 3 || rank < 1 || rank > 13) return "";
  return std::string(kSuitWords[suit]) + std::string(kRankTexts[rank - 1]);
}

Value card_art() {
  Table t;
  for (std::int64_t suit = 0; suit <= 3; ++suit) {
    Table ranks;
    for (std::int64_t rank = 1; rank <= 13; ++rank) ranks.set(rank, card_art_name(suit, rank));
    t.set(suit, Value(std::move(ranks)));
  }
  return Value(std::move(t));
}

// ---- The cowboy and poker-master tables ----

namespace {

// These two ids key all the row sets below, which keeps the ladder, ceiling, icons and thresholds
// of a machine lined up.
constexpr std::int64_t kSideBetCoinMachine = 1;
constexpr std::int64_t kSideBetPremiumMachine = 2;

constexpr Machine kSideBetMachines[] = {
    {kSideBetCoinMachine, kMoney},
    {kSideBetPremiumMachine, kEMoney},
};
constexpr RateRow kSideBetLadders[] = {
    {kSideBetCoinMachine, kCoinLadder},
    {kSideBetPremiumMachine, kPremiumLadder},
};
constexpr AmountRow kSideBetMax[] = {
    {kSideBetCoinMachine, kCoinBetMax},
    {kSideBetPremiumMachine, kPremiumBetMax},
};
// Names the same ladders as kSideBetLadders. If one changes alone, a chip offered in Bet may have
// no icon in BetIcon.
constexpr IconRow kSideBetIcons[] = {
    {kSideBetCoinMachine, kCoinLadder, kTableChipIcons},
    {kSideBetPremiumMachine, kPremiumLadder, kTableChipIcons},
};
constexpr RateRow kSideBetThresholds[] = {
    {kSideBetCoinMachine, kSideBetCoinThresholds},
    {kSideBetPremiumMachine, kPremiumThresholds},
};

}  // namespace

void put_area_bet_table(ModuleBuilder& m, const AreaBetTable& t) {
  m.field("CHIP", chip_rates("CHIP_RATE_"));
  m.field("BET_AREA", area_ids(t.areas));
  m.field("BetOdds", area_odds(t.areas, t.coin_machine, t.premium_machine));
  m.field("Bet", rate_rows(t.bet));
  m.field("BetMax", amount_rows(t.bet_max));
  m.field("BetIcon", icon_rows(t.bet_icon));
  m.field("Transition", rate_names(kCardChipEffects));
  m.field("Rate", rate_rows(t.rate));
  m.field("Spine", card_art());
  // Captures a copy, since the operation can run after the caller's t is gone. The copy holds
  // spans, not rows, which is why the rows need static storage.
  m.object_op("GetOddsShow", [t](std::optional<std::int64_t> machine, std::optional<std::int64_t> area) {
    return odds_caption(odds_of(t.areas, t.coin_machine, t.premium_machine, machine, area));
  });
  // Reads the same rows as the Rate field, so the operation and the table shown to the screen
  // agree.
  m.object_op("GetRate", [t](std::optional<std::int64_t> machine, const Value& wealth) {
    return recommend_rate(t.rate, machine, wealth);
  });
}

// Unlike put_area_bet_table, this also puts the money types and MACHINE, so the calling module
// need not add them.
void put_side_bet_table(ModuleBuilder& m) {
  put_money_types(m);
  m.field("MACHINE", machine_records(kSideBetMachines));
  m.field("CHIP", chip_rates("DICE_CHIP_RATE_"));
  m.field("Bet", rate_rows(kSideBetLadders));
  m.field("BetMax", amount_rows(kSideBetMax));
  m.field("BetIcon", icon_rows(kSideBetIcons));
  m.field("Transition", rate_names(kCardChipEffects));
  m.field("Rate", rate_rows(kSideBetThresholds));
  m.field("Spine", card_art());
  // Needs no capture because the thresholds are a constant of this file. Machine 2 with a wealth
  // of 6000 passes 1000 and 5000 and stops at 10000, giving rate 3.
  m.object_op("GetRate", [](std::optional<std::int64_t> machine, const Value& wealth) {
    return recommend_rate(kSideBetThresholds, machine, wealth);
  });
}

}  // namespace hall::betting
