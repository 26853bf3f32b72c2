// The auction house's marks per goods class: the cross-server and
// free-service tags, the collector's-edition animation, the classes whose
// buy-back offers the host asks the game server for, the item type standing
// for a class, and the settings of automatic trading.
//
// A class is an id of the host's auction class list: the main classes 15, 17
// and 20, the artifact sub-classes 15000 to 15040 and the weapon-spirit
// sub-classes 17000 to 17170 in steps of 10, and 20000 and 20010.
//
// The module object Auction holds every operation but GetAutoTradeInfo under
// its short name, each also published as Auction_<name>; the auto-trade
// settings are published as Auction_GetAutoTradeInfo alone. Release drops the
// tag, collector's, buy-back and class-to-item tables; the auto-trade
// settings stay and keep answering.
#include "ini/auction.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "frame/host.hpp"
#include "frame/record.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// ------------------------------------------------------------------ classes

// A run of sub-classes in steps of 10, class k standing for item first_item + k.
struct ClassRun {
  int64_t first_class;
  int64_t count;
  int64_t first_item;

  constexpr int64_t class_at(int64_t k) const { return first_class + 10 * k; }
  // k of a class of the run; nothing for any other class.
  constexpr optional<int64_t> index_of(int64_t cls) const {
    if (cls < first_class) return std::nullopt;
    const int64_t off = cls - first_class;
    if (off % 10 != 0 || off / 10 >= count) return std::nullopt;
    return off / 10;
  }
};
constexpr ClassRun kArtifacts{15000, 5, 4100001};       // 15000..15040: artifacts 4100001..4100005
constexpr ClassRun kWeaponSpirits{17000, 18, 4200001};  // 17000..17170: weapon spirits 4200001..4200018

// CrossIcon: the switch, shipped on, and the tagged classes: the three main
// classes and every artifact and weapon-spirit sub-class.
constexpr int64_t kShowEnable = 1;
constexpr int64_t kTaggedMain[] = {15, 17, 20};
constexpr auto kCrossTagged = [] {
  std::array<int64_t, std::size(kTaggedMain) + kArtifacts.count + kWeaponSpirits.count> out{};
  std::size_t i = 0;
  for (int64_t c : kTaggedMain) out[i++] = c;
  for (int64_t k = 0; k < kArtifacts.count; ++k) out[i++] = kArtifacts.class_at(k);
  for (int64_t k = 0; k < kWeaponSpirits.count; ++k) out[i++] = kWeaponSpirits.class_at(k);
  return out;
}();
constexpr auction::CrossIconTable kCrossIcon{kShowEnable, kCrossTagged};

// FreeIcon: the one class with an entry and its value.
constexpr int64_t kFreeIconClass = 17;
constexpr int64_t kFreeIconValue = 0;

// Collect: the ids whose goods show the collector's-edition animation.
constexpr string_view kCollectAni = "GlobalAuction_WZdc";  // AniSection
constexpr int64_t kCollectIds[] = {17000, 17010, 17020, 17030};

// IsQueryMinPrice holds every weapon-spirit sub-class.

// ClassToItemType beyond the two runs.
struct ClassItem {
  int64_t cls;
  int64_t item;
};
constexpr ClassItem kClassItems[] = {{20000, 3322775}, {20010, 3313541}};

// ------------------------------------------------------------- auto trading

constexpr Field kAutoTrade[] = {
    {"MeteCondition", int64_t{2}},                        // reincarnations automatic trading requires
    {"MaxItemNum", int64_t{10}},                          // most goods in automatic trading
    {"SelectDlgTitleImgSell", "GlobalAuction_wztjmmdj"},  // goods-choice window title when selling
    {"SelectDlgTitleImgBuy", "GlobalAuction_WZxzjswp"},   // and when buying
    {"EMoneyLessColor", int64_t{0xffff0000}},             // ArgbColor of premium currency not enough
    {"AutoBuyCheckInterval", int64_t{5000}},              // buy-order expiry check, in the host's timer unit
};

// ------------------------------------------------------------------ getters

bool contains(std::span<const int64_t> ids, optional<int64_t> id) {
  return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
}

optional<int64_t> item_of_class(optional<int64_t> cls) {
  if (!cls) return std::nullopt;
  if (auto k = kArtifacts.index_of(*cls)) return kArtifacts.first_item + *k;
  if (auto k = kWeaponSpirits.index_of(*cls)) return kWeaponSpirits.first_item + *k;
  for (const ClassItem& c : kClassItems)
    if (c.cls == *cls) return c.item;
  return std::nullopt;
}

Value auto_trade(optional<string_view> name) {
  return field_of(kAutoTrade, name);
}

struct State {
  bool released = false;  // tag, collector's, buy-back and class-to-item tables dropped

  // With the table dropped there is no switch either: no class shows a tag.
  auction::CrossIconTable cross_icon() const { return released ? auction::CrossIconTable{0, {}} : kCrossIcon; }
};

}  // namespace

void load_auction(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  m.prefix("Auction_");
  m.object("Auction");

  m.op("GetClassToItemType",
       [s](optional<int64_t> cls) -> Value { return s->released ? Value() : Value(item_of_class(cls)); });
  m.op("GetIsQueryMinPrice", [s](optional<int64_t> cls) -> Value {
    if (s->released || !cls || !kWeaponSpirits.index_of(*cls)) return {};
    return true;
  });
  m.op("IsNosuchItem", [s](optional<int64_t> cls) { return Value(s->cross_icon().entry(cls)); });
  m.op("IsShowCrossIcon", [s](optional<int64_t> cls) { return Value(s->cross_icon().shown(cls)); });
  m.op("IsShowFreeIcon", [s](optional<int64_t> cls) -> Value {
    if (s->released || cls != kFreeIconClass) return {};
    return kFreeIconValue;
  });
  m.op("GetCollectAni",
       [s](optional<int64_t> id) -> Value { return !s->released && contains(kCollectIds, id) ? kCollectAni : ""; });
  m.entry("Auction_GetAutoTradeInfo", auto_trade);
  m.op("Unload", [s] { s->released = true; });
  m.release("Auction_Unload");
}

}  // namespace hall
