// The domino hall page: its seven menu ids (published as plain names), the
// order of its buttons in the normal and the novice hall, their icons and
// the entry selected when the page opens.
//
// The host forms each button's two text keys from the menu id:
// "STR_DOMINO_ALL_MAIN_1_" / "STR_DOMINO_ALL_MAIN_2_" + id in the normal
// hall, "STR_DOMINO_ALL_MAIN_1_NEW_" / "STR_DOMINO_ALL_MAIN_2_NEW_" + id in
// the novice hall, and hides a text whose key has no string.
//
// The release drops both menu lists and the icons; the menu constants stay.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

// Menu ids 0 to 2 equal the table kinds of the same games; the traditional
// games are menu ids 5 and 6 but table kinds 3 and 4.
struct MenuConstant {
  std::string_view name;
  std::int64_t id;
};
constexpr std::int64_t E_MENU_DRAW = 0;               // crazy domino
constexpr std::int64_t E_MENU_BLOCK = 1;              // gaple
constexpr std::int64_t E_MENU_QIUQIU = 2;
constexpr std::int64_t E_MENU_1V1BLOCK = 3;           // one-to-one block
constexpr std::int64_t E_MENU_101SCORE = 4;           // the 101-point contest
constexpr std::int64_t E_MENU_TRADITIONAL_DRAW = 5;
constexpr std::int64_t E_MENU_TRADITIONAL_BLOCK = 6;
constexpr MenuConstant kMenuConstants[] = {
    {"E_MENU_DRAW", E_MENU_DRAW},
    {"E_MENU_BLOCK", E_MENU_BLOCK},
    {"E_MENU_QIUQIU", E_MENU_QIUQIU},
    {"E_MENU_1V1BLOCK", E_MENU_1V1BLOCK},
    {"E_MENU_101SCORE", E_MENU_101SCORE},
    {"E_MENU_TRADITIONAL_DRAW", E_MENU_TRADITIONAL_DRAW},
    {"E_MENU_TRADITIONAL_BLOCK", E_MENU_TRADITIONAL_BLOCK},
};

// Menu ids by display slot 0 to 6; the novice hall shows the same order.
constexpr std::int64_t kDominoMenu[] = {E_MENU_TRADITIONAL_DRAW, E_MENU_TRADITIONAL_BLOCK, E_MENU_QIUQIU, E_MENU_DRAW,
                                        E_MENU_BLOCK, E_MENU_1V1BLOCK, E_MENU_101SCORE};
constexpr std::int64_t kDominoMenuNew[] = {E_MENU_TRADITIONAL_DRAW, E_MENU_TRADITIONAL_BLOCK, E_MENU_QIUQIU, E_MENU_DRAW,
                                           E_MENU_BLOCK, E_MENU_1V1BLOCK, E_MENU_101SCORE};

constexpr std::string_view kMenuIcon = "common_icon_lobby_wu";  // every menu id's icon

struct Tables {
  Table menu, menu_new, icons;
};

Tables build() {
  Tables t{list_from_0(kDominoMenu, "Count"), list_from_0(kDominoMenuNew, "Count"), {}};
  for (const MenuConstant& c : kMenuConstants) t.icons.set(c.id, kMenuIcon);
  return t;
}

}  // namespace

void load_dominoallmain(ModuleBuilder& m) {
  auto s = std::make_shared<Tables>(build());
  m.prefix("DominoAllMain_");
  m.object("DominoAllMain");

  // The novice list only for the boolean true.
  m.op("GetDominoMenu", [s](const Value& slot, const Value& novice) {
    return (novice.is_true() ? s->menu_new : s->menu).get(slot);
  });
  // The page always opens on the traditional draw, whatever the gold.
  m.op("GetOpenSelect", [](const Value&) { return E_MENU_TRADITIONAL_DRAW; });
  m.op("GetDominoMenuIcon", [s](const Value& id) { return s->icons.get(id); });
  for (const MenuConstant& c : kMenuConstants) m.publish(c.name, c.id);

  m.op("Unload", [s] { *s = Tables{}; });
  m.release("DominoAllMain_Unload");
}

}  // namespace hall
