/*
 * Checks the domino menu module: its published ids, the order of the menu, the icons, the entry
 * opened first and what is left after release. Each test loads the module into a TestHost of its
 * own, so dropping the lists in the last test cannot reach the others. Operations are called by
 * their published names, and their answers are compared with literals or with constants looked up
 * in the same host.
 */
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

// Read by the first and the last test, so the same seven names are checked after loading and again
// after release.
constexpr std::pair<const char*, std::int64_t> kMenuConstants[] = {
    {"E_MENU_DRAW", 0},     {"E_MENU_BLOCK", 1},           {"E_MENU_QIUQIU", 2},
    {"E_MENU_1V1BLOCK", 3}, {"E_MENU_101SCORE", 4},        {"E_MENU_TRADITIONAL_DRAW", 5},
    {"E_MENU_TRADITIONAL_BLOCK", 6},
};

TEST(DominoAllMain, MenuIdsArePublishedAsPlainNames) {
  TestHost h({"ini/dominoallmain"});
  for (auto [name, id] : kMenuConstants) EXPECT_EQ(h.host.lookup(name), Value(id)) << name;
}

// Menu ids 0 to 2 name the same games as the table kinds 0 to 2; the
// traditional games' menu ids are not their table kinds.
TEST(DominoAllMain, MenuIdsMeetTheTableKinds) {
  TestHost h({"ini/dominoallmain", "ini/domino"});
  EXPECT_EQ(h("Domino_GetDominoTableList", {1, "type"}), h.host.lookup("E_MENU_DRAW"));
  EXPECT_EQ(h("Domino_GetDominoTableList", {7, "type"}), h.host.lookup("E_MENU_BLOCK"));
  EXPECT_EQ(h("Domino_GetDominoTableList", {13, "type"}), h.host.lookup("E_MENU_QIUQIU"));
  // Kind 3 equals the id of E_MENU_1V1BLOCK, while E_MENU_TRADITIONAL_DRAW is 5, so a table kind
  // cannot stand in for a menu id.
  EXPECT_EQ(h("Domino_GetDominoTableList", {19, "type"}), Value(3));
  EXPECT_EQ(h.host.lookup("E_MENU_TRADITIONAL_DRAW"), Value(5));
}

TEST(DominoAllMain, DisplayOrderWithOrWithoutTheNoviceFlag) {
  TestHost h({"ini/dominoallmain"});
  // Indexed by slot from 0: slot 0 shows id 5 and slot 6 shows id 4. Each id from 0 to 6 appears
  // once.
  const std::int64_t order[] = {5, 6, 2, 0, 1, 3, 4};
  for (Value flag : {Value(true), Value(false), Value(1), Value(), Value("true")}) {
    for (int slot = 0; slot < 7; ++slot)
      EXPECT_EQ(h("DominoAllMain_GetDominoMenu", {slot, flag}), Value(order[slot])) << slot << " " << json(flag);
    EXPECT_EQ(h("DominoAllMain_GetDominoMenu", {"Count", flag}), Value(7)) << json(flag);
    // A double with a whole value counts as a slot, so 3.0 finds order[3], which is 0; 0.5 and the
    // text "0" below find nothing.
    EXPECT_EQ(h("DominoAllMain_GetDominoMenu", {3.0, flag}), Value(0));
    for (Value other : {Value(7), Value(-1), Value(0.5), Value("0"), Value("count"), Value()})
      EXPECT_TRUE(h("DominoAllMain_GetDominoMenu", {other, flag}).is_nil()) << json(other) << " " << json(flag);
  }
}

TEST(DominoAllMain, IconsAndTheEntryOpenedFirst) {
  TestHost h({"ini/dominoallmain"});
  for (int id = 0; id <= 6; ++id)
    EXPECT_EQ(h("DominoAllMain_GetDominoMenuIcon", {id}), Value("common_icon_lobby_wu")) << id;
  for (Value id : {Value(7), Value(-1), Value("0"), Value()})
    EXPECT_TRUE(h("DominoAllMain_GetDominoMenuIcon", {id}).is_nil()) << json(id);
  for (Value gold : {Value(0), Value(-1), Value(1500000), Value(INT64_MAX), Value(1e30),
                     Value(std::numeric_limits<double>::quiet_NaN()), Value("x"), Value()})
    EXPECT_EQ(h("DominoAllMain_GetOpenSelect", {gold}), h.host.lookup("E_MENU_TRADITIONAL_DRAW")) << json(gold);
}

TEST(DominoAllMain, ReleaseDropsTheListsAndKeepsTheConstants) {
  TestHost h({"ini/dominoallmain"});
  TablePtr object = h.host.object("DominoAllMain");
  ASSERT_TRUE(object);
  for (const char* op : {"GetDominoMenu", "GetOpenSelect", "GetDominoMenuIcon", "Unload"})
    EXPECT_EQ(object->get(op), h.host.lookup(std::string("DominoAllMain_") + op)) << op;
  EXPECT_EQ(h.host.module("ini/dominoallmain")->release, "DominoAllMain_Unload");

  EXPECT_TRUE(h.host.release("ini/dominoallmain"));
  // A released list answers nil even for "Count", not 0.
  for (Value flag : {Value(true), Value()}) {
    EXPECT_TRUE(h("DominoAllMain_GetDominoMenu", {0, flag}).is_nil());
    EXPECT_TRUE(h("DominoAllMain_GetDominoMenu", {"Count", flag}).is_nil());
  }
  EXPECT_TRUE(h("DominoAllMain_GetDominoMenuIcon", {0}).is_nil());
  for (auto [name, id] : kMenuConstants) EXPECT_EQ(h.host.lookup(name), Value(id)) << name;
}

}  // namespace
}  // namespace hall::test
