// The sealed treasure palace: the settings of the palace screen, where the
// player breaks the seal over a treasure with one to five breaking charms at
// a time. Palaces 1 to 22 have one floor, 23 to 32 sixteen floors, and the
// whole-server palaces 33 to 39 turn a use of charms into a chance of a
// lucky strike, with a ranking. This module answers the charms' names,
// effects, cursors and prices, the success percentages, the reward previews
// and lucky-strike prize pages, the floors, how each treasure is presented,
// the backgrounds, message limits and timings; the host runs the palace.
//
// Every operation is published as SealedT_<name> and held by the object
// SealedT; the percentages also stand under the plain name
// tSealTreasure_Lucky. SealedT_Unload drops only the lucky-strike prize
// pages (their getter then answers no value); everything else stays.
//
// Texts that are not ASCII are in the GBK code page.
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "ini/item_list_page.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// The charm count 1 to 5 used at once, or nothing.
optional<int64_t> charm_count(optional<int64_t> n) {
  if (n && *n >= 1 && *n <= 5) return n;
  return std::nullopt;
}

// "<stem><count><tail>" for a count of 1 to 5, no value otherwise.
Value per_count(optional<int64_t> n, string_view stem, string_view tail = "") {
  auto c = charm_count(n);
  if (!c) return {};
  return std::string(stem) + std::to_string(*c) + std::string(tail);
}

// ------------------------------------------------------------------ charms

// Each charm's name; its button for n charms reads "<n>个<name>" (GBK).
struct Charm {
  int64_t item_type;
  string_view name;
  int64_t price;
};
constexpr Charm kCharms[] = {
    {3327534, "\xc6\xc6\xbd\xfb\xb7\xfb", 1},  // 破禁符
    {3327535, "\xc6\xc6\xb7\xe2\xb7\xfb", 1},  // 破封符
    {3327536, "\xc6\xc6\xbd\xe2\xb7\xfb", 5},  // 破解符
};
constexpr string_view kCountWord = "\xb8\xf6";                         // 个
constexpr string_view kFallbackName = "\xc6\xc6\xbd\xfb\xb7\xfb";     // 破禁符
constexpr int64_t kOtherItemPrice = 10000;

const Charm* find_charm(optional<int64_t> item_type) {
  if (item_type)
    for (const Charm& c : kCharms)
      if (c.item_type == *item_type) return &c;
  return nullptr;
}

Value charm_button_name(optional<int64_t> n, optional<int64_t> item_type) {
  const Charm* c = find_charm(item_type);
  auto count = charm_count(n);
  if (!c || !count) return kFallbackName;
  return std::to_string(*count) + std::string(kCountWord) + std::string(c->name);
}

// --------------------------------------------------------- success odds

