// The card-hall settings of ini/info (see info_cardhall.hpp).
#include "ini/info_cardhall.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall::info {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// ---------------------------------------------------------------------------
// Quick-entry switch animation, by quick type.

struct QuickTypeAni {
  int64_t type;
  string_view ani;
};
constexpr QuickTypeAni kQuickTypeAnis[] = {
    {0, "qiehuan_tubiao3"},
    {1, "qiehuan_tubiao2"},
    {2, "qiehuan_tubiao1"},
    {3, "ccdl_qpoaishuaguang"},
};
constexpr string_view kDefaultQuickTypeAni = "ccdl_qpbysg";

string_view quick_type_ani(optional<int64_t> type) {
  if (type)
    for (const QuickTypeAni& q : kQuickTypeAnis)
      if (q.type == *type) return q.ani;
  return kDefaultQuickTypeAni;
}

// ---------------------------------------------------------------------------
// Loading screen (NewLoadingInfo), read by key.

Table new_loading_info() {
  return Table{
      {"BeginCenter", 250},
      {"BeginMove", 100},
      {"EndCenter", 250},
      {"EndMove", 100},
      {"LeftX", 0},
      {"LeftY", 0},
      {"RightX", 0},
      {"RightY", 0},
      {"ContinueEff", "newloading"},
      {"EffX", 0},
      {"EffY", 0},
      {"CenterX", -150},
      {"CenterY", -200},
      {"Music", "sound/17902.ogg"},
  };
}

// ---------------------------------------------------------------------------
// Coin-dealing effect of the Texas tables (TexasEff), per table size and
// seat; x, y, z are the effect's rotation about each axis.

struct SeatEff {
  int64_t seats, seat, x, y, z;
  string_view eff_name;
};
constexpr SeatEff kSeatEffs[] = {
    {5, 0, 0, 0, 0, "vlm_jsgxyh3"},
    {5, 1, 60, 10, 0, "vlm_jsgxyh1"},
    {5, 2, -30, 280, 0, "vlm_jsgxyh2"},
    {5, 3, -30, 185, 0, "vlm_jsgxyh2"},
    {5, 4, -10, 100, 0, "vlm_jsgxyh1"},
    {9, 0, 0, 0, 0, "vlm_jsgxyh3"},
    {9, 1, 0, 5, 0, "vlm_jsgxyh2"},
    {9, 2, 60, 10, 0, "vlm_jsgxyh1"},
    {9, 3, 30, 300, 0, "vlm_jsgxyh1"},
    {9, 4, -30, 280, 0, "vlm_jsgxyh2"},
    {9, 5, -30, 185, 0, "vlm_jsgxyh2"},
    {9, 6, 20, 170, 0, "vlm_jsgxyh1"},
    {9, 7, -10, 100, 0, "vlm_jsgxyh1"},
    {9, 8, 0, 90, 0, "vlm_jsgxyh2"},
};

// The winner-number motion beside the seat tables.
struct Motion {
  string_view key;
  int64_t value;
};
constexpr Motion kWinnerMotion[] = {
    {"WinNumMoveTime", 100},
    {"WinNumMoveDis", 1},
    {"WinNumMoveMax", 20},
    {"WinnerShowResultTime", 500},
};

Table texas_eff() {
  Table t;
  for (int64_t seats : {5, 9}) {
    Table seat_table;  // seats from 0
    for (const SeatEff& e : kSeatEffs)
      if (e.seats == seats)
        seat_table.set(e.seat, Table{{"x", e.x}, {"y", e.y}, {"z", e.z}, {"EffName", e.eff_name}});
    t.set(seats, std::move(seat_table));
  }
  for (const Motion& mo : kWinnerMotion) t.set(mo.key, mo.value);
  return t;
}

// ---------------------------------------------------------------------------
// Window settings (T_DlgInfo), by window id: 766 is the older Texas table.
// It has no bet-effect entry, so the caller's default applies to it.

Table dlg_info() {
  Table t;
  t.set(766, Table{{"BetSound", "Sound/holdem_raise.ogg"}, {"PotEffect", ""}});
  return t;
}

