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
#include "ini/action_display.hpp"
#include "frame/record.hpp"

namespace hall {

namespace {

using namespace action_display;

// Seconds where fractional, milliseconds where marked.
constexpr Field kCardAction[] = {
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

  m.op("GetCardAction", [](std::optional<std::string_view> name) { return field_of(kCardAction, name); });
  m.op("GetDoAction", [s](std::optional<std::int64_t> flag, std::optional<std::string_view> field) -> Value {
    if (s->dropped) return "";
    return action_field(kQiuQiuActions, flag, field);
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
