// The main hall's store: the top-up products (premium currency and direct
// gold top-ups), the gold products and the app store's lookup address. The
// host reads a list's count and then each row's fields by index from 0.
#include <iterator>
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// A top-up product. `gold` 1 is a direct top-up whose amount is gold coins;
// `pop` (best seller) and `best` (best value) stand on the direct rows only,
// `auth` on rows 32 to 39. `realprice` is the price in cents, made from `price`.
struct TopUp {
  string_view id;
  int64_t emoney;
  string_view price;
  string_view ani;
  int64_t gold;
  optional<int64_t> pop, best, auth;
};
constexpr optional<int64_t> kNo;
// The icons of the direct rows 6 to 11 rise with their coins as the gold
// products' do; the packs of no coins (rows 12 to 21, 23 to 30) step through
// the store's usual price points.
constexpr TopUp kTopUps[] = {
    {"780200", 60, "$0.99", "vlmstore_bestvaluepic", 0, kNo, kNo, kNo},
    {"780201", 320, "$4.99", "vlmstore_bestvaluepic", 0, kNo, kNo, kNo},
    {"780202", 530, "$7.99", "", 0, kNo, kNo, kNo},
    {"780203", 1075, "$15.99", "", 0, kNo, kNo, kNo},
    {"780205", 2050, "$29.99", "vlmstore_mostpopularpic", 0, kNo, kNo, kNo},
    {"780206", 4200, "$59.99", "vlmstore_mostpopularpic", 0, kNo, kNo, kNo},
    {"780367", 1000000, "$0.10", "store_iconjinbi1", 1, 0, 0, kNo},
    {"780351", 5000000, "$0.49", "store_iconjinbi2", 1, 0, 0, kNo},
    {"780352", 10000000, "$0.99", "store_iconjinbi2", 1, 1, 0, kNo},
    {"780353", 52000000, "$4.99", "store_iconjinbi3", 1, 1, 0, kNo},
    {"780354", 105000000, "$9.99", "store_iconjinbi4", 1, 0, 0, kNo},
    {"780355", 210000000, "$19.99", "store_iconjinbi5", 1, 0, 1, kNo},
    {"780241", 0, "$1.99", "", 0, kNo, kNo, kNo},
    {"780242", 0, "$2.99", "", 0, kNo, kNo, kNo},
    {"780243", 0, "$4.99", "", 0, kNo, kNo, kNo},
    {"780244", 0, "$9.99", "", 0, kNo, kNo, kNo},
    {"780245", 0, "$19.99", "", 0, kNo, kNo, kNo},
    {"780246", 0, "$29.99", "", 0, kNo, kNo, kNo},
    {"780247", 0, "$49.99", "", 0, kNo, kNo, kNo},
    {"780248", 0, "$99.99", "", 0, kNo, kNo, kNo},
    {"780249", 0, "$149.99", "", 0, kNo, kNo, kNo},
    {"780250", 0, "$209.99", "", 0, kNo, kNo, kNo},
    {"780356", 530000000, "$49.99", "store_iconjinbi6", 1, 0, 1, kNo},
    {"780251", 0, "$0.49", "", 0, kNo, kNo, kNo},
    {"780252", 0, "$0.99", "", 0, kNo, kNo, kNo},
    {"780253", 0, "$4.99", "", 0, kNo, kNo, kNo},
    {"780254", 0, "$9.99", "", 0, kNo, kNo, kNo},
    {"780255", 0, "$19.99", "", 0, kNo, kNo, kNo},
    {"780256", 0, "$49.99", "", 0, kNo, kNo, kNo},
    {"780257", 0, "$99.99", "", 0, kNo, kNo, kNo},
    {"780258", 0, "$199.99", "", 0, kNo, kNo, kNo},
    {"780357", 1060000000, "$99.99", "store_iconjinbi6", 1, 0, 1, kNo},
    {"780351", 5000000, "$0.49", "store_iconjinbi1", 1, 0, 1, 1},
    {"780352", 10000000, "$0.99", "store_iconjinbi1", 1, 0, 1, 1},
    {"780353", 52000000, "$4.99", "store_iconjinbi1", 1, 0, 1, 1},
    {"780354", 105000000, "$9.99", "store_iconjinbi1", 1, 0, 1, 1},
    {"780355", 210000000, "$19.99", "store_iconjinbi1", 1, 0, 1, 1},
    {"780356", 530000000, "$49.99", "store_iconjinbi1", 1, 0, 1, 1},
    {"780357", 1060000000, "$99.99", "store_iconjinbi1", 1, 0, 1, 1},
    {"780358", 2200000000, "$199.99", "store_iconjinbi1", 1, 0, 1, 1},
};
constexpr int64_t kTopUpAmount = 40;
static_assert(std::size(kTopUps) == kTopUpAmount);

