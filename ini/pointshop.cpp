// The points shop: the goods of each shop of the points catalogue, in two
// catalogues of one form, one for the server type 28 (gold, new and passion
// servers together) and one for every other server. The host passes the
// server type at each call. Beside the goods lists a catalogue holds
// top-level entries that the host reads by key: a shop's goods count under
// "<shop>Amount" and its listing mode under "<shop>SortType". The colour of
// the end-of-sale tip is fixed.
//
// The operations are published as PointShop_<name> and held by the object
// PointShop. The module has no release operation.
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;

// GoodsAttr bits of a good's Atr. A time-limited good also carries its
// StartSaleTime and EndSaleTime.
constexpr int64_t kAttrItem = 1;
constexpr int64_t kAttrOther = 2;
constexpr int64_t kAttrNew = 4;
constexpr int64_t kAttrEquipment = 8;
constexpr int64_t kAttrRecommended = 16;
constexpr int64_t kAttrHotSale = 32;
constexpr int64_t kAttrTimeLimited = 64;
constexpr int64_t kAttrAll = kAttrItem | kAttrOther | kAttrNew | kAttrEquipment | kAttrRecommended | kAttrHotSale |
                             kAttrTimeLimited;

// A shop's listing mode: 0 only goods without a time limit, 1 only
// time-limited goods, 2 both with the time-limited first. Catalogues carry
// the mode as a top-level entry; the module only hands it on.

// The ArgbColor of the tip that tells when a good's sale ends.
constexpr int64_t kEndSaleTimeColor = 0xffffcccc;

constexpr int64_t kPassionServerType = 28;

// A shop's listing modes (its "<shop>SortType" entry).
constexpr int64_t kListPlain = 0, kListTimeLimited = 1, kListBoth = 2;

struct Goods {
  int64_t item_type;
  int64_t need_point;
  int64_t atr;
  // Sale window of a time-limited good, as whole numbers YYYYMMDDhhmm (both
  // ends included); 0 for a good without a time limit.
  int64_t start_sale = 0, end_sale = 0;
};

// "RacePointShopNormal", rows from 0. Its first 28 rows are the same in both
// catalogues; the rows after them differ.
constexpr Goods kRacePointShopNormalHead[] = {
    {3304720, 15000, 23}, {3303084, 500, 7},    {3100069, 2000, 7},   {3100070, 2000, 7},
    {3301705, 6000, 7},   {3008101, 1000, 23},  {3004259, 5000, 7},   {3001045, 100000, 23},
    {721630, 100, 23},    {200004, 19000, 3},   {200000, 25000, 3},   {200003, 38000, 19},
    {200009, 75000, 51},  {200102, 21000, 3},   {200104, 34000, 3},   {200105, 50000, 19},
    {200108, 75000, 51},  {720842, 1200, 51},   {711083, 8000, 51},   {720598, 3000, 51},
    {720775, 1500, 51},   {711188, 10000, 19},  {3006319, 800, 19},   {3006320, 2000, 19},
    {3006321, 4000, 19},  {725161, 800, 3},     {725162, 2000, 3},    {3004223, 4000, 3},
};
static_assert(std::size(kRacePointShopNormalHead) == 28);
constexpr Goods kOldNormalTail[] = {{3321107, 3000, 3}, {3321108, 6000, 19}};
constexpr Goods kPassionNormalTail[] = {{3321107, 2500, 3}, {3321108, 5000, 19}, {3321098, 800, 3}};

// "RacePointShopLimit": time-limited goods only, the same in both catalogues.
constexpr Goods kRacePointShopLimit[] = {
    {3327534, 1000, 67, 202402010000, 202402292359},
    {3327536, 4000, 115, 202402010000, 202402292359},
    {3009104, 20000, 83, 202403010000, 202403312359},
};

constexpr bool valid_attr(int64_t atr) { return (atr & ~kAttrAll) == 0; }
constexpr bool time_limited(const Goods& g) { return (g.atr & kAttrTimeLimited) != 0; }
// A time-limited good carries a sale window that does not end before it
// starts; any other good carries none.
constexpr bool consistent(std::span<const Goods> goods, bool limited) {
  for (const Goods& g : goods) {
    if (!valid_attr(g.atr) || time_limited(g) != limited) return false;
    if (limited ? g.start_sale == 0 || g.end_sale < g.start_sale : g.start_sale != 0 || g.end_sale != 0) return false;
  }
  return true;
}
static_assert(consistent(kRacePointShopNormalHead, false) && consistent(kOldNormalTail, false) &&
              consistent(kPassionNormalTail, false));
static_assert(consistent(kRacePointShopLimit, true));

void append_goods(Table& list, int64_t& row, std::span<const Goods> goods) {
  for (const Goods& g : goods) {
    Table t{{"ItemType", g.item_type}, {"NeedPoint", g.need_point}, {"Atr", g.atr}};
    if (time_limited(g)) {
      t.set("StartSaleTime", g.start_sale);
      t.set("EndSaleTime", g.end_sale);
    }
    list.set(row++, std::move(t));
  }
}

// A shop: its goods list under its key, the count under "<key>Amount" and the
// listing mode under "<key>SortType".
void add_shop(Table& catalogue, std::string_view key, std::initializer_list<std::span<const Goods>> parts,
              int64_t sort_type) {
  Table list;
  int64_t rows = 0;
  for (std::span<const Goods> part : parts) append_goods(list, rows, part);
  const std::string k(key);
  catalogue.set(Value(k), std::move(list));
  catalogue.set(Value(k + "Amount"), rows);
  catalogue.set(Value(k + "SortType"), sort_type);
}

struct Catalogues {
  Value old_server;      // OldServerPointShop
  Value passion_server;  // PassionServerPointShop

  const Value& of(optional<int64_t> server_type) const {
    return server_type == kPassionServerType ? passion_server : old_server;
  }
};

Value catalogue(std::span<const Goods> normal_tail) {
  Table t;
  add_shop(t, "RacePointShopNormal", {kRacePointShopNormalHead, normal_tail}, kListPlain);
  add_shop(t, "RacePointShopLimit", {kRacePointShopLimit}, kListTimeLimited);
  return Table::share(std::move(t));
}

}  // namespace

void load_pointshop(ModuleBuilder& m) {
  auto shops = std::make_shared<const Catalogues>(Catalogues{catalogue(kOldNormalTail), catalogue(kPassionNormalTail)});
  m.prefix("PointShop_");
  m.object("PointShop");

  // The field of row `row` (from 0) of the shop's goods; no value when the
  // shop, the row or the field is absent.
  m.op("GetShopItem", [shops](optional<int64_t> server_type, const Value& key, const Value& row, const Value& field) {
    return shops->of(server_type)[key][row][field];
  });
  // The catalogue's top-level entry under the key, as stored.
  auto entry = [shops](optional<int64_t> server_type, const Value& key) { return shops->of(server_type)[key]; };
  m.op("GetShopItemAmount", entry);
  m.op("GetShopSortType", entry);
  m.op("GetEndSaleTimeColor", [] { return kEndSaleTimeColor; });
}

}  // namespace hall
