// The battle pass of the role-playing game (the "Superhero Token"): its two
// paid privilege tiers, the points shop and the privilege shop with their NPC
// and shop ids per raw server type and the hot and new marks of their goods,
// and the award item of each rank from 1 to 10.
//
// The game server keeps the pass, the points and the goods; the prices and
// stock of the points shop come from the host's exchange-shop goods data.
// The host passes the raw ServerType to the shop lookups, compared for
// equality: a type without a key (3, 16, ...) answers the getter's default.
//
// One module object BattlePass holds the seven getters under their short
// names, each also published as BattlePass_<name>. The module has no release
// operation: BattlePass_Unload is published with nothing bound and the
// object's Unload holds nothing.
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::string_view;

// ------------------------------------------------------------ privilege tiers

// VIPInfo: a list from 0 with Count. Emoney is the tier's full price in the
// premium currency; a lower tier the player already holds is not deducted in
// it.
struct Tier {
  string_view describe;  // "\n" breaks the line, the blanks after it indent
  string_view img_title;
  int64_t emoney;
  string_view effect;
  string_view opened_icon_effect;    // VipOpenedIconEffect
  string_view can_open_icon_effect;  // RewardCanOpenIconEffect
};
constexpr Tier kTiers[] = {
    {"1. Upgrade the Superhero Token reward to\n  get an extra reward worth up to 3600 VPs.\n"
     "2. Complete the quest quickly and easily.",
     "AnnWelfare_Pleased2Pic", 99, "ZNFL_Pleased2", "ZLKT_zhong", "TQWKQ_zhong"},
    {"1. All privileges of the Medium Superhero\n    Token are contained.\n"
     "2. Upgrade the Superhero Token reward to\n  get an extra reward worth up to 6400 VPs.\n"
     "3. You can pay to get more points.",
     "AnnWelfare_Pleased3Pic", 999, "ZNFL_Pleased3", "ZLKT_gao", "TQWKQ_gao"},
};
// The same for both tiers.
constexpr int64_t kTierMoney = 0;
constexpr int64_t kTierItemType = 0;
constexpr string_view kTierScoreTitle = "";
constexpr string_view kTierCanOpenEffect = "yikaitong";  // VipCanOpenEffect

// ----------------------------------------------------------------- shop ids

// The two NPC and shop-id maps of the shops, by raw server type.
struct ShopIds {
  int64_t server_type;
  int64_t points_npc;   // ShopInfo.NpcID
  int64_t points_shop;  // ShopInfo.ShopID
  int64_t emoney_npc;   // ShopEMoneyInfo.NpcID
};
constexpr ShopIds kShopIds[] = {
    {0, 23923, 108, 23924},  {4, 23923, 108, 23924},  {8, 23923, 108, 23924},
    {20, 23959, 109, 23960}, {28, 23959, 109, 23960},
};

// ---------------------------------------------------------------- points shop

constexpr int64_t kEnoughColor = 0xff00ff00;    // price text when the points suffice (both shops)
constexpr int64_t kNoEnoughColor = 0xffdc143c;  // when they do not

// Marks of the goods, keyed "<item type>_<raw server type>". The same twelve
// goods are marked for every server type of the shop; New is 0 throughout.
struct Mark {
  int64_t item_type;
  int64_t hot;
};
constexpr Mark kPointsGoods[] = {
    {4060001, 1}, {3311759, 0}, {3321052, 0}, {3321051, 0}, {3321044, 0}, {3321046, 0},
    {3321077, 0}, {3003124, 0}, {3315503, 0}, {3321098, 0}, {3321107, 0}, {3321108, 0},
};
constexpr int64_t kPointsGoodsNew = 0;
constexpr int64_t kPointsGoodsTypes[] = {0, 4, 8, 20, 28};

// ------------------------------------------------------------- privilege shop

// Rows from 0 in blocks of fourteen, one block per server type in this order;
// every block holds the same goods. Every row has Describe "", Hot 1, New 0.
constexpr int64_t kEMoneyBlockTypes[] = {0, 4, 28, 8, 20};
constexpr int64_t kEMoneyGoods[] = {3312223, 3312224, 3320993, 3320904, 3320905, 3312236, 3312222,
                                    3312220, 3312219, 3312232, 3312231, 3315760, 3330063, 3330064};
constexpr string_view kEMoneyDescribe = "";
constexpr int64_t kEMoneyHot = 1;
constexpr int64_t kEMoneyNew = 0;

// ---------------------------------------------------------------- rank awards

// RankAward: the item type of ranks 1 to 10.
constexpr int64_t kRankAwards[] = {3327403, 3327404, 3327405, 3327406, 3327406,
                                   3327406, 3327406, 3327406, 3327406, 3327406};

