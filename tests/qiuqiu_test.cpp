/*
 * Checks the QiuQiu module's display lookups, its chat sides and least money, and what remains
 * after release. Each test loads the module into its own host. The lookups differ in how they
 * miss: animation values give no value, action and hand pictures an empty text, and the chat side
 * false.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// Names are case-sensitive, and the argument is always a name: passing the stored value 0.5 finds
// nothing.
TEST(QiuQiu, AnimationValuesByName) {
  TestHost h({"ini/qiuqiu"});
  expect_cases(h, "QiuQiu_GetCardAction",
               {{{"CardFlyDuration"}, 0.5},
                {{"CardFlyInterval"}, 0.05},
                {{"ChipFlyDuration"}, 1.0},
                {{"HandCardRotationX"}, 15},
                {{"BetBlindTime"}, 500},
                {{"PoolCardScaleZ"}, 0.5},
                {{"PoolCardOffsetX"}, -5},
                {{"PoolCardOffsetH"}, -5},
                {{"PoolCardFallX"}, 50},
                {{"CardWidth"}, {}},  // a domino table value, not this table's
                {{"cardflyduration"}, {}},
                {{0.5}, {}},
                {{}, {}}});
}

// Each action is a single bit and the lookup matches the whole number, so 0x03 is not split into
// 0x01 and 0x02. A whole real such as 2.0 matches, 2.5 does not.
TEST(QiuQiu, ActionDisplayByOneFlag) {
  TestHost h({"ini/qiuqiu"});
  struct Row {
    std::int64_t flag;
    const char *bg, *type;
  } rows[] = {{0x01, "qiuqiu_raisebg", "STR_NEWEXAS_ACTION_RAISE"}, {0x02, "qiuqiu_callbg", "STR_NEWEXAS_ACTION_CALL"},
              {0x04, "qiuqiu_foldbg", "STR_NEWEXAS_ACTION_FOLD"},   {0x08, "qiuqiu_checkbg", "STR_NEWEXAS_ACTION_CHECK"},
              {0x10, "qiuqiu_raisebg", "STR_NEWEXAS_ACTION_RAISE"}, {0x20, "qiuqiu_allinbg", "STR_NEWEXAS_ACTION_ALLIN"}};
  for (const Row& r : rows) {
    EXPECT_EQ(h("QiuQiu_GetDoAction", {r.flag, "ActionBg"}), Value(r.bg)) << r.flag;
    EXPECT_EQ(h("QiuQiu_GetDoAction", {r.flag, "ActionType"}), Value(r.type)) << r.flag;
    // The icon is an empty text even where the flag has a row, so an empty icon does not show that
    // the flag is unknown.
    EXPECT_EQ(h("QiuQiu_GetDoAction", {r.flag, "ActionIcon"}), Value("")) << r.flag;
    EXPECT_EQ(h("QiuQiu_GetDoAction", {r.flag, "ActionFontColor"}), Value(0xffffffffLL)) << r.flag;
  }
  // A bet shows as a raise.
  for (const char* f : {"ActionBg", "ActionType"})
    EXPECT_EQ(h("QiuQiu_GetDoAction", {0x01, f}), h("QiuQiu_GetDoAction", {0x10, f}));
  expect_cases(h, "QiuQiu_GetDoAction",
               {{{0x03, "ActionBg"}, ""},  // a combination of flags has no row
                {{0x00, "ActionBg"}, ""},
                {{0x40, "ActionBg"}, ""},
                {{0x200, "ActionType"}, ""},
                {{2.0, "ActionBg"}, "qiuqiu_callbg"},
                {{2.5, "ActionBg"}, ""},
                {{"2", "ActionBg"}, ""},
                {{2, "actionbg"}, ""},
                {{2}, ""},
                {{}, ""}});
}

TEST(QiuQiu, HandPicturesChatSidesAndLeastMoney) {
  TestHost h({"ini/qiuqiu"});
  expect_cases(h, "QiuQiu_GetQiuQiuPower",
               {{{1}, "qiuqiu_pxqiuqiu"},
                {{2}, "qiuqiu_pxbigkards"},
                {{3}, "qiuqiu_pxsmallcards"},
                {{4}, "qiuqiu_pxtwincards"},
                {{5}, "qiuqiu_pxsixdevil"},
                {{0}, ""},  // the regular hand has no picture
                {{6}, ""},
                {{-1}, ""},
                {{"1"}, ""},
                {{}, ""}});
  // The answer is true only for seats 0, 3, 5 and 6. The loop goes past both ends, and 3.5 below
  // must not be cut down to 3.
  for (int seat = -1; seat <= 9; ++seat)
    EXPECT_EQ(h("QiuQiu_GetChatBg", {seat}), Value(seat == 0 || seat == 3 || seat == 5 || seat == 6)) << seat;
  expect_cases(h, "QiuQiu_GetChatBg", {{{3.0}, true}, {{3.5}, false}, {{"3"}, false}, {{}, false}});
  EXPECT_EQ(h("QiuQiu_GetMinPlayMoney"), Value(1000));
}

TEST(QiuQiu, ReleaseDropsOnlyTheActionDisplay) {
  TestHost h({"ini/qiuqiu"});
  TablePtr object = h.host.object("QiuQiu");
  // The loop below goes through the object's entries, so the test has to stop here if there is no
  // object.
  ASSERT_TRUE(object);
  // Each entry must be the very operation published under the global name. A key that is not a
  // text becomes "?", so the lookup goes on with a name that should not exist.
  for (const auto& [key, op] : object->entries())
    EXPECT_EQ(op, h.host.lookup("QiuQiu_" + std::string(key.text().value_or("?")))) << json(key);
  EXPECT_EQ(object->size(), 6u);
  EXPECT_EQ(h.host.module("ini/qiuqiu")->release, "QiuQiu_Unload");

  EXPECT_TRUE(h.host.release("ini/qiuqiu"));
  EXPECT_EQ(h("QiuQiu_GetDoAction", {0x02, "ActionBg"}), Value(""));
  // A released flag answers an empty text even for the colour, which was a number before.
  EXPECT_EQ(h("QiuQiu_GetDoAction", {0x02, "ActionFontColor"}), Value(""));
  // The animation values, hand pictures and chat sides still answer after release, so they must
  // not depend on the table that is dropped.
  EXPECT_EQ(h("QiuQiu_GetCardAction", {"BetBlindTime"}), Value(500));
  EXPECT_EQ(h("QiuQiu_GetQiuQiuPower", {5}), Value("qiuqiu_pxsixdevil"));
  EXPECT_EQ(h("QiuQiu_GetChatBg", {6}), Value(true));
}

}  // namespace
}  // namespace hall::test
