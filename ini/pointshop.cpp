// The points shop: the goods of each shop of the points catalogue, in two
// catalogues of one form, one for the server type 28 (gold, new and passion
// servers together) and one for every other server. The host passes the
// server type at each call. Beside the goods lists a catalogue holds
// top-level entries that the host reads by key (a shop's goods count and
// listing mode); the colour of the end-of-sale tip is fixed.
//
// The operations are published as PointShop_<name> and held by the object
// PointShop. The module has no release operation.
#include <memory>
#include <span>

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

// A shop's listing mode (its SortType entry): 0 only goods without a time
// limit, 1 only time-limited goods, 2 both with the time-limited first.
// Catalogues carry the mode as a top-level entry; the module only hands it on.

// The ArgbColor of the tip that tells when a good's sale ends.
constexpr int64_t kEndSaleTimeColor = 0xffffcccc;

constexpr int64_t kPassionServerType = 28;

struct Goods {
  int64_t item_type;
  int64_t need_point;
  int64_t atr;
};

// "RacePointShopNormal", the same in both catalogues, rows from 0. Its rows
// past these 28, the other shops and the catalogues' count and listing-mode
// entries must equal the game server's and are not known here: they are
// left out, so their lookups answer no value.
constexpr Goods kRacePointShopNormal[] = {
    {3304720, 15000, 23}, {3303084, 500, 7},    {3100069, 2000, 7},   {3100070, 2000, 7},
    {3301705, 6000, 7},   {3008101, 1000, 23},  {3004259, 5000, 7},   {3001045, 100000, 23},
    {721630, 100, 23},    {200004, 19000, 3},   {200000, 25000, 3},   {200003, 38000, 19},
    {200009, 75000, 51},  {200102, 21000, 3},   {200104, 34000, 3},   {200105, 50000, 19},
    {200108, 75000, 51},  {720842, 1200, 51},   {711083, 8000, 51},   {720598, 3000, 51},
    {720775, 1500, 51},   {711188, 10000, 19},  {3006319, 800, 19},   {3006320, 2000, 19},
    {3006321, 4000, 19},  {725161, 800, 3},     {725162, 2000, 3},    {3004223, 4000, 3},
};
static_assert(std::size(kRacePointShopNormal) == 28);

// No shipped good is time-limited, so none carries sale times.
constexpr bool plain_goods(std::span<const Goods> goods) {
  for (const Goods& g : goods)
    if ((g.atr & ~kAttrAll) != 0 || (g.atr & kAttrTimeLimited) != 0) return false;
  return true;
}
static_assert(plain_goods(kRacePointShopNormal));

Table goods_list(std::span<const Goods> goods) {
  Table list;
  int64_t row = 0;
  for (const Goods& g : goods)
    list.set(row++, Table{{"ItemType", g.item_type}, {"NeedPoint", g.need_point}, {"Atr", g.atr}});
  return list;
}

struct Catalogues {
  Value old_server;      // OldServerPointShop
  Value passion_server;  // PassionServerPointShop

  const Value& of(optional<int64_t> server_type) const {
    return server_type == kPassionServerType ? passion_server : old_server;
  }
};

Value catalogue() {
  Table t;
  t.set("RacePointShopNormal", goods_list(kRacePointShopNormal));
  return Table::share(std::move(t));
}

}  // namespace

void load_pointshop(ModuleBuilder& m) {
  auto shops = std::make_shared<const Catalogues>(Catalogues{catalogue(), catalogue()});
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