// ------------------------------------------------------------------- tables

struct Tables {
  Value vip;          // VIPInfo
  Value shop;         // ShopInfo
  Value shop_emoney;  // ShopEMoneyInfo
  Value rank;         // RankAward
};

Value tier_record(const Tier& t) {
  return Table{{"Describe", t.describe},
               {"ImgTitle", t.img_title},
               {"Emoney", t.emoney},
               {"Money", kTierMoney},
               {"ItemType", kTierItemType},
               {"ScoreTitle", kTierScoreTitle},
               {"Effect", t.effect},
               {"VipCanOpenEffect", kTierCanOpenEffect},
               {"VipOpenedIconEffect", t.opened_icon_effect},
               {"RewardCanOpenIconEffect", t.can_open_icon_effect}};
}

std::string goods_key(int64_t item_type, int64_t server_type) {
  return std::to_string(item_type) + '_' + std::to_string(server_type);
}

Tables build() {
  Tables t;
  Table vip;
  for (const Tier& tier : kTiers) vip.set(static_cast<int64_t>(vip.size()), tier_record(tier));
  vip.set("Count", static_cast<int64_t>(std::size(kTiers)));
  t.vip = Value(std::move(vip));

  Table npc, shop_id, emoney_npc;
  for (const ShopIds& s : kShopIds) {
    npc.set(s.server_type, s.points_npc);
    shop_id.set(s.server_type, s.points_shop);
    emoney_npc.set(s.server_type, s.emoney_npc);
  }

  Table shop;
  shop.set("NpcID", std::move(npc));
  shop.set("ShopID", std::move(shop_id));
  shop.set("EnoughColor", kEnoughColor);
  shop.set("NoEnoughColor", kNoEnoughColor);
  for (int64_t type : kPointsGoodsTypes)
    for (const Mark& g : kPointsGoods)
      shop.set(Value(goods_key(g.item_type, type)), Table{{"Hot", g.hot}, {"New", kPointsGoodsNew}});
  t.shop = Value(std::move(shop));

  Table emoney;
  emoney.set("NpcID", std::move(emoney_npc));
  int64_t row = 0;
  for (int64_t type : kEMoneyBlockTypes)
    for (int64_t item : kEMoneyGoods)
      emoney.set(row++, Table{{"ServerType", type},
                              {"Describe", kEMoneyDescribe},
                              {"ItemType", item},
                              {"Hot", kEMoneyHot},
                              {"New", kEMoneyNew}});
  emoney.set("Count", row);
  t.shop_emoney = Value(std::move(emoney));

  Table rank;
  for (int64_t item : kRankAwards) rank.push(item);
  t.rank = Value(std::move(rank));
  return t;
}

// ------------------------------------------------------------------ getters

Value or_else(Value v, Value def) { return v.is_nil() ? std::move(def) : v; }

// The tier's field; a field that no tier has answers 0 for the two numeric
// names the screens ask (Price, Score) and "" for any other.
Value vip_info(const Tables& t, const Value& tier, const Value& field) {
  const auto f = field.text();
  return or_else(t.vip[tier][field], f == "Price" || f == "Score" ? Value(0) : Value(""));
}

}  // namespace

void load_battlepass(ModuleBuilder& m) {
  // The tables never change: built once for the process (kept_for_process).
  auto t = kept_for_process([] { return std::make_shared<const Tables>(build()); });
  m.prefix("BattlePass_");
  m.object("BattlePass");

  m.op("GetRankAward", [t](const Value& rank, const Value& dflt) { return or_else(t->rank[rank], dflt); });
  m.op("GetVIPInfo", [t](const Value& tier, const Value& field) { return vip_info(*t, tier, field); });
  m.op("GetVIPInfoCount", [t](const Value& key) { return or_else(t->vip[key], 0); });
  // First key NpcID or ShopID with a raw server type, or a goods key with Hot or New.
  m.op("GetShopInfo", [t](const Value& key, const Value& sub) { return or_else(t->shop[key][sub], 0); });
  m.op("GetShopSingleInfo", [t](const Value& key) { return or_else(t->shop[key], 0); });
  // A row index with its field, or NpcID with a raw server type.
  m.op("GetShopEMoneyInfo", [t](const Value& key, const Value& field) {
    return or_else(t->shop_emoney[key][field], field.text() == "Describe" ? Value("") : Value(0));
  });
  m.op("GetShopEMoneySingleInfo", [t](const Value& key) { return or_else(t->shop_emoney[key], 0); });

  m.unbound("BattlePass_Unload");
}

}  // namespace hall
