// The tournament hub: its five tabs and their display order, the tab opened
// first for the player's money, the tab icons, and the five tab constants it
// publishes as plain names.
#include <cmath>
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

// This hub's tab ids, published under these names. The string keys of the
// tab texts ("STR_TOURNAMENT_MAIN_2_NEW_1") end in them, so they keep these
// values; the poker hub numbers its own tabs apart.
struct TabConstant {
  std::string_view name;
  std::int64_t id;
};
constexpr std::int64_t E_MENU_TEXAS_MTT = 0;
constexpr std::int64_t E_MENU_TEXAS_MTT_INVITE = 1;
constexpr std::int64_t E_MENU_DOMINO_MTT = 2;
constexpr std::int64_t E_MENU_DOMINO_MTT_SCORE = 3;
constexpr std::int64_t E_MENU_SNG = 4;
constexpr TabConstant kTabConstants[] = {
    {"E_MENU_TEXAS_MTT", E_MENU_TEXAS_MTT},
    {"E_MENU_TEXAS_MTT_INVITE", E_MENU_TEXAS_MTT_INVITE},
    {"E_MENU_DOMINO_MTT", E_MENU_DOMINO_MTT},
    {"E_MENU_DOMINO_MTT_SCORE", E_MENU_DOMINO_MTT_SCORE},
    {"E_MENU_SNG", E_MENU_SNG},
};

// Tab ids by display position 0 to 4: the sit-and-go league first.
constexpr std::int64_t kTournamentMenu[] = {E_MENU_SNG, E_MENU_TEXAS_MTT, E_MENU_TEXAS_MTT_INVITE, E_MENU_DOMINO_MTT,
                                            E_MENU_DOMINO_MTT_SCORE};
constexpr std::int64_t kTournamentMenuNew[] = {E_MENU_SNG, E_MENU_TEXAS_MTT, E_MENU_TEXAS_MTT_INVITE, E_MENU_DOMINO_MTT,
                                               E_MENU_DOMINO_MTT_SCORE};

struct MenuIcon {
  std::int64_t tab;
  std::string_view icon;
};
constexpr MenuIcon kTournamentMenuIcon[] = {
    {E_MENU_SNG, "common_icon_lobby_poker"},
    {E_MENU_TEXAS_MTT, "common_icon_lobby_poker"},
    {E_MENU_TEXAS_MTT_INVITE, "common_icon_lobby_poker"},
    {E_MENU_DOMINO_MTT, "common_icon_lobby_domino"},
    {E_MENU_DOMINO_MTT_SCORE, "common_icon_lobby_domino"},
};

// First tab by money: each bound belongs to the band above it; the top band
// opens the Texas MTT again.
constexpr double kDominoFrom = 100000;
constexpr double kTopFrom = 5000000000;

struct Tables {
  Table menu, menu_new, icons;
};

Tables build() {
  Tables t{list_from_0(kTournamentMenu, "Count"), list_from_0(kTournamentMenuNew, "Count"), {}};
  for (const MenuIcon& i : kTournamentMenuIcon) t.icons.set(i.tab, i.icon);
  return t;
}

// A missing money reads as 0.
std::int64_t open_select(const Value& money) {
  auto m = money.number();
  if (!m || std::isnan(*m)) m = 0;
  if (*m < kDominoFrom) return E_MENU_TEXAS_MTT;
  if (*m < kTopFrom) return E_MENU_DOMINO_MTT;
  return E_MENU_TEXAS_MTT;
}

}  // namespace

void load_tournamentmain(ModuleBuilder& m) {
  auto s = std::make_shared<Tables>(build());
  m.prefix("TournamentMain_");
  m.object("TournamentMain");

  // The new player's order only for the boolean true.
  m.op("GetTournamentMenu", [s](const Value& position, const Value& new_player) {
    return (new_player.is_true() ? s->menu_new : s->menu).get(position);
  });
  m.op("GetOpenSelect", open_select);
  m.op("GetTournamentMenuIcon", [s](const Value& tab) { return s->icons.get(tab); });
  for (const TabConstant& c : kTabConstants) m.publish(c.name, c.id);

  // The release is published only under the lower-case name.
  Value unload = m.object_op("Unload", [s] { *s = Tables{}; });
  m.publish("tournamentmain_Unload", unload);
  m.release("tournamentmain_Unload");
}

}  // namespace hall