// The value at the end of the key path under window W, else D. The walk
// stops at the first absent key or at a key that is a table; a step onto a
// missing or false field ends it; a step onto anything but a table answers
// at once, whatever keys follow.
Value dlg_multi_info(const Value& windows, Args args) {
  const Value d = args.size() > 1 ? args[1] : Value();
  if (args.empty()) return d;
  Value at = windows[args[0]];
  if (!at.is_table()) return d;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const Value& key = args[i];
    if (key.is_nil() || key.is_table()) break;
    Value next = at[key];
    if (!next.truthy()) break;
    if (!next.is_table()) return next;
    at = std::move(next);
  }
  return d;
}

// ---------------------------------------------------------------------------
// Pager of the hall's activity entries and the entries (GameCfg), by index.

enum GameCfgFun : int64_t { GoToOmaha = 1, GoToFruit = 2, GoToSlots = 3 };

struct Pager {
  int64_t page, num_per_page, total;  // Total says 6 although three entries exist
  string_view point_res;
  int64_t n_space, move_space_standard;
};
constexpr Pager kPager = {1, 3, 6, "vlmmain_fanyebtn", 50, 50};

struct GameEntry {
  int64_t fun_id;
  string_view img_res;
  optional<string_view> fg_effect;
  int64_t is_enable;
};
constexpr GameEntry kGameEntries[] = {
    {GoToOmaha, "vlmmain_omahabtn", {}, 1},
    {GoToFruit, "vlmmain_drwfbtn", "dicecup_fjqh", 1},
    {GoToSlots, "vlmmain_slotbtn", {}, 1},
};

Value game_cfg(optional<int64_t> index, optional<string_view> key) {
  if (!index || !key) return {};
  if (*index == 0) {
    if (*key == "Page") return kPager.page;
    if (*key == "NumPerPage") return kPager.num_per_page;
    if (*key == "Total") return kPager.total;
    if (*key == "PointRes") return kPager.point_res;
    if (*key == "nSpace") return kPager.n_space;
    if (*key == "MoveSpaceStandard") return kPager.move_space_standard;
    return {};
  }
  const GameEntry* e = row_from_1(kGameEntries, index);
  if (!e) return {};
  if (*key == "funId") return e->fun_id;
  if (*key == "ImgRes") return e->img_res;
  if (*key == "FgEffect") return e->fg_effect;
  if (*key == "IsEnable") return e->is_enable;
  return {};
}

// ---------------------------------------------------------------------------
// Settings centre's account icons (CenterIcon), by index.

constexpr string_view kCenterIcons[] = {
    "vlmpukesetup_iconiphon",     // phone
    "vlmpukesetup_iconfacebook",  // Facebook
    "vlmpukesetup_icongoogle",    // Google
    "vlmpukesetup_icondelete",    // delete
};

Value setup_center_icon(optional<int64_t> index, const Value& d) {
  if (!index || *index < 0 || *index >= static_cast<int64_t>(std::size(kCenterIcons))) return d;
  return kCenterIcons[*index];
}

// ---------------------------------------------------------------------------
// Phone-binding reward page, by language id (E_LANGUAGE).

struct LanguageCode {
  int64_t language;
  string_view code;
};
constexpr LanguageCode kLanguageCodes[] = {
    {1, "ar"}, {3, "sp"}, {4, "fr"}, {5, "zh_cn"}, {7, "ta"}, {8, "ru"}, {9, "tu"}, {10, "en-id"},
};
constexpr string_view kDefaultLanguageCode = "en_us";  // English 2 and any other id

// "" while the host the flag picks is not set.
std::string bind_phone_url(const Platform& p, optional<int64_t> language, bool debug) {
  string_view code = kDefaultLanguageCode;
  if (language)
    for (const LanguageCode& l : kLanguageCodes)
      if (l.language == *language) code = l.code;
  const std::string& host = p.setting(debug ? SettingId::EventSiteTestHost : SettingId::EventSiteHost);
  if (host.empty()) return "";
  return https_on(host, kBindPhonePath) + std::string(code);
}

// ---------------------------------------------------------------------------
// Tournament and points-competition values, lucky draw, level backgrounds.

