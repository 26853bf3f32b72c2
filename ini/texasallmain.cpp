// The poker hub: its five tabs, their display order for every player and for
// the new player's page, the tab opened first for the player's money, and the
// tab icons.
#include <cmath>
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

// This hub's own tab ids. They stay inside the module (the tournament hub
// publishes its own E_MENU_SNG, 4); the string keys of the tab texts
// ("STR_TEXAS_ALL_MAIN_1_0") end in them, so they keep these values.
constexpr std::int64_t E_MENU_SNG = 0;
constexpr std::int64_t E_MENU_NEW_TEXAS = 1;
constexpr std::int64_t E_MENU_OLD_TEXAS = 2;
constexpr std::int64_t E_MENU_MTT = 3;
constexpr std::int64_t E_MENU_MTT_INVITE = 4;

// Tab ids by display position 0 to 4.
constexpr std::int64_t kTexasMenu[] = {E_MENU_SNG, E_MENU_NEW_TEXAS, E_MENU_OLD_TEXAS, E_MENU_MTT, E_MENU_MTT_INVITE};
constexpr std::int64_t kTexasMenuNew[] = {E_MENU_SNG, E_MENU_NEW_TEXAS, E_MENU_OLD_TEXAS, E_MENU_MTT, E_MENU_MTT_INVITE};

struct MenuIcon {
  std::int64_t tab;
  std::string_view icon;
};
constexpr MenuIcon kTexasMenuIcon[] = {
    {E_MENU_SNG, "common_icon_lobby_wu"},
    {E_MENU_NEW_TEXAS, "common_icon_lobby_wu"},
    {E_MENU_OLD_TEXAS, "common_icon_lobby_wu"},
    {E_MENU_MTT, "common_icon_lobby_bisai"},
    {E_MENU_MTT_INVITE, "common_icon_lobby_bisai"},
};

// First tab by money: each bound belongs to the band above it.
constexpr double kNewTexasFrom = 100000;
constexpr double kOldTexasFrom = 5000000000;

struct Tables {
  Table menu, menu_new, icons;
};

Tables build() {
  Tables t{list_from_0(kTexasMenu, "Count"), list_from_0(kTexasMenuNew, "Count"), {}};
  for (const MenuIcon& i : kTexasMenuIcon) t.icons.set(i.tab, i.icon);
  return t;
}

// A missing money reads as 0; the new-account flag changes nothing.
std::int64_t open_select(const Value& money) {
  auto m = money.number();
  if (!m || std::isnan(*m)) m = 0;
  if (*m < kNewTexasFrom) return E_MENU_SNG;
  if (*m < kOldTexasFrom) return E_MENU_NEW_TEXAS;
  return E_MENU_OLD_TEXAS;
}

}  // namespace

void load_texasallmain(ModuleBuilder& m) {
  auto s = std::make_shared<Tables>(build());
  m.prefix("TexasAllMain_");
  m.object("TexasAllMain");

  // The new player's order only for the boolean true.
  m.op("GetTexasMenu", [s](const Value& position, const Value& new_player) {
    return (new_player.is_true() ? s->menu_new : s->menu).get(position);
  });
  m.op("GetOpenSelext", open_select);
  m.op("GetTexasMenuIcon", [s](const Value& tab) { return s->icons.get(tab); });
  m.op("Unload", [s] { *s = Tables{}; });
  m.release("TexasAllMain_Unload");
}

}  // namespace hall
