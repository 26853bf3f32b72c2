// The display of a player's betting action at the domino and qiuqiu tables:
// one row per single action flag (the flags of the Texas tables) with the
// table's own background and caption; every row shows no icon and a white
// font.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "frame/value.hpp"

namespace hall::action_display {

inline constexpr std::int64_t ACTION_BET = 0x01;
inline constexpr std::int64_t ACTION_CALL = 0x02;
inline constexpr std::int64_t ACTION_FOLD = 0x04;
inline constexpr std::int64_t ACTION_CHECK = 0x08;
inline constexpr std::int64_t ACTION_RAISE = 0x10;
inline constexpr std::int64_t ACTION_ALLIN = 0x20;

struct ActionDisplay {
  std::int64_t flag;
  std::string_view bg, type;
};

// The qiuqiu table's action art, which the domino table shows too; a bet is
// shown like a raise.
inline constexpr ActionDisplay kQiuQiuActions[] = {
    {ACTION_BET, "qiuqiu_raisebg", "STR_NEWEXAS_ACTION_RAISE"},
    {ACTION_CALL, "qiuqiu_callbg", "STR_NEWEXAS_ACTION_CALL"},
    {ACTION_FOLD, "qiuqiu_foldbg", "STR_NEWEXAS_ACTION_FOLD"},
    {ACTION_CHECK, "qiuqiu_checkbg", "STR_NEWEXAS_ACTION_CHECK"},
    {ACTION_RAISE, "qiuqiu_raisebg", "STR_NEWEXAS_ACTION_RAISE"},
    {ACTION_ALLIN, "qiuqiu_allinbg", "STR_NEWEXAS_ACTION_ALLIN"},
};

inline constexpr std::string_view kActionIcon = "";
inline constexpr std::int64_t kActionFontColor = 0xffffffff;  // ARGB

// ActionBg, ActionType, ActionIcon or ActionFontColor of the flag's row; ""
// for a flag or field without an entry.
inline Value action_field(std::span<const ActionDisplay> rows, std::optional<std::int64_t> flag,
                          std::optional<std::string_view> field) {
  if (flag)
    for (const ActionDisplay& a : rows) {
      if (a.flag != *flag) continue;
      if (field == "ActionBg") return a.bg;
      if (field == "ActionType") return a.type;
      if (field == "ActionIcon") return kActionIcon;
      if (field == "ActionFontColor") return kActionFontColor;
      return "";
    }
  return "";
}

}  // namespace hall::action_display
