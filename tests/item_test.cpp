#include <cmath>

#include "support.hpp"

namespace hall {
Value role_show_look(const Value& item_type, const Value& look, const Value& pro, const Table& new_look_pros,
                     const Table& new_look_garments);
}

namespace hall::test {
namespace {

TEST(Item, LookByBattlePowerBands) {
  TestHost h({"ini/item"});
  struct Case {
    Value type, battle, shown;
  } cases[] = {
      {101123, 229, 101000},  {101123, 230, 101080},   {101123, 339, 101080},
      {101123, 340, 101230},  {101123, 100000, 101230}, {101123, 229.9, 101000},
      {130001, 300, 130230},  {130001, 400, 130080},    {138999, 0, 138230},
      {138999, -1, 138000},   {132500, 1000, 132000},   {132500, 0, 132000},
      {137500, 1000, 137500}, {100001, 1000, 100001},   {101123.7, 230, 101080},
      // A battle power that is no number passes no step; an item type that is
      // no number comes back unchanged.
      {101123, "400", 101000}, {101123, Value(), 101000}, {101123, std::nan(""), 101000},
      {"101123", 400, "101123"}, {Value(), 400, Value()}, {1e300, 400, 1e300},
  };
  for (const auto& c : cases)
    EXPECT_EQ(h("Item_GetEquipShowByBattle", {c.type, c.battle}), c.shown) << json(c.type) << " " << json(c.battle);
  EXPECT_TRUE(std::isnan(*h("Item_GetEquipShowByBattle", {std::nan(""), 400}).number()));
}

// Every class of the ladder at each band's edges: the row's three levels,
// and a class between them without a row drawn by its own type.
TEST(Item, LookLadderOfEveryClass) {
  TestHost h({"ini/item"});
  struct Row {
    std::int64_t sort;
    std::int64_t levels[3];  // from battle power 0, 230 and 340
  } rows[] = {
      {101, {0, 8, 23}}, {102, {0, 8, 23}}, {130, {0, 23, 8}}, {131, {0, 8, 23}},   {132, {0, 0, 0}},
      {133, {0, 8, 23}}, {134, {0, 8, 23}}, {135, {0, 8, 23}}, {136, {0, 8, 23}},   {138, {23, 23, 23}},
      {139, {0, 8, 23}},
  };
  const std::int64_t battles[][2] = {{0, 0}, {229, 0}, {230, 1}, {339, 1}, {340, 2}, {5000, 2}};
  for (const Row& r : rows) {
    for (const auto& [battle, band] : battles)
      EXPECT_EQ(h("Item_GetEquipShowByBattle", {r.sort * 1000 + 456, battle}), Value(r.sort * 1000 + r.levels[band] * 10))
          << r.sort << " " << battle;
  }
  for (std::int64_t type : {100999, 137456, 140000})
    EXPECT_EQ(h("Item_GetEquipShowByBattle", {type, 340}), Value(type)) << type;
}

TEST(Item, MoneyCheckAnswersTheDefault) {
  TestHost h({"ini/item"});
  EXPECT_EQ(h("Item_GetMoneyCheck", {0, 7}), Value(7));
  EXPECT_TRUE(h("Item_GetMoneyCheck", {0}).is_nil());
  EXPECT_EQ(h("GetInterval", {"anything"}), Value(500));
}

TEST(Item, BodyLookSwapsOnlyForNewLookProfessionsAndGarments) {
  TestHost h({"ini/item"});
  EXPECT_EQ(h("Item_GetRoleShowLook", {130001, 5, 2001}), Value(5));  // no profession is new-look
  EXPECT_EQ(h("Item_GetRoleShowLook", {130001, 5}), Value(5));

  Table pros;
  pros.set(2, true);
  pros.set(3, false);
  Table garments;
  garments.set(555555, true);
  struct Case {
    Value type, look, pro, shown;
  } cases[] = {
      {130001, 5, 2001, 7}, {130001, 6, 2001, 8}, {130001, 4, 2001, 4}, {0, 5, 2049, 7},
      {185000, 6, 2000, 8}, {199999, 5, 2000, 7}, {200000, 5, 2000, 5}, {555555, 5, 2000, 7},
      {131000, 5, 2000, 5}, {130001, 5, 3001, 5}, {130001, 5, Value(), 5}, {"130001", 5, 2001, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(role_show_look(c.type, c.look, c.pro, pros, garments), c.shown)
        << json(c.type) << " " << json(c.look) << " " << json(c.pro);
}

TEST(Item, ReleaseWithdrawsOnlyItsOwnReleaseName) {
  TestHost h({"ini/item"});
  EXPECT_FALSE(h.has_op("Item_GetWeaponActData"));
  // No module publishes the second name the release withdraws; a stand-in shows it goes.
  h.host.registry().publish("Item_IsEquipBattleChange", bind([] { return 1; }));
  EXPECT_TRUE(h.host.release("ini/item"));
  EXPECT_FALSE(h.has_op("Item_Unload"));
  EXPECT_FALSE(h.has_op("Item_IsEquipBattleChange"));
  EXPECT_EQ(h("Item_GetMoneyCheck", {0, 7}), Value(7));
  EXPECT_EQ(h("Item_GetRoleShowLook", {130001, 5, 2001}), Value(5));
  EXPECT_FALSE(h.host.release("ini/item"));  // a second release finds no operation
  EXPECT_EQ(h("Item_GetEquipShowByBattle", {101123, 340}), Value(101230));
  EXPECT_EQ(h("GetInterval"), Value(500));
}

}  // namespace
}  // namespace hall::test
