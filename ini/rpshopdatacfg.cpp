// The RP shop catalogue: data only. The module publishes no entry point and
// hands out the object RPShopDataCfg, whose fields the shop's screens read.
#include "frame/host.hpp"

namespace hall {

namespace {

// data: goods rows read by position; the id equals the row's index.
struct Goods {
  // A row is published as a plain list of these eight values, so the declaration order is the
  // order readers see: id at position 1, price at 5, p8 at 8. Moving or inserting a member means
  // changing data_rows as well.
  std::int64_t id, kind, item, count, price, limit, p7, p8;
};
// Row n has id n, and kGoodInfo and kGoodDesc follow the same order with 14 entries each. The
// compiler does not tie the three together, so a good added here needs an entry at the same place
// in both.
constexpr Goods kGoods[] = {
    {1, 1, 62694, 1, 6000, 30, 1, 1},
    {2, 1, 62691, 1, 30000, 5, 1, 1},
    {3, 1, 61121, 1, 6000, 30, 1, 1},
    {4, 1, 62698, 1, 30000, 5, 1, 1},
    {5, 1, 56683, 1, 6000, 30, 1, 1},
    {6, 1, 56682, 1, 30000, 5, 1, 1},
    {7, 1, 61115, 1, 60000, 30, 1, 1},
    {8, 1, 61116, 1, 120000, 5, 1, 1},
    {9, 2, 0, 0, 1680000, 1, 1, 0},
    {10, 3, 591017, 1, 2000, 100000, 1, 1},
    {11, 4, 591018, 1, 2000, 100000, 1, 1},
    {12, 5, 591163, 1, 600, 1000, 1, 1},
    {13, 5, 591036, 1, 4800, 300, 1, 1},
    {14, 5, 591034, 1, 96000, 5, 1, 1},
};

struct Country {
  const char* code;
  const char* name_key;
};
constexpr Country kCountries[] = {
    {"us", "STR_RP_SHOP_LANG_EN"}, {"es", "STR_RP_SHOP_LANG_SP"}, {"eg", "STR_RP_SHOP_LANG_EG"},
    {"th", "STR_RP_SHOP_LANG_TA"}, {"tr", "STR_RP_SHOP_LANG_TR"}, {"sa", "STR_RP_SHOP_LANG_AR"},
    {"id", "STR_RP_SHOP_LANG_ID"},
};

struct InfoField {
  const char* name;
  std::int64_t value;
};
constexpr InfoField kInfo[] = {
    {"PhoneMinNum", 10}, {"PhoneMaxNum", 15}, {"CodeMinNum", 4}, {"CodeMaxNum", 6},
    {"CheckTm", 120},    {"InterTm", 50},     {"HiswhowNum", 6}, {"HiswhowTm", 3},
};

// The carrier pages; the prize page (5) carries the icons of goods kinds 2 to 5.
struct Page {
  std::int64_t type;
  const char* big_icon;
  // A comma-separated list of codes, handed out as one string; nothing here splits it.
  const char* lan;
};
constexpr Page kCarrierPages[] = {
    {1, "ui://interface/rpshop_vodafone1", "cn,us,eg,th,tr,sa,id"},
    {1, "ui://interface/rpshop_orange1", "eg,th,tr,sa,id"},
    {1, "ui://interface/rpshop_etsalat1", "cn,us,th,tr,sa,es"},
    {1, "ui://interface/rpshop_we1", "cn,us,eg,id"},
};
constexpr std::int64_t kPrizePageType = 3;
// Indexed by goods kind minus 2: kind 2 takes the first icon, kind 5 the fourth. The order must
// follow the kinds, and the loop in pages() needs exactly these four.
constexpr const char* kPrizePageIcons[] = {"ui://interface/rpshop_xiaomiA1", "ui://interface/txkshouji_txk15pic",
                                           "ui://interface/liaotianfgui_qp12you", "ui://interface/rpshop_jinbi2"};
constexpr const char* kPrizePageLan = "cn,us,eg,th,sa";

// GoodInfo by goods id; tpy 0 means "no field" (kinds 2 to 5), num/awardId 0 likewise.
struct GoodInfo {
  std::int64_t tpy;
  const char* title;
  const char* icon;
  std::int64_t num;
  std::int64_t award_id;
  const char* lan;
};
constexpr GoodInfo kGoodInfo[] = {
    {1, "STR_RP_SHOP_TITLE1", "ui://interface/rpshop_vodafone1", 0, 0, "cn,us,eg,th,sa,id"},
    {1, "STR_RP_SHOP_TITLE2", "ui://interface/rpshop_vodafone1", 0, 0, "cn,th,tr,sa,id"},
    {2, "STR_RP_SHOP_TITLE3", "ui://interface/rpshop_orange1", 0, 0, "cn,us,eg,th,tr,sa,id"},
    {2, "STR_RP_SHOP_TITLE4", "ui://interface/rpshop_orange1", 0, 0, "cn,us,eg,th,tr,sa,es"},
    {4, "STR_RP_SHOP_TITLE5", "ui://interface/rpshop_etsalat1", 0, 0, "cn,us,eg,th,tr,sa"},
    {4, "STR_RP_SHOP_TITLE6", "ui://interface/rpshop_etsalat1", 0, 0, "cn,us,eg,th,tr,sa"},
    {8, "STR_RP_SHOP_TITLE7", "ui://interface/rpshop_we1", 0, 0, "cn,us,th,tr,id"},
    {8, "STR_RP_SHOP_TITLE8", "ui://interface/rpshop_we1", 0, 0, "cn,us,eg,th,tr,id"},
    {0, "STR_RP_SHOP_AWARD1", "ui://interface/rpshop_xiaomiA1", 1, 9501, "cn,us,eg,th,tr,sa"},
    {0, "STR_RP_SHOP_AWARD2", "ui://interface/txkshouji_txk15pic", 1, 9502, "cn,us,th,tr,sa"},
    {0, "STR_RP_SHOP_AWARD3", "ui://interface/liaotianfgui_qp12you", 1, 9503, "cn,us,eg,th,tr,sa"},
    {0, "STR_RP_SHOP_AWARD4", "ui://interface/rpshop_jinbi2", 500000, 9504, "cn,us,eg,th,tr,sa"},
    {0, "STR_RP_SHOP_AWARD5", "ui://interface/rpshop_jinbi2", 5000000, 9505, "cn,us,th,tr"},
    {0, "STR_RP_SHOP_AWARD6", "ui://interface/rpshop_jinbi1", 100000000, 9506, "cn,us,eg,th,tr,sa"},
};

// Matched to goods by position, so the repeated keys must stay: without the second
// STR_RP_SHOP_HISTORY1, good 3 would get STR_RP_SHOP_HISTORY3 and every later good would shift
// too.
constexpr const char* kGoodDesc[] = {
    "STR_RP_SHOP_HISTORY1", "STR_RP_SHOP_HISTORY1", "STR_RP_SHOP_HISTORY2", "STR_RP_SHOP_HISTORY3",
    "STR_RP_SHOP_HISTORY3", "STR_RP_SHOP_HISTORY3", "STR_RP_SHOP_HISTORY4", "STR_RP_SHOP_HISTORY4",
    "STR_RP_SHOP_AWARD1",   "STR_RP_SHOP_AWARD2",   "STR_RP_SHOP_AWARD3",   "STR_RP_SHOP_AWARD4",
    "STR_RP_SHOP_AWARD5",   "STR_RP_SHOP_AWARD6",
};

Value data_rows() {
  Table rows;
  for (const Goods& g : kGoods)
    rows.push(Value(*list_from_1({g.id, g.kind, g.item, g.count, g.price, g.limit, g.p7, g.p8})));
  return rows;
}

// Keyed by country code rather than by position, so each code may occur in only one row.
Value country_info() {
  Table t;
  for (const Country& c : kCountries) t.set(c.code, c.name_key);
  return t;
}

Value info() {
  Table t;
  for (const InfoField& f : kInfo) t.set(f.name, f.value);
  return t;
}

Value pages() {
  Table t;
  for (const Page& p : kCarrierPages) t.push(Table{{"sTpy", p.type}, {"BigIcon", p.big_icon}, {"lan", p.lan}});
  Table prize{{"sTpy", kPrizePageType}, {"lan", kPrizePageLan}};
  // Whole-number keys 2 to 5 sit beside the named fields in the same table. Key 1 stays unset,
  // since kind 1 goods are covered by the carrier pages, and this page has no BigIcon.
  for (int kind = 2; kind <= 5; ++kind) prize.set(kind, kPrizePageIcons[kind - 2]);
  t.push(std::move(prize));
  return t;
}

Value good_info() {
  Table t;
  for (const GoodInfo& g : kGoodInfo) {
    Table row{{"title", g.title}, {"Icon", g.icon}, {"lan", g.lan}};
    if (g.tpy) row.set("tpy", g.tpy);
    // award_id alone decides whether both fields appear; a num given with award_id 0 would not be
    // published. Good 9 gets num 1 and awardId 9501 but no tpy, while good 1 gets tpy 1 and
    // neither of the other two.
    if (g.award_id) {
      row.set("num", g.num);
      row.set("awardId", g.award_id);
    }
    // Each row is pushed even when optional fields are left out, which keeps the position equal to
    // the goods id.
    t.push(std::move(row));
  }
  return t;
}

Value good_desc() {
  Table t;
  for (const char* key : kGoodDesc) t.push(key);
  return t;
}

}  // namespace

// The tables are built once, at load, from the constants above. No operation or release is
// registered, so this module does not touch them afterwards.
void load_rpshopdatacfg(ModuleBuilder& m) {
  m.object("RPShopDataCfg");
  m.field("data", data_rows());
  m.field("CountryInfo", country_info());
  m.field("Info", info());
  m.field("RPShopInfo", pages());
  m.field("GoodInfo", good_info());
  m.field("GoodDesc", good_desc());
}

}  // namespace hall