// Percentages by palace for 1 to 5 charms, as decimal texts: the chance of
// breaking the seal in palaces 1 to 32, of a lucky strike in 33 to 39. The
// single-floor and whole-server palaces rise by the one-charm percentage per
// charm; a multi-floor palace's five charms give its top percentage and
// fewer give 16.5, 35, 56 and 78 per cent of it, cut to hundredths.
struct Odds {
  int64_t palace;
  string_view percent[5];
};
constexpr Odds kLucky[] = {
    {1, {"5", "10", "15", "20", "25"}},
    {2, {"0.5", "1", "1.5", "2", "2.5"}},
    {3, {"0.5", "1", "1.5", "2", "2.5"}},
    {4, {"0.05", "0.1", "0.15", "0.2", "0.25"}},
    {5, {"1", "2", "3", "4", "5"}},
    {6, {"0.1", "0.2", "0.3", "0.4", "0.5"}},
    {7, {"3.33", "6.66", "9.99", "13.32", "16.65"}},
    {8, {"0.33", "0.66", "0.99", "1.32", "1.65"}},
    {9, {"0.17", "0.34", "0.51", "0.68", "0.85"}},
    {10, {"0.07", "0.14", "0.21", "0.28", "0.35"}},
    {11, {"0.03", "0.06", "0.09", "0.12", "0.15"}},
    {12, {"3.33", "6.66", "9.99", "13.32", "16.65"}},
    {13, {"1", "2", "3", "4", "5"}},
    {14, {"0.33", "0.66", "0.99", "1.32", "1.65"}},
    {15, {"0.11", "0.22", "0.33", "0.44", "0.55"}},
    {16, {"0.04", "0.08", "0.12", "0.16", "0.2"}},
    {17, {"0.01", "0.02", "0.03", "0.04", "0.05"}},
    {18, {"2", "4", "6", "8", "10"}},
    {19, {"0.67", "1.34", "2.01", "2.68", "3.35"}},
    {20, {"0.2", "0.4", "0.6", "0.8", "1"}},
    {21, {"0.07", "0.14", "0.21", "0.28", "0.35"}},
    {22, {"0.02", "0.04", "0.06", "0.08", "0.1"}},
    {23, {"6.6", "14", "22.4", "31.2", "40"}},
    {24, {"6.6", "14", "22.4", "31.2", "40"}},
    {25, {"5.19", "11.02", "17.64", "24.57", "31.5"}},
    {26, {"2.47", "5.25", "8.4", "11.7", "15"}},
    {27, {"1.32", "2.8", "4.48", "6.24", "8"}},
    {28, {"0.82", "1.75", "2.8", "3.9", "5"}},
    {29, {"0.41", "0.87", "1.4", "1.95", "2.5"}},
    {30, {"0.24", "0.52", "0.84", "1.17", "1.5"}},
    {31, {"0.16", "0.35", "0.56", "0.78", "1"}},
    {32, {"0.08", "0.17", "0.28", "0.39", "0.5"}},
    {33, {"10", "20", "30", "40", "50"}},
    {34, {"5", "10", "15", "20", "25"}},
    {35, {"3", "6", "9", "12", "15"}},
    {36, {"2", "4", "6", "8", "10"}},
    {37, {"1", "2", "3", "4", "5"}},
    {38, {"0.5", "1", "1.5", "2", "2.5"}},
    {39, {"0.2", "0.4", "0.6", "0.8", "1"}},
};

// tSealTreasure_Lucky: palace id to a list from 1 of its five percentages.
TablePtr build_lucky() {
  Table t;
  for (const Odds& o : kLucky)
    t.set(o.palace, list_from_1({o.percent[0], o.percent[1], o.percent[2], o.percent[3], o.percent[4]}));
  return Table::share(std::move(t));
}

// ------------------------------------------------------------------ floors

constexpr int64_t kFirstMultiFloor = 23, kLastMultiFloor = 32;
constexpr int64_t kMultiFloors = 16, kOtherFloors = 18;

bool multi_floor(int64_t palace) { return palace >= kFirstMultiFloor && palace <= kLastMultiFloor; }

// ---------------------------------------------------------- prize pages

struct Prize {
  int64_t item_type;
  int64_t gift;  // the Monopoly flag
};

// The single-floor palaces' preview, every item with Overlay 1.
constexpr Prize kSingleFloorPage1[] = {
    {720027, 1},  {3302769, 0}, {1088000, 1}, {720028, 0},  {3009001, 0},
    {3009002, 1}, {3003126, 1}, {3003149, 0}, {3003150, 1}, {3003151, 1},
    {3003152, 0}, {730001, 1},  {730002, 1},  {730003, 0},  {730004, 1},
};
constexpr Prize kSingleFloorPage2[] = {
    {730005, 1}, {730006, 0}, {3009100, 0}, {3009101, 0}, {3009102, 0}, {3009103, 0}, {3009104, 0},
};

// The multi-floor palaces' preview: one weapon spirit per floor, 4200000 +
// floor, not a gift, Overlay 1, floors 1 to 10 on page 1 and 11 to 16 on
// page 2, each captioned "第<floor>层奖励：" (GBK).
constexpr int64_t kFloorPrizeBase = 4200000;
constexpr int64_t kFloorsOnPage1 = 10;
constexpr string_view kNumerals[] = {  // 一 to 十
    "\xd2\xbb", "\xb6\xfe", "\xc8\xfd", "\xcb\xc4", "\xce\xe5",
    "\xc1\xf9", "\xc6\xdf", "\xb0\xcb", "\xbe\xc5", "\xca\xae",
};
constexpr string_view kCaptionHead = "\xb5\xda";                       // 第
constexpr string_view kCaptionTail = "\xb2\xe3\xbd\xb1\xc0\xf8\xa3\xba";  // 层奖励：

