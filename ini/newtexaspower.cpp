// Starting-hand power at the fast Texas hold'em and Omaha tables: two hole
// cards become a hand key ("AKs", "QK", "77") that is looked up in the power
// table of the game kind. The table is also published whole as CardPower.
#include <memory>
#include <string>
#include <utility>

#include "frame/host.hpp"

namespace hall {

namespace {

// Game kinds.
constexpr std::int64_t kTexas = 0;
constexpr std::int64_t kShortDeck = 1;
constexpr std::int64_t kOmaha = 2;

constexpr std::int64_t kAce = 12;
constexpr std::int64_t kSix = 4;  // the short deck's lowest rank

// Stored power of every starting hand. Rows and columns are ranks from A
// down to 2; the diagonal holds the pairs, above it (row rank higher than
// column rank) the suited hands, below it the unsuited ones.
constexpr int kGrid[13][13] = {
    //A  K   Q   J   T   9   8   7   6   5   4   3   2
    {11, 8,  8,  7,  7,  7,  7,  6,  6,  6,  6,  6,  6},   // A
    {7,  11, 7,  7,  7,  6,  6,  6,  5,  5,  5,  5,  5},   // K
    {7,  7,  10, 6,  6,  6,  5,  5,  5,  5,  4,  4,  4},   // Q
    {7,  6,  6,  10, 6,  5,  5,  5,  4,  4,  4,  4,  4},   // J
    {7,  6,  6,  5,  9,  5,  5,  4,  4,  4,  3,  3,  3},   // T
    {6,  6,  5,  5,  4,  9,  4,  4,  4,  3,  3,  3,  2},   // 9
    {6,  5,  5,  4,  4,  4,  8,  4,  3,  3,  3,  2,  2},   // 8
    {6,  5,  4,  4,  4,  3,  3,  8,  3,  3,  2,  2,  2},   // 7
    {6,  5,  4,  4,  3,  3,  3,  2,  7,  3,  2,  2,  1},   // 6
    {6,  5,  4,  3,  3,  3,  2,  2,  2,  6,  2,  2,  1},   // 5
    {5,  5,  4,  3,  3,  2,  2,  2,  1,  2,  6,  2,  1},   // 4
    {5,  4,  4,  3,  3,  2,  1,  1,  1,  1,  1,  5,  1},   // 3
    {5,  4,  4,  3,  2,  2,  1,  1,  1,  1,  0,  0,  4},   // 2
};

// The hand key of two ranks 0 to 12: the Ace first, otherwise the lower rank
// first; "s" for a suited non-pair.
std::string key_of(std::int64_t a, std::int64_t b, bool suited) {
  static constexpr char kRankChar[] = "23456789TJQKA";
  auto order = [](std::int64_t r) { return r == kAce ? -1 : r; };
  if (order(b) < order(a)) std::swap(a, b);
  std::string key{kRankChar[a], kRankChar[b]};
  if (suited && a != b) key += 's';
  return key;
}

// One kind's table from the grid, keeping the keys whose ranks both reach
// lowest.
TablePtr kind_table(std::int64_t lowest) {
  Table::Entries e;
  for (int row = 0; row < 13; ++row) {
    for (int col = 0; col < 13; ++col) {
      std::int64_t a = kAce - row, b = kAce - col;
      if (a < lowest || b < lowest) continue;
      e.emplace_back(Value(key_of(a, b, row < col)), kGrid[row][col]);
    }
  }
  return Table::share(Table::from_entries(std::move(e)));
}

TablePtr build_card_power() {
  Table t;
  t.set(kTexas, kind_table(0));
  t.set(kShortDeck, kind_table(kSix));
  t.set(kOmaha, kind_table(0));
  return Table::share(std::move(t));
}

struct PowerState {
  TablePtr card_power;  // null after the release
};

// Power of two cards; 0 for a hand or kind without an entry, and for
// arguments that are not numbers.
std::int64_t card_power(const PowerState& s, const Value& kind_arg, const Value& suit1_arg,
                        const Value& rank1_arg, const Value& suit2_arg, const Value& rank2_arg) {
  auto kind = kind_arg.floored(), suit1 = suit1_arg.floored(), rank1 = rank1_arg.floored();
  auto suit2 = suit2_arg.floored(), rank2 = rank2_arg.floored();
  if (!s.card_power || !kind || !suit1 || !rank1 || !suit2 || !rank2) return 0;
  // A rank outside 0 to 12 forms a key that no table holds.
  if (*rank1 < 0 || *rank1 > kAce || *rank2 < 0 || *rank2 > kAce) return 0;
  const Table* table = s.card_power->get(*kind).table();
  if (!table) return 0;
  auto stored = table->get(Value(key_of(*rank1, *rank2, *suit1 == *suit2))).whole();
  if (!stored) return 0;
  return *kind == kShortDeck ? *stored - 2 : *stored;
}

}  // namespace

void load_newtexaspower(ModuleBuilder& m) {
  auto s = std::make_shared<PowerState>();
  // The table never changes: built once for the process (kept_for_process).
  s->card_power = kept_for_process([] { return build_card_power(); });
  HostLink host = m.host_link();

  m.prefix("NewTexasPower_");
  m.object("NewTexasPower");
  m.op("GetCardPower", [s](const Value& kind, const Value& suit1, const Value& rank1, const Value& suit2,
                           const Value& rank2) { return card_power(*s, kind, suit1, rank1, suit2, rank2); });
  // The kind is compared as given: 1.5 is not the short deck here.
  m.op("GetCardMaxPower", [](std::optional<double> kind) -> std::int64_t { return kind == 1.0 ? 8 : 10; });
  m.op("Unload", [s, host] {
    s->card_power.reset();
    host->registry().withdraw("CardPower");
  });
  m.release("NewTexasPower_Unload");
  m.publish("CardPower", s->card_power);
}

}  // namespace hall
