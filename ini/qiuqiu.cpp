// The qiuqiu domino table (table kind 2 of the domino tables): dealing and
// pot animation values, the picture of each hand kind, the display of each
// betting action and the side of the chat bubbles.
//
// The module object QiuQiu holds the operations under their short names,
// each also published as QiuQiu_<name>. The release drops the action
// display (its getter then answers ""); the animation values and the
// pictures stay.
#include <memory>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

struct NamedValue {
  std::string_view name;
  DataNumber value;  // whole or real as written
};
// Seconds where fractional, milliseconds where marked.
constexpr NamedValue kCardAction[] = {
    {"CardFlyDuration", 0.5},    // dealing
    {"CardFlyInterval", 0.05},   // between two dealt tiles
    {"ChipFlyDuration", 1.0},    // coin flight
    {"ChipFlyInterval", 0.05},   // between two coins
    {"HandCardRotationX", 15},   // tilt of the player's hand
    {"BetBlindTime", 500},       // the blind bet show (ms)
    // Pot settlement.
    {"PoolCreateChipTime", 1.0},
    {"PoolCardRotate", 60},
    {"PoolCardRotationX", 50},
    {"PoolCardScale", 0.3},
    {"PoolCardScaleZ", 0.5},
    {"PoolCardOffsetX", -5},
    {"PoolCardOffsetY", 20},
    {"PoolCardOffsetH", -5},
    {"PoolCardFallY", 5},
    {"PoolCardFallX", 50},
};

// Hand kinds; the regular hand has no picture.
constexpr std::int64_t POWER_REGULAR_CARD = 0;
constexpr std::int64_t POWER_QIU_QIU = 1;
constexpr std::int64_t POWER_BIG_CARDS = 2;
constexpr std::int64_t POWER_SMALL_CARDS = 3;
constexpr std::int64_t POWER_TWIN_CARDS = 4;
constexpr std::int64_t POWER_SIX_DEVIL = 5;

struct HandPicture {
  std::int64_t kind;
  std::string_view picture;
};
constexpr HandPicture kHandPictures[] = {
    {POWER_QIU_QIU, "qiuqiu_pxqiuqiu"},         {POWER_BIG_CARDS, "qiuqiu_pxbigkards"},
    {POWER_SMALL_CARDS, "qiuqiu_pxsmallcards"}, {POWER_TWIN_CARDS, "qiuqiu_pxtwincards"},
    {POWER_SIX_DEVIL, "qiuqiu_pxsixdevil"},
};

// Betting action flags shared with the Texas tables.
constexpr std::int64_t ACTION_BET = 0x01;
constexpr std::int64_t ACTION_CALL = 0x02;
constexpr std::int64_t ACTION_FOLD = 0x04;
constexpr std::int64_t ACTION_CHECK = 0x08;
constexpr std::int64_t ACTION_RAISE = 0x10;
constexpr std::int64_t ACTION_ALLIN = 0x20;

// One row per single flag; every row shows no icon and a white font. A bet
// is shown like a raise.
struct ActionDisplay {
  std::int64_t flag;
  std::string_view bg, type;
};
constexpr ActionDisplay kActions[] = {
    {ACTION_BET, "qiuqiu_raisebg", "STR_NEWEXAS_ACTION_RAISE"},
    {ACTION_CALL, "qiuqiu_callbg", "STR_NEWEXAS_ACTION_CALL"},
    {ACTION_FOLD, "qiuqiu_foldbg", "STR_NEWEXAS_ACTION_FOLD"},
    {ACTION_CHECK, "qiuqiu_checkbg", "STR_NEWEXAS_ACTION_CHECK"},
    {ACTION_RAISE, "qiuqiu_raisebg", "STR_NEWEXAS_ACTION_RAISE"},
    {ACTION_ALLIN, "qiuqiu_allinbg", "STR_NEWEXAS_ACTION_ALLIN"},
};
constexpr std::string_view kActionIcon = "";
constexpr std::int64_t kActionFontColor = 0xffffffff;  // ARGB

// The field of the flag's row; "" for a flag or field without an entry.
Value action_field(std::optional<std::int64_t> flag, std::optional<std::string_view> field) {
  if (!flag) return "";
  for (const ActionDisplay& a : kActions) {
    if (a.flag != *flag) continue;
    if (field == "ActionBg") return a.bg;
    if (field == "ActionType") return a.type;
    if (field == "ActionIcon") return kActionIcon;
    if (field == "ActionFontColor") return kActionFontColor;
    return "";
  }
  return "";
}

// Seats whose chat bubble is drawn the other way.
constexpr std::int64_t kRightSideSeats[] = {0, 3, 5, 6};

constexpr std::int64_t kMinPlayMoney = 1000;

struct QiuQiuState {
  bool dropped = false;  // set by the release: the action display is gone
};

}  // namespace

void load_qiuqiu(ModuleBuilder& m) {
  auto s = std::make_shared<QiuQiuState>();
  m.prefix("QiuQiu_");
  m.object("QiuQiu");

  m.op("GetCardAction", [](std::optional<std::string_view> name) -> Value {
    if (!name) return {};
    for (const NamedValue& v : kCardAction)
      if (v.name == *name) return v.value;
    return {};
  });
  m.op("GetDoAction", [s](std::optional<std::int64_t> flag, std::optional<std::string_view> field) -> Value {
    if (s->dropped) return "";
    return action_field(flag, field);
  });
  m.op("GetQiuQiuPower", [](std::optional<std::int64_t> kind) -> std::string_view {
    if (kind)
      for (const HandPicture& h : kHandPictures)
        if (h.kind == *kind) return h.picture;
    return "";
  });
  m.op("GetChatBg", [](std::optional<std::int64_t> seat) {
    if (seat)
      for (std::int64_t right : kRightSideSeats)
        if (right == *seat) return true;
    return false;
  });
  m.op("GetMinPlayMoney", [] { return kMinPlayMoney; });

  m.op("Unload", [s] { s->dropped = true; });
  m.release("QiuQiu_Unload");
}

}  // namespace hall
