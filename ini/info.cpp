// The client settings of screens that have no module of their own: general
// settings by title and key, chat layout, gifting, relief money and the
// top-up packs offered beside it, trade limits, the minors' play-time
// reminder, and the role-playing settings (attack permission, skill reach,
// look checks, quest files, the rebate shop and the suspicious-item glow).
// The card-hall settings of the same module are in info_cardhall.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "frame/host.hpp"
#include "ini/info_cardhall.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;
using namespace std::literals;

template <class Row, std::size_t N>
const Row* find_named(const Row (&rows)[N], optional<string_view> name) {
  if (!name) return nullptr;
  for (const Row& r : rows)
    if (r.name == *name) return &r;
  return nullptr;
}

struct Number {
  string_view name;
  int64_t value;
};

// ---------------------------------------------------------------------------
// General settings (T_Info), by title and key. A row holds a number or,
// where number is empty, a text.

struct InfoRow {
  string_view title, key;
  optional<int64_t> number;
  string_view text;
};
constexpr InfoRow kInfo[] = {
    {"GiftExchange", "Min", 4, ""},
    {"GiftExchange", "Max", 32, ""},
    {"Magic", "DefAtkDis", 6, ""},
    {"Magic", "AtkAngle", 120, ""},
    {"Magic", "MaxChgNum", 5, ""},
    {"Gift", "PlusNum", 10000, ""},
    {"Gift", "BoYiLev", 1, ""},
    {"Gift", "LessMoney", 100000, ""},
    {"Gift", "ServiceCharge", 0, ""},
    {"Gift", "ThresholdValue", 100000000, ""},
    {"Gift", "BeginTime", 2021052000, ""},
    {"Gift", "EndTime", 2023052023, ""},
    {"Gift", "SendSpace", 60000, ""},
    {"NetConnect", "AccountServerTimeOut", 10, ""},
    {"NetConnect", "GameServerTimeOut", 10, ""},
    {"NetConnect", "ConnectASTimeOut", 60, ""},
    {"ChangeName", "ItemType", 9999, ""},
    {"ChangeName", "EMoney", 6, ""},
    {"GiftContacts", "SpaceY", 5, ""},
    {"ChatUbbRule", "ChatInLobby", {}, ""},
    {"ChatUbbRule", "ChatInGame", {}, "#11,#12,,#13,"},
    {"TrohpyVideo", "x", 0, ""},
    {"TrohpyVideo", "y", 0, ""},
    {"TrohpyVideo", "w", 1334, ""},
    {"TrohpyVideo", "h", 750, ""},
    {"TrohpyVideo", "name", {}, "video/chengjiu.mp4"},
};

// The questionnaire is answered by rule, not by a row.
constexpr int64_t kQuestionNaireWebType = 106;  // the generic pages' questionnaire