// The Chinese numeral of 1 to 19: 十一 is ten followed by one.
std::string numeral(int64_t n) {
  if (n <= 10) return std::string(kNumerals[n - 1]);
  return std::string(kNumerals[9]) + std::string(kNumerals[n - 11]);
}

std::string floor_caption(int64_t floor) {
  return std::string(kCaptionHead) + numeral(floor) + std::string(kCaptionTail);
}

// The whole-server palaces' single page of lucky-strike prizes, Overlay 1.
constexpr Prize kLuckPrizes[] = {
    {720028, 1}, {3009003, 0}, {3003152, 1}, {730007, 0}, {730008, 0}, {730009, 1}, {3009104, 1},
};
constexpr int64_t kFirstWholeServer = 33, kLastWholeServer = 39;

ItemListPage prize_page(string_view caption, int64_t up, int64_t down, std::span<const Prize> prizes) {
  ItemListPage page(caption);
  page.button("PageUp", up).button("PageDown", down);
  for (const Prize& p : prizes) page.item({{"Item", p.item_type}, {"Monopoly", p.gift}, {"Overlay", 1}});
  return page;
}

Value single_floor_preview() {
  return list_from_1({prize_page("1", 1, 2, kSingleFloorPage1).share(), prize_page("2", 1, 2, kSingleFloorPage2).share()});
}

Value multi_floor_preview() {
  ItemListPage first("1"), second("2");
  first.button("PageUp", 1).button("PageDown", 2);
  second.button("PageUp", 1).button("PageDown", 2);
  for (int64_t floor = 1; floor <= kMultiFloors; ++floor)
    (floor <= kFloorsOnPage1 ? first : second)
        .item({{"Item", kFloorPrizeBase + floor}, {"Monopoly", 0}, {"Overlay", 1}, {"Desc", floor_caption(floor)}});
  return list_from_1({first.share(), second.share()});
}

// --------------------------------------------------------- presentation

// How a treasure is shown: 0 a 2D picture, 1 a human model wearing the
// garment, 2 a mount garment on a horse model alone, 3 a weapon as a 3D
// effect. Every treasure of the pages above is a 2D picture, as is any item
// without an entry, so the map holds no other value.
constexpr int64_t kPicture = 0;

// Per-treasure presentation overrides (mount angles and action, 2D
// animation file, weapon effect). Every treasure of the pages is a 2D item
// picture drawn from the item icon file, and none is a mount or a weapon,
// so no treasure carries an override and each lookup answers its fallback.
constexpr int64_t kMountRotateZ = -60;
constexpr int64_t kMountRotateX = 0;
constexpr int64_t kMountActionType = 401;
constexpr string_view kPictureAniFile = "ani/ItemMinIcon.Ani";
constexpr string_view kWeaponEffect = "fp_Fan";
constexpr string_view kSealBG = "Digong_BG";

// Palace backgrounds by palace id: the art holds one palace background, the
// fallback, so the map has no rows and every palace shows it.
string_view seal_background(optional<int64_t>) { return kSealBG; }

// The damage of a strike is shown by one of this many text variants per band
// (the host's STR_SEALED_TREASURE_DAMAGE_<band>_<variant> keys).
constexpr int64_t kDamageVariants = 2;

// The pages that never change: built once for the process.
struct Shipped {
  TablePtr lucky = build_lucky();
  Value single_floor = single_floor_preview();
  Value multi_floor = multi_floor_preview();
  Value luck = list_from_1({prize_page("1", 0, 0, kLuckPrizes).share()});
};
const Shipped& shipped() {
  return kept_for_process([] { return Shipped(); });
}

struct Pages {
  const Value& single_floor = shipped().single_floor;
  const Value& multi_floor = shipped().multi_floor;
  Value luck = shipped().luck;  // dropped by the release
};

}  // namespace