Value scattered_data(optional<string_view> key) {
  if (!key) return {};
  if (*key == "NTexasMttJackpotScale") return 1000;
  if (*key == "NeedMttDownTip") return true;
  if (*key == "NTexasMttExtraAniSection") return "[img]ui://interface/jifenstore_jifen32[/img]";
  if (*key == "GPointBoYiLevReq") return 2;
  return {};
}

constexpr int64_t kLuckDrawAmount = 100000;  // the draw's standard amount, for no key
struct LuckDrawValue {
  string_view key;
  int64_t value;
};
constexpr LuckDrawValue kLuckDraw[] = {{"hour", 23}, {"min", 50}, {"showlastidtime", 3600}};

Value luck_draw_info(const Value& key) {
  if (key.is_nil()) return kLuckDrawAmount;
  if (auto k = key.text())
    for (const LuckDrawValue& l : kLuckDraw)
      if (l.key == *k) return l.value;
  return {};
}

struct LevBand {
  double below;
  string_view picture;
};
constexpr LevBand kLevBands[] = {
    {100, "ltwf1_bydj1pic"}, {200, "ltwf1_bydj2pic"}, {400, "ltwf1_bydj3pic"}, {600, "ltwf1_bydj4pic"},
    {800, "ltwf1_bydj5pic"}, {900, "ltwf1_bydj6pic"},
};
constexpr string_view kTopLevBg = "ltwf1_bydj7pic";  // 900 and above

// No value for a level that is not a number (NaN included).
Value boyi_lev_bg(optional<double> level) {
  if (!level || *level != *level) return {};
  for (const LevBand& b : kLevBands)
    if (*level < b.below) return b.picture;
  return kTopLevBg;
}

struct State {
  Value dlg_info;  // nil once released
};

}  // namespace

std::function<void()> publish_card_hall(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  s->dlg_info = Value(dlg_info());
  const Value loading = Value(new_loading_info());
  const Value texas = Value(texas_eff());

  m.entry("Info_GetQuickTypeAni", quick_type_ani);
  m.op("GetNewLoadingInfo", [loading](const Value& key, const Value& d) -> Value {
    Value v = key.is_text() ? loading[key] : Value();
    return v.truthy() ? v : d;
  });
  m.op("GetMainIdleEffect", [] { return "tongyong_dianji"; });
  m.op("GetMainIdleTime", [] { return 5000; });
  m.op("GetAchievnetFitstEff", [] { return "activity_yindao"; });
  m.op("GetTextGuidClickFitstEff", [] { return "dzpk_xsjcgq"; });
  m.op("GetTexasEffInfo", [texas](const Value& seats, const Value& seat) -> Value {
    Value table = texas[seats];
    Value row = table.is_table() ? table[seat] : Value();
    return row.truthy() ? row : Value(0);
  });
  m.op("GetTexasInfo", [texas](const Value& key) -> Value {
    Value v = texas[key];
    return v.truthy() ? v : Value(0);
  });
  m.op("GetDlgMultiInfo", [s](Args args) { return dlg_multi_info(s->dlg_info, args); });
  m.op("GetGameCfg", game_cfg);
  m.op("GetSetupCenterIcon", setup_center_icon);
  // The settings centre's outside page is the setting settings_centre.address.
  PlatformLink platform = m.platform_link();
  m.op("GetSetupWeb", [platform] { return platform->setting(SettingId::SettingsCentreAddress); });
  m.op("GetBindPhoneUrl", [platform](optional<int64_t> language, bool debug) {
    return bind_phone_url(*platform, language, debug);
  });
  m.op("GetScatteredData", scattered_data);
  m.op("NeedGlobalPointSettle", [](optional<int64_t> game) { return game && *game >= 1 && *game <= 5; });
  m.op("GetLuckDrawInfo", luck_draw_info);
  m.op("GetFriendRoomBoYiLev", [] { return 13; });
  m.op("GetBoYiLevBg", boyi_lev_bg);
  m.op("GetDuZhuChallangeEnterMoneyTxt", [] { return 55000; });

  return [s] { s->dlg_info = Value(); };
}

}  // namespace hall::info
