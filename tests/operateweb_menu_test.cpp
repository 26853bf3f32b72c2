#include <cmath>

#include "frame/catalogue.hpp"
#include "ini/operateweb_menu.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

// The event module's menu lookups on their own, under the module's prefix
// and object.
void load_menu_only(ModuleBuilder& m) {
  m.prefix("OperateWeb_");
  m.object("OperateWeb");
  publish_operateweb_menu(m);
}

struct MenuHost : TestHost {
  MenuHost() { host.load(ModuleInfo{"ini/operateweb", &load_menu_only}); }
};

TEST(OperateWebMenu, SubMenuLookupsByPositionIdAndWindow) {
  MenuHost h;
  EXPECT_EQ(h("OperateWeb_GetSubMenuCount"), Value(1));
  expect_cases(h, "OperateWeb_GetSubMenuTypeByPosIndex", {{{0}, 0}, {{1}, -1}, {{-100}, -1}, {{}, -1}, {{"0"}, -1}});
  expect_cases(h, "OperateWeb_GetgSubMenuTypeById", {{{-100}, 0}, {{0}, -1}, {{}, -1}});
  expect_cases(h, "OperateWeb_GetSubMenuCfgByWinId",
               {{{2410, "strBtnText"}, "STR_LIMIT_ACTIVITY"}, {{2410, "x"}, 111195}, {{2411, "x"}, kNil},
                {{2410}, kNil}, {{2410, "nope"}, kNil}});
  expect_cases(h, "OperateWeb_GetSubMenuInfoByPosIndex",
               {{{0, "id"}, -100}, {{0, "subbg"}, ""}, {{0, "winId"}, 2410}, {{1, "id"}, kNil}, {{{}, "id"}, kNil}});
  expect_cases(h, "OperateWeb_GetSubMenuInfoByID",
               {{{-100, "posIndex"}, 0}, {{-100, "redPointRes"}, "vlmyoujian_hongdianpic"}, {{100, "posIndex"}, kNil}});
}

TEST(OperateWebMenu, TasksAndTheirActivities) {
  MenuHost h;
  expect_cases(h, "OperateWeb_GetLimitTimeActivityCfg",
               {{{42, "funId"}, 106},
                {{42.0, "des_param"}, "100"},
                {{44, "des_param"}, "1,000,000,000"},
                {{53, "activityId"}, 5},
                {{8, "awardItemIndex"}, 3012},
                {{1, "des_param"}, kNil},
                {{1, "activityId"}, kNil},
                {{1, "des"}, "STR_PROCESS_TASK_TYPE_DAILY_WIN_MONEY_9002"},
                {{3, "des"}, kNil},
                {{"42", "funId"}, kNil},
                {{42}, kNil}});
  expect_cases(h, "OperateWeb_GetActivityLimitCfg",
               {{{"awardMoney", 53}, 10000000},
                {{"awardMoney", 45}, 50000000},
                {{"time", 61}, "2023.11.16 - 2023.11.19"},
                {{"time", 1}, kNil},
                {{"time", 99}, kNil},
                {{"nope", 42}, kNil},
                {{kNil, 42}, kNil}});
}

TEST(OperateWebMenu, EveryTaskWithAnActivityFindsItsDatesAndPrize) {
  MenuHost h;
  for (int id : {42, 43, 44, 45, 46, 47, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}) {
    EXPECT_TRUE(h("OperateWeb_GetActivityLimitCfg", {"time", id}).is_text()) << id;
    EXPECT_TRUE(h("OperateWeb_GetActivityLimitCfg", {"awardMoney", id}).is_number()) << id;
  }
}

TEST(OperateWebMenu, EveryLookupSurvivesHostileArguments) {
  MenuHost h;
  const Value odd[] = {kNil, Value(true), Value(INT64_MAX), Value(INT64_MIN), Value(std::nan("")),
                       Value(1e308), Value(""), Value("%s%n\"\n"), Value(Table{{"id", 1}})};
  TablePtr object = h.host.object("OperateWeb");
  ASSERT_TRUE(object);
  for (const auto& [name, op] : object->entries())
    for (const Value& a : odd)
      for (const Value& b : odd) {
        const Value args[] = {a, b};
        EXPECT_NO_THROW((void)json(h.host.registry().invoke(op, args))) << json(name);
      }
}

// Once the event module is in the catalogue, it publishes the menu lookups.
TEST(OperateWebMenu, TheEventModulePublishesTheMenu) {
  if (!find_module("ini/operateweb")) GTEST_SKIP() << "the event module is not catalogued";
  TestHost h({"ini/operateweb"});
  EXPECT_EQ(h("OperateWeb_GetgSubMenuTypeById", {-100}), Value(0));
  EXPECT_EQ(h.object_call("OperateWeb", "GetActivityLimitCfg", {"awardMoney", 53}), Value(10000000));
}

}  // namespace
}  // namespace hall::test
