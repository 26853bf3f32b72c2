// The cowboy table: the object TexasCowboy that the cowboy screen holds. Its
// areas stake on a hold'em showdown between the cowboy and the bull and on
// the class of the winning hand. Machine 1 plays for gold coins, machine 2
// for the premium currency. Besides the fields it shares with the
// poker-master table it carries the odds texts shown on its areas. The
// module publishes no entry points and has no release.
#include "frame/host.hpp"
#include "ini/betting_table.hpp"

namespace hall {

namespace {

struct AreaText {
  std::int64_t area;
  std::string_view text;
};
// The odds texts as the areas show them; how the areas settle is the screen's.
constexpr AreaText kAreaRate[] = {
    {1, "x2"},     // the cowboy wins
    {2, "x2"},     // the bull wins
    {3, "x24"},    // a draw
    {4, "x1.7"},   // same suit, in sequence, or both
    {5, "x8.5"},   // a pair
    {6, "x110"},   // a pair of aces
    {7, "x2.3"},   // high card or one pair
    {8, "x3.1"},   // two pair
    {9, "x4.8"},   // three of a kind, a straight or a flush
    {10, "x21"},   // a full house
    {11, "x270"},  // four of a kind, a straight flush or a royal flush
};

Value area_rate() {
  Table t;
  for (const AreaText& a : kAreaRate) t.set(a.area, a.text);
  return Value(std::move(t));
}

}  // namespace

void load_cfgtexascowboy(ModuleBuilder& m) {
  m.object("TexasCowboy");
  betting::put_side_bet_table(m);
  m.field("AreaRate", area_rate());
}

}  // namespace hall