struct GoldProduct {
  string_view id;
  int64_t gold;
  string_view price;  // cents
  string_view ani;
};
constexpr GoldProduct kGoldProducts[] = {
    {"80368", 500000, "9", "store_iconjinbi1"},
    {"80369", 5000000, "99", "store_iconjinbi2"},
    {"80370", 30000000, "359", "store_iconjinbi3"},
    {"80371", 200000000, "3399", "store_iconjinbi4"},
    {"80372", 500000000, "5299", "store_iconjinbi5"},
    {"80373", 1000000000, "9999", "store_iconjinbi6"},
};
constexpr int64_t kGoldAmount = 6;
static_assert(std::size(kGoldProducts) == kGoldAmount);

// "https://" + the store's lookup host (the setting store.lookup_host) +
// "/lookup?id="; the caller appends the app id. "" while the host is not set.
std::string lookup_url(const Platform& p) { return https_on(p.setting(SettingId::StoreLookupHost), "/lookup?id="); }

// The price text in cents: its digits without the leading zeros ("$0.99" ->
// "99", "$15.99" -> "1599"); "0" when no digit is above zero.
std::string price_in_cents(string_view price) {
  std::string cents;
  for (char c : price)
    if (c >= '0' && c <= '9' && !(cents.empty() && c == '0')) cents.push_back(c);
  return cents.empty() ? "0" : cents;
}

Value top_up_field(const TopUp& r, string_view field) {
  if (field == "id") return r.id;
  if (field == "emoney") return r.emoney;
  if (field == "origEmoney") return 0;
  if (field == "price") return r.price;
  if (field == "realprice") return price_in_cents(r.price);
  if (field == "ani") return r.ani;
  if (field == "gold") return r.gold;
  if (field == "pop") return r.pop;
  if (field == "best") return r.best;
  if (field == "auth") return r.auth;
  return {};
}

Value gold_field(const GoldProduct& r, string_view field) {
  if (field == "id") return r.id;
  if (field == "gold") return r.gold;
  if (field == "origGold") return 0;
  if (field == "price") return r.price;
  if (field == "ani") return r.ani;
  return {};
}

struct Store {
  bool loaded = true;  // false once the release dropped the tables
};

}  // namespace

void load_vlmshop(ModuleBuilder& m) {
  auto s = std::make_shared<Store>();
  m.prefix("vlmshop_");
  m.object("vlmshop");
  m.op("GetEmoneyDataAmount", [s]() -> Value { return s->loaded ? Value(kTopUpAmount) : Value(); });
  m.op("GetEmoneyData", [s](optional<int64_t> i, optional<string_view> field) -> Value {
    if (!s->loaded || !i || !field || *i < 0 || *i >= kTopUpAmount) return {};
    return top_up_field(kTopUps[*i], *field);
  });
  m.op("GetGoldDataAmount", [s]() -> Value { return s->loaded ? Value(kGoldAmount) : Value(); });
  m.op("GetGoldData", [s](optional<int64_t> i, optional<string_view> field) -> Value {
    if (!s->loaded || !i || !field || *i < 0 || *i >= kGoldAmount) return {};
    return gold_field(kGoldProducts[*i], *field);
  });
  // The prize exchange list has no entries and no count.
  m.op("GetExchangeDataAmount", [] {});
  m.op("GetExchangeData", [] {});
  PlatformLink platform = m.platform_link();
  m.op("GetExchangeDataUrl", [s, platform]() -> Value { return s->loaded ? Value(lookup_url(*platform)) : Value(); });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("vlmshop_Unload");
}

}  // namespace hall