const InfoRow* find_info(string_view title, string_view key) {
  for (const InfoRow& r : kInfo)
    if (r.title == title && r.key == key) return &r;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Chat and emoticon layout (Chat), read by key. The OpenIn... fields are the
// host's channel codes: 0 nearby, 1 cross-server, 2 world, 3 system,
// 4 announcement, 5 combined.

constexpr Number kChat[] = {
    {"EmotionX", 20},
    {"EmotionY", 100},
    {"MaxCount", 50},
    {"HideTime", 2000},
    {"OpenInMain", 1},
    {"OpenInTableChoose", 0},
    {"OpenInTable", 0},
    {"OpenInMMO", 0},
    {"MainOffsetX", 0},
    {"MainOffsetY", 0},
    {"ChooseOffsetX", 60},
    {"ChooseOffsetY", -15},
    {"TableOffsetX", -40},
    {"TableOffsetY", 10},
    {"MMOOffsetX", 0},
    {"MMOOffsetY", 0},
    {"EmotionLine", 4},
    {"EmotionRow", 8},
    {"EmotionSize", 32},
    {"EmotionSpaceWidth", 15},
    {"EmotionSpaceHeight", 20},
    {"EmotionRealSize", 50},
    {"TalkEmotionCount", 3},
    {"TalkEmotionShow", 24},
};

// Chat bubble controls of window 1844: the other player's from 3000, the
// player's own from 5000, one step larger past each 22 characters.
constexpr int64_t kOtherBubble = 3000;
constexpr int64_t kOwnBubble = 5000;
constexpr double kBubbleSteps[] = {22, 44, 66, 88};

// No value for a length that is not a number.
Value chat_bubble_id(optional<double> length, optional<double> side) {
  if (!length || std::isnan(*length)) return {};
  int64_t n = 0;
  for (double bound : kBubbleSteps)
    if (*length > bound) ++n;
  return (side && *side == double(kOtherBubble) ? kOtherBubble : kOwnBubble) + n;
}

// ---------------------------------------------------------------------------
// Money condition per money kind (GoldCfg).

constexpr Number kGoldCfg[] = {
    {"money", 2100},
    {"emoney", 0},
};

// ---------------------------------------------------------------------------
// Relief money (T_Repay_Info): registration kind, claim kind (0 direct,
// 1 through the community), claim number. Client copy of the server row
// kz_config 6134; the permanent kind 1 has no rows.

struct RepayRow {
  int64_t registration, claim_kind, claim_number, amount;
};
constexpr RepayRow kRepay[] = {
    {0, 0, 1, 50000},
    {0, 0, 2, 50000},
    {0, 0, 3, 50000},
    {0, 1, 1, 10000},
    {0, 1, 2, 10000},
    {0, 1, 3, 10000},
};

// 0 when the registration or claim kind has no rows; no value when only the
// claim number has none.
Value repay_amount(optional<int64_t> registration, optional<int64_t> claim_kind, optional<int64_t> number) {
  bool kind_found = false;
  for (const RepayRow& r : kRepay) {
    if (!registration || !claim_kind || r.registration != *registration || r.claim_kind != *claim_kind) continue;
    kind_found = true;
    if (number && r.claim_number == *number) return r.amount;
  }
  if (!kind_found) return 0;
  return {};
}

// ---------------------------------------------------------------------------
// Top-up packs of the relief screen (repaySales), ascending by key: the
// coins of the store's standard product of the same price. Price in US
// cents (kz_config 1601 data1); GetMoney as the game shows it.

struct RepaySale {
  int64_t key, price;
  string_view get_money, id;
};
constexpr RepaySale kRepaySales[] = {
    {5000000, 49, "5,500,000", "780501"},
    {10000000, 99, "11,000,000", "780502"},
    {52000000, 499, "55,000,000", "780503"},
    {105000000, 999, "110,000,000", "780504"},
    {210000000, 1999, "220,000,000", "780505"},
    {530000000, 4999, "550,000,000", "780506"},
    {1060000000, 9999, "1,150,000,000", "780507"},
};
static_assert(std::is_sorted(std::begin(kRepaySales), std::end(kRepaySales),
                             [](const RepaySale& a, const RepaySale& b) { return a.key < b.key; }));

// The pack of the same key as the last top-up, else the smallest above it,
// else the dearest.
const RepaySale& recommended_sale(double recharge) {
  for (const RepaySale& r : kRepaySales)
    if (double(r.key) >= recharge) return r;
  return std::end(kRepaySales)[-1];
}

// The store flags change nothing. No value for a key that names no field
// and for a recharge amount that is not a number.
Value repay_sales(optional<string_view> key, optional<double> recharge) {
  if (!key || !recharge || std::isnan(*recharge)) return {};
  const RepaySale& r = recommended_sale(*recharge);
  if (*key == "PriceShow") {
    char buf[32];
    std::snprintf(buf, sizeof buf, "$%.2f", double(r.price) / 100);
    return std::string(buf);
  }
  if (*key == "GetMoneySDKShow") {
    std::string coins(r.get_money);
    std::erase(coins, ',');
    return coins + " Silver";
  }
  if (*key == "Price") return r.price;
  if (*key == "GetMoney") return r.get_money;
  if (*key == "Id") return r.id;
  return {};
}

// ---------------------------------------------------------------------------
// Quick-play target (T_QuickPlay) and the trade limits by level.

constexpr Number kQuickPlay[] = {
    {"gametype", 2},   // the domino quick-join type
    {"quickplay", 2},  // qiuqiu within domino
};

struct TradeBand {
  int64_t from, limit;
};
constexpr TradeBand kTradeBands[] = {
    {0, 3500000},
    {12, 3000000},
    {17, 2500000},
    {22, 1500000},
    {27, 500000},
    {32, 0},
};

// The band's limit, or the first level of the next band (0 after the last).
Value trade_limit(string_view key, int64_t level) {
  if (level < kTradeBands[0].from) return {};
  std::size_t i = std::size(kTradeBands) - 1;
  while (level < kTradeBands[i].from) --i;
  if (key == "TradeLimit") return kTradeBands[i].limit;
  return i + 1 < std::size(kTradeBands) ? kTradeBands[i + 1].from : 0;
}

// ---------------------------------------------------------------------------
// A minor's play-time reminder (T_Nonage_Offline): remaining-time
// thresholds in seconds, ascending.

constexpr int64_t kNonageOffline[] = {60, 120, 180, 300, 900, 1800};
static_assert(std::is_sorted(std::begin(kNonageOffline), std::end(kNonageOffline)));

// Minutes the reminder announces; 0 beyond the last threshold and when
// either time is not a number.
int64_t nonage_tip(optional<double> online, optional<double> allowed) {
  if (!online || !allowed) return 0;
  double remaining = *allowed - *online;
  if (std::isnan(remaining)) return 0;
  for (int64_t t : kNonageOffline)
    if (remaining <= double(t)) return t / 60;
  return 0;
}

// ---------------------------------------------------------------------------
// Role-playing settings.

// Targets with ids up to this are attacked only when their life is shown.
constexpr double kCheckedTargetMax = 899999;

// False only for a checked target with the show-life flag false; a flag
// that is absent, or any other value, does not forbid.
bool can_pk(const Value& /*mode*/, optional<double> target, const Value& show_life) {
  return !(target && *target <= kCheckedTargetMax && show_life == Value(false));
}

// One less than a distance above 1, else the distance unchanged; no value
// for a distance that is not a finite number.
Value magic_atk_range(const Value& distance) {
  if (auto d = distance.whole()) return *d > 1 ? *d - 1 : *d;
  auto d = distance.number();
  if (!d || !std::isfinite(*d)) return {};
  return *d > 1 ? *d - 1 : *d;
}

constexpr int64_t kCheckedLooks[] = {5, 6, 7, 8};

// Quest files by the raw server type (MissionIni).
struct MissionRow {
  int64_t server_type;
  string_view file;
};
constexpr MissionRow kMissionIni[] = {
    {0, "ini/Questinfo.ini"},
    {16, "ini/QuestinfoPassionServer.ini"},
};

// The rebate shop (T_RebateInfo).
constexpr int64_t kCostValue = 1;   // tokens of the first refresh
constexpr int64_t kCostInc = 1;     // added for each refresh made
constexpr int64_t kCostLimit = 30;  // highest refresh cost
constexpr Number kRebateInfo[] = {
    {"costType", 3322775},
    {"npcID", 24702},
    {"cost_value", kCostValue},
    {"cost_inc", kCostInc},
    {"cost_limit", kCostLimit},
    {"refreshDelay", 2},
};

// cost_value + refreshes × cost_inc, capped at cost_limit; a count so large
// that the sum overflows is past the cap.
Value rebate_refresh_cost(optional<int64_t> refreshes) {
  if (!refreshes) return {};
  int64_t cost = 0;
  if (__builtin_mul_overflow(*refreshes, kCostInc, &cost) || __builtin_add_overflow(cost, kCostValue, &cost))
    return *refreshes > 0 ? Value(kCostLimit) : Value();
  return std::min(cost, kCostLimit);
}

// The suspicious-item glow in the bag (MpcGoodsInfo).
constexpr Number kMpcGoodsInfo[] = {
    {"ShadinessOffsetX", 45},
    {"ShadinessOffsetY", 40},
    {"ShadinessScaleX", 0},
    {"ShadinessScaleY", 0},
};

// ---------------------------------------------------------------------------

// What Info_Unload leaves: the general settings, relief amounts and packs,
// the minors' thresholds, the quick-play target, the rebate shop and the
// quest files are dropped (their getters answer their defaults); chat,
// money condition and the bag glow stay.
struct State {
  bool dropped = false;
};

}  // namespace

