// The promotion shop: the item packs on offer, each with its price, the
// currency of the price and the items inside, and the number of promotion
// sets, which the host publishes itself as the record ChuXiaoShopSet.
//
// The operations are published as ChuXiaoShop_<name> and held by the object
// ChuXiaoShop. ChuXiaoShop_Unload drops the packs and withdraws the host's
// ChuXiaoShopSet, which the host publishes again before the shop is used
// again.
#include <memory>
#include <string>

#include "frame/host.hpp"
#include "ini/contest_common.hpp"

namespace hall {

namespace {

using contest::RewardItem;
using std::int64_t;
using std::string_view;

// The host's record of promotion sets; only its Amount is read.
constexpr string_view kHostSetRecord = "ChuXiaoShopSet";
// The set count when the host has published no record with an Amount
// (before its first publication or after a release): no set on offer.
constexpr int64_t kNoSets = 0;

// The item's time value of every shipped pack item; passed to the host as is.
constexpr int64_t kItemTime = 0;

constexpr std::size_t kMaxItems = 4;

// priceType is the host's currency code 1 or 2, passed on unchanged.
struct Pack {
  int64_t item_type;
  int64_t sale_price;
  int64_t price_type;
  int64_t amount;
  RewardItem items[kMaxItems];  // {type, count, Monopoly}, the first `amount` used
};

// ChuXiaoShopInfo, keyed by the pack's own item type.
constexpr Pack kChuXiaoShopInfo[] = {
    {3315868, 99, 1, 4, {{3330029, 1, 0}, {3329979, 50, 0}, {3327202, 10, 0}, {3316125, 1, 0}}},
    {3315869, 99, 1, 4, {{3330038, 1, 0}, {3329979, 50, 0}, {3327202, 10, 0}, {3316125, 1, 0}}},
    {3315870, 99, 1, 4, {{3330041, 1, 0}, {3329979, 50, 0}, {3327202, 10, 0}, {3316125, 1, 0}}},
    {3315871, 99, 1, 4, {{3330051, 1, 0}, {3329979, 50, 0}, {3327202, 10, 0}, {3316125, 1, 0}}},
    {3315872, 99, 1, 4, {{3330056, 1, 0}, {3329979, 50, 0}, {3327202, 10, 0}, {3316125, 1, 0}}},
    {3316120, 699, 1, 1, {{3316120, 1, 0}}},
    {3315874, 319, 1, 3, {{3330031, 1, 0}, {3330033, 1, 0}, {3329979, 300, 0}}},
    {3315875, 319, 1, 3, {{3330034, 1, 0}, {3330036, 1, 0}, {3329979, 300, 0}}},
    {3315876, 319, 1, 3, {{3330043, 1, 0}, {3330045, 1, 0}, {3329979, 300, 0}}},
    {3315877, 319, 1, 3, {{3330046, 1, 0}, {3330048, 1, 0}, {3329979, 300, 0}}},
    {3315878, 319, 1, 3, {{3330052, 1, 0}, {3330054, 1, 0}, {3329979, 300, 0}}},
    {3315879, 1, 2, 3, {{3329979, 100, 0}, {3330063, 2, 0}, {3327202, 30, 0}}},
    {3315880, 1, 2, 3, {{3329979, 150, 0}, {3330063, 3, 0}, {3327202, 60, 0}}},
    {3315881, 1, 2, 3, {{3329979, 200, 0}, {3330063, 5, 0}, {3327202, 100, 0}}},
    {3315882, 1, 2, 3, {{3329979, 300, 0}, {3330063, 6, 0}, {3330064, 1, 0}}},
    {3315883, 3288, 1, 1, {{3315883, 1, 0}}},
    {3316119, 189, 1, 1, {{3316119, 1, 0}}},
};

// Every pack lists exactly its Amount of items.
constexpr bool amounts_match() {
  for (const Pack& p : kChuXiaoShopInfo) {
    if (p.amount < 1 || p.amount > static_cast<int64_t>(kMaxItems)) return false;
    for (std::size_t i = 0; i < kMaxItems; ++i)
      if ((p.items[i].item != 0) != (static_cast<int64_t>(i) < p.amount)) return false;
  }
  return true;
}
static_assert(amounts_match());

// A PromotionPack record: salePrice, priceType, Amount and, for i from 0,
// Item<i>, ItemAmount<i>, ItemMonopoly<i> and ItemTime<i>.
Table pack_record(const Pack& p) {
  Table t{{"salePrice", p.sale_price}, {"priceType", p.price_type}, {"Amount", p.amount}};
  for (int64_t i = 0; i < p.amount; ++i) {
    const RewardItem& item = p.items[i];
    const std::string n = std::to_string(i);
    t.set(Value("Item" + n), item.item);
    t.set(Value("ItemAmount" + n), item.count);
    t.set(Value("ItemMonopoly" + n), item.monopoly);
    t.set(Value("ItemTime" + n), kItemTime);
  }
  return t;
}

Value packs() {
  Table t;
  for (const Pack& p : kChuXiaoShopInfo) t.set(p.item_type, pack_record(p));
  return Table::share(std::move(t));
}

}  // namespace

void load_chuxiaoshop(ModuleBuilder& m) {
  // The tables never change: built once for the process (kept_for_process).
  auto info = std::make_shared<Value>(kept_for_process([] { return packs(); }));
  HostLink host = m.host_link();
  m.prefix("ChuXiaoShop_");
  m.object("ChuXiaoShop");

  // Amount of the host's record, as the host stored it.
  m.op("GetSetAmount", [host] {
    Value amount = host->lookup(kHostSetRecord)["Amount"];
    return amount.truthy() ? amount : Value(kNoSets);
  });
  // The pack's field; 0 when the pack or the field is absent.
  m.op("GetInfoId", [info](const Value& pack, const Value& field) {
    Value v = (*info)[pack][field];
    return v.is_nil() ? Value(0) : v;
  });
  // The pack's field; no value when absent.
  m.op("GetInfo", [info](const Value& pack, const Value& field) { return (*info)[pack][field]; });
  // Three keys, one level each, inside the pack. The packs are flat records,
  // so the first key already reaches a plain value and this answers no value.
  // A plain value has no members: indexing it answers no value.
  m.op("GetInfoNum", [info](const Value& pack, const Value& k1, const Value& k2, const Value& k3) {
    return (*info)[pack][k1][k2][k3];
  });
  m.op("Unload", [info, host] {
    *info = Value();
    host->registry().withdraw(kHostSetRecord);
  });
  m.release("ChuXiaoShop_Unload");
}

}  // namespace hall
