// The paid prize draw: a ring of 14 cells, each holding a game item type,
// around which a light runs until it stops on the prize. Six prize pools in
// two sets of three stages; the host runs the light from the settings.
//
// Entry points LuckDraw_<name>, also the operations of the object LuckDraw.
// Every getter takes the caller's default last and answers it for any pool,
// field, cell, draw id, position or coordinate without an entry, and after
// the release has dropped the tables.
#include <array>
#include <memory>

#include "frame/host.hpp"
#include "frame/record.hpp"

namespace hall {

namespace {

constexpr std::int64_t kCells = 14;  // cells 1 to 14 of a pool, positions 0 to 13

// The light's run: `circles` laps at `quickspeed` ms a jump, then, once
// `slowindex` cells remain before the prize, `slowspeed` ms a jump.
constexpr Field kSettings[] = {
    {"circles", 4},
    {"slowindex", 6},
    {"quickspeed", 100},
    {"slowspeed", 500},
    {"effectname", "sl_kuangxuan"},
    {"levlimit", 15},         // the player level from which the draw button shows
    {"delayclosedlg", 3000},  // ms before the draw window closes
    {"num", 6},               // prize pools
};

// The items of each stage's cells, and the cell's mark.
struct Cell {
  std::int64_t stage[3];
  std::int64_t mark;
};
constexpr std::array<Cell, kCells> kStageCells = {{
    {{3321063, 3321063, 3321063}, 0},
    {{3321064, 3321064, 3321064}, 0},
    {{3320541, 3320542, 3320543}, 1},
    {{3321065, 3321065, 3321065}, 0},
    {{3321063, 3321063, 3321063}, 0},
    {{3320720, 3320544, 3320545}, 1},
    {{3321064, 3321064, 3321064}, 0},
    {{3321065, 3321065, 3321065}, 0},
    {{4200004, 4200005, 4200006}, 1},
    {{3321063, 3321063, 3321063}, 0},
    {{3321064, 3321064, 3321064}, 0},
    {{4200004, 4200005, 4200006}, 1},
    {{3321065, 3321065, 3321065}, 0},
    {{4200004, 4200005, 4200006}, 1},
}};

// The marked cells are exactly those whose item changes from stage to stage.
constexpr bool marks_follow_the_stages() {
  for (const Cell& c : kStageCells) {
    bool changes = c.stage[0] != c.stage[1] || c.stage[1] != c.stage[2];
    if (changes != (c.mark == 1)) return false;
  }
  return true;
}
static_assert(marks_follow_the_stages());

// Pool rows 0 to 5; draw ids 30005 to 30007 repeat 30002 to 30004.
struct Pool {
  std::int64_t drawid;
  std::int64_t value;  // the worth shown for the pool
  std::int64_t cost;   // the price of one draw
  std::int64_t curstage;
  std::int64_t maxstage;
};
constexpr Pool kPools[] = {
    {30002, 1320, 123, 1, 3},
    {30003, 2480, 243, 2, 3},
    {30004, 3560, 483, 3, 3},
    {30005, 1320, 123, 1, 3},
    {30006, 2480, 243, 2, 3},
    {30007, 3560, 483, 3, 3},
};

// The cells' places: the rim of a grid of five columns and four rows,
// clockwise from the top-left corner.
constexpr std::int64_t kColumnX[] = {2, 130, 258, 386, 512};
constexpr std::int64_t kRowY[] = {336, 442, 548, 656};

struct XY {
  std::int64_t x, y;
};

// Position p: 0-4 the top row left to right, 5-6 the right column down, 7 the
// bottom-right corner, 8-10 the bottom row right to left, 11 the bottom-left
// corner, 12-13 the left column up.
constexpr XY rim_position(std::int64_t p) {
  if (p <= 4) return {kColumnX[p], kRowY[0]};
  if (p <= 7) return {kColumnX[4], kRowY[p - 4]};
  if (p <= 11) return {kColumnX[11 - p], kRowY[3]};
  return {kColumnX[0], kRowY[14 - p]};
}
static_assert(rim_position(7).x == 512 && rim_position(7).y == 656);
static_assert(rim_position(11).x == 2 && rim_position(13).y == 442);

struct Tables {
  TablePtr items;      // LuckDrawItem: the settings and pool rows 0 to 5
  TablePtr marks;      // LuckDrawItemMark: draw id -> list from 1 of 14 flags
  TablePtr positions;  // LuckDrawEffectPos: position 0 to 13 -> {x, y}
};

Tables build() {
  Table items;
  put_fields(items, kSettings);
  Table flags;
  for (const Cell& c : kStageCells) flags.push(c.mark);
  const Value mark_list(std::move(flags));
  Table marks;
  for (std::int64_t row = 0; row < static_cast<std::int64_t>(std::size(kPools)); ++row) {
    const Pool& p = kPools[row];
    Table pool{{"drawid", p.drawid},
               {"value", p.value},
               {"cost", p.cost},
               {"curstage", p.curstage},
               {"maxstage", p.maxstage}};
    for (const Cell& c : kStageCells) pool.push(c.stage[p.curstage - 1]);
    items.set(row, Value(std::move(pool)));
    marks.set(p.drawid, mark_list);
  }
  Table positions;
  for (std::int64_t p = 0; p < kCells; ++p) {
    XY xy = rim_position(p);
    positions.set(p, Value(Table{{"x", xy.x}, {"y", xy.y}}));
  }
  return {Table::share(std::move(items)), Table::share(std::move(marks)), Table::share(std::move(positions))};
}

// t[outer][inner], or def when the table is dropped, the row is missing or no
// record, or the entry is missing.
Value lookup(const TablePtr& t, const Value& outer, const Value& inner, const Value& def) {
  if (!t) return def;
  Value row = t->get(outer);
  if (!row.is_table()) return def;
  Value v = row[inner];
  return v.is_nil() ? def : v;
}

}  // namespace

void load_luckdraw(ModuleBuilder& m) {
  auto s = std::make_shared<Tables>(build());
  m.prefix("LuckDraw_");
  m.object("LuckDraw");

  // A pool's field or the item of a cell 1 to 14; a setting named as the
  // row is no pool and answers def.
  m.op("GetLuckDrawItemInfo", [s](const Value& row, const Value& key, const Value& def) {
    return lookup(s->items, row, key, def);
  });
  // A setting's value, or a whole pool row as a record.
  m.op("GetLuckDrawData", [s](const Value& key, const Value& def) {
    if (!s->items) return def;
    Value v = s->items->get(key);
    return v.is_nil() ? def : v;
  });
  m.op("GetLuckDrawMark", [s](const Value& draw_id, const Value& cell, const Value& def) {
    return lookup(s->marks, draw_id, cell, def);
  });
  m.op("GetEffectPos", [s](const Value& pos, const Value& axis, const Value& def) {
    return lookup(s->positions, pos, axis, def);
  });
  m.op("Unload", [s] { *s = Tables{}; });
  m.release("LuckDraw_Unload");
}

}  // namespace hall