void load_info(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  m.prefix("Info_");
  m.object("Info");
  auto drop_card_hall = info::publish_card_hall(m);

  // General settings, chat, gifting.
  m.op("GetInfo", [s](optional<string_view> title, optional<string_view> key, const Value& def) -> Value {
    if (!title) return def;
    if (*title == "QuestionNaire") {
      if (key == "WebType") return kQuestionNaireWebType;
      if (key == "GetShow") return true;
      return ""sv;
    }
    const InfoRow* r = !s->dropped && key ? find_info(*title, *key) : nullptr;
    if (!r) return def;
    return r->number ? Value(*r->number) : Value(r->text);
  });
  m.op("GetChatInfo", [](optional<string_view> key) -> int64_t {
    const Number* r = find_named(kChat, key);
    return r ? r->value : 0;
  });
  m.op("GetPokerChatBubbleId", chat_bubble_id);
  m.op("GetPokerChatHeight", [] { return 110; });
  m.op("GetPokerChatSysHeight", [] { return 60; });
  m.op("GetEmotionWidth", [] { return 32; });
  m.op("GetGameFriendShowTime", [] { return 3000; });
  m.op("GetPokerInvitedCD", [] { return 10000; });
  m.op("GetPokerInvitedTimeOut", [] { return 0; });  // the host's own cooldown
  m.op("GetPokerFriendOnlineTipTimeOut", [] { return 5; });

  // Money, relief and the top-up packs.
  m.op("GetMoneyCondition", [](optional<string_view> kind) -> Value {
    const Number* r = find_named(kGoldCfg, kind);
    return r ? Value(r->value) : Value();
  });
  m.op("GetVlmRegisterLockMoney", [] { return 10000; });  // kz_config 140035 data1
  m.op("GetRepayClaimMoneyAmount", [s](optional<int64_t> registration, optional<int64_t> claim_kind,
                                       optional<int64_t> number) -> Value {
    return s->dropped ? Value(0) : repay_amount(registration, claim_kind, number);
  });
  m.op("GetRepayCheckMoney", [] { return 10000; });  // kz_config 6134 data1
  m.op("GetDailyRepaySucMax", [] { return 5; });
  m.op("GetRepayChooseUpper", [] { return 2; });  // claims at which the host offers both kinds
  m.op("GetWelfareModelBoYiLev", [] { return 9999; });
  Value sales = m.object_op("getRepaySales", [s](optional<string_view> key, optional<double> recharge) -> Value {
    return s->dropped ? Value() : repay_sales(key, recharge);
  });
  m.publish("Info_GetRepaySales", sales);

  // Quick-play target and trade limits; the minors' reminder.
  m.op("GetVlmSimpleData", [s](optional<string_view> key, const Value& level) -> Value {
    if (!key) return {};
    if (level.is_nil()) {
      const Number* r = s->dropped ? nullptr : find_named(kQuickPlay, key);
      return r ? Value(r->value) : Value();
    }
    auto lev = level.whole();
    if (!lev || (*key != "TradeLimit" && *key != "TradeLimitNextLev")) return {};
    return trade_limit(*key, *lev);
  });
  m.op("GetNonageOffLineTip", [s](optional<double> online, optional<double> allowed) -> int64_t {
    return s->dropped ? 0 : nonage_tip(online, allowed);
  });

  // Role-playing settings.
  m.op("CanPK", can_pk);
  m.op("GetMagicAtkRange", [](const Value&, const Value&, const Value&, const Value& distance) {
    return magic_atk_range(distance);
  });
  m.op("GetMagicTargetEffect", [] { return "TargetEffect"sv; });
  m.op("IsNeedCheckLook", [](optional<int64_t> look) {
    return look && std::find(std::begin(kCheckedLooks), std::end(kCheckedLooks), *look) != std::end(kCheckedLooks);
  });
  m.op("GetMissionIni", [s](optional<int64_t> server_type, const Value& def) -> Value {
    if (s->dropped || !server_type) return def;
    for (const MissionRow& r : kMissionIni)
      if (r.server_type == *server_type) return r.file;
    return def;
  });
  m.op("GetRebateInfo", [s](optional<string_view> key, const Value& def) -> Value {
    const Number* r = s->dropped ? nullptr : find_named(kRebateInfo, key);
    return r ? Value(r->value) : def;
  });
  m.op("GetRebateRefreshCost", [s](optional<int64_t> refreshes) {
    return s->dropped ? Value() : rebate_refresh_cost(refreshes);
  });
  m.op("GetMpcGoodsInfo", [](optional<string_view> key) -> int64_t {
    const Number* r = find_named(kMpcGoodsInfo, key);
    return r ? r->value : 0;
  });

  // Entry points stay bound after the release; dropped tables answer defaults.
  m.op("Unload", [s, drop_card_hall] {
    s->dropped = true;
    drop_card_hall();
  });
  m.release("Info_Unload");
}

}  // namespace hall