void load_sealedt(ModuleBuilder& m) {
  const TablePtr lucky = shipped().lucky;
  auto pages = std::make_shared<Pages>();
  m.prefix("SealedT_");
  m.object("SealedT");

  // Charms.
  m.op("GetSeaBreakItemSetName", charm_button_name);
  m.op("GetSeaBreakItemSetEffect", [](optional<int64_t> n, const Value&) { return per_count(n, "Digong_fyb"); });
  m.op("GetSeaBreakEffect", [](optional<int64_t> n) { return per_count(n, "Hit"); });
  m.op("GetSealCursorName", [](optional<int64_t> n) { return per_count(n, "Data/Cursor/digong", ".ani"); });
  m.op("GetBreakItemPrice", [](optional<int64_t> item_type) {
    const Charm* c = find_charm(item_type);
    return c ? c->price : kOtherItemPrice;
  });
  // Every charm has the same odds in a palace: the charm is not read.
  m.op("GetBreakItemPro", [lucky](const Value&, const Value& n, const Value& palace) -> Value {
    Value percent = lucky->get(palace)[n];
    return percent.is_text() ? percent : Value("0");
  });

  // Floors and prize pages.
  m.op("GetSealFloorMax", [](optional<int64_t> palace) {
    return palace && multi_floor(*palace) ? kMultiFloors : kOtherFloors;
  });
  m.op("GetSealPreview", [pages](const Value& page, const Value& field, optional<int64_t> palace) -> Value {
    if (!palace) return {};
    if (*palace >= 1 && *palace < kFirstMultiFloor) return page_field(pages->single_floor, page, field);
    if (multi_floor(*palace)) return page_field(pages->multi_floor, page, field);
    return {};
  });
  m.op("GetSealLuck", [pages](const Value& page, const Value& field, optional<int64_t> palace) -> Value {
    if (!palace || *palace < kFirstWholeServer || *palace > kLastWholeServer) return {};
    return page_field(pages->luck, page, field);
  });

  // Presentation of a treasure.
  m.op("GetSealTreasureType", [](const Value&) { return kPicture; });
  m.op("GetSealMountRotateZ", [](const Value&) { return kMountRotateZ; });
  m.op("GetSealMountRotateX", [](const Value&) { return kMountRotateX; });
  m.op("GetSealMountActionType", [](const Value&) { return kMountActionType; });
  // The section is the caller's own ("Item%u"), handed back as passed.
  m.op("GetSeal2DPicTreasureAniSection", [](const Value&, const Value& fallback) { return fallback; });
  m.op("GetSeal2DPicTreasureAniFile", [](const Value&, const Value&) { return kPictureAniFile; });
  m.op("GetSealWeaponEffect", [](const Value&) { return kWeaponEffect; });
  m.op("GetSealBG", [](optional<int64_t> palace, const Value&, const Value&) { return seal_background(palace); });
  m.op("GetSealUpEfect", [](const Value&, const Value&) { return "DiTaiUP"; });

  // Messages, ranking, damage texts and the treasure tip. The caller's
  // defaults are not read.
  m.op("GetSealMsgMax", [](const Value&) { return 5; });      // break messages kept and shown, kinds 1 and 2
  m.op("GetSealLuckMsgMax", [](const Value&) { return 6; });  // lucky-strike messages, kind 3
  m.op("GetSealRankUpdateInterval", [] { return 30000; });    // ms between two ranking queries
  m.op("GetSealDamageRandom", [] { return kDamageVariants; });
  m.op("GetSealTreasureTipOffsetX", [] { return 700; });
  m.op("GetSealTreasureTipOffsetY", [] { return 139; });

  // The rules panel: its entries and their control ids are the host's
  // window layout and not known here, so the panel counts no entry and an
  // entry has no control.
  m.op("GetSealRuleCount", [] { return 0; });
  m.op("GetSealRuleCtrlId", [](const Value&) { return Value(); });
  m.op("GetSealRuleBgCtrlId", [](const Value&) { return Value(); });

  m.op("Unload", [pages] { pages->luck = Value(); });
  m.release("SealedT_Unload");

  m.publish("tSealTreasure_Lucky", lucky);
}

}  // namespace hall
