/*
 * Checks the main hall tables of ini/vlmmain and the NPC table of ini/vlmnpc through their
 * published operations. Tables are probed with good and bad keys, and some loops then walk
 * positions from 1 up to the count the module itself answers. In the lookups of buttons,
 * advertisements and menus by row and field, a missing row answers 0 while a row without the field
 * answers nil. The last two tests show two kinds of unloading: VlmMain withdraws its names while
 * its object goes on answering, whereas vlmnpc keeps its names and loses its data.
 */
#include <cmath>
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

// The object's operations under their short names, each also published
// under the prefix; the object carries no data fields.
void expect_object_ops(TestHost& h, std::string_view object, std::string_view prefix,
                       const std::set<std::string>& want) {
  // A failed ASSERT leaves only this helper, so the calling test still runs on after it.
  TablePtr o = h.host.object(object);
  ASSERT_TRUE(o) << object;
  std::set<std::string> got;
  for (const auto& [key, op] : o->entries()) {
    ASSERT_TRUE(key.text());
    EXPECT_TRUE(op.is_op()) << *key.text();
    got.insert(std::string(*key.text()));
    EXPECT_TRUE(h.has_op(std::string(prefix) + std::string(*key.text()))) << *key.text();
  }
  // Comparing whole sets fails on an extra operation as well as on a missing one.
  EXPECT_EQ(got, want);
}

TEST(VlmMain, GameplayButtonsByStyle) {
  TestHost h({"ini/vlmmain"});
  // The style must be a whole number: 1.0 counts as 1, while 0.5 and the text "0" find no list.
  expect_cases(h, "VlmMain_GetGameplayNum", {{{-1}, 6}, {{0}, 6}, {{1}, 6}, {{1.0}, 6}, {{2}, 0}, {{-2}, 0},
                                             {{0.5}, 0}, {{}, 0}, {{"0"}, 0}});
  expect_cases(h, "VlmMain_GetGameplayByIndex",
               {
                   // The slot button carries no level gate; there is no seventh button.
                   {{-1, 1, "boyilev"}, kNil},
                   {{-1, 7, "boyilev"}, 0},
                   // The Texas button opens the automatic window in style -1, old Omaha elsewhere.
                   {{-1, 2, "param"}, 10},
                   {{0, 2, "param"}, 17},
                   {{1, 3, "param"}, 17},
                   {{1, 3, "type"}, 0},
                   {{-1, 6, "boyitip"}, "STR_MAIN_BOYI_FRIEND_ROOM_TIP"},
                   {{-1, 4, "boyitip"}, kNil},
                   {{0, 4, "spine"}, "zjm_sng2"},
                   {{1, 1, "spine"}, kNil},
                   {{1, 5, "spine"}, ""},
                   {{1, 6, "res"}, "btn_zhujiemiansng2wanfa"},
                   // Fields every row shares, and one no row carries.
                   {{0, 5, "tag"}, ""},
                   {{1, 4, "pkg"}, "ui_zhujiemian"},
                   {{-1, 3, "event"}, 0},
                   {{0, 1, "checkpack"}, kNil},
                   {{0, 1, "Type"}, kNil},
                   {{0, 1, {}}, kNil},
                   // No list or no row.
                   {{2, 1, "type"}, 0},
                   {{0, 0, "type"}, 0},
                   {{0, {}, "type"}, 0},
                   {{{}, 1, "type"}, 0},
               });
}

TEST(VlmMain, EveryGameplayButtonOpensAWindow) {
  TestHost h({"ini/vlmmain"});
  for (int style : {-1, 0, 1}) {
    std::int64_t n = *h("VlmMain_GetGameplayNum", {style}).whole();
    for (std::int64_t pos = 1; pos <= n; ++pos) {
      // A missing row would answer 0 for event too, so it is the text in res that shows the row
      // exists.
      EXPECT_EQ(h("VlmMain_GetGameplayByIndex", {style, pos, "event"}), Value(0)) << style << " " << pos;
      EXPECT_TRUE(h("VlmMain_GetGameplayByIndex", {style, pos, "res"}).is_text()) << style << " " << pos;
      std::int64_t param = *h("VlmMain_GetGameplayByIndex", {style, pos, "param"}).whole();
      EXPECT_GE(param, 1);
      EXPECT_LE(param, 27);
    }
  }
}

TEST(VlmMain, SubPackageChecks) {
  TestHost h({"ini/vlmmain"});
  // The key is matched without conversion: 11 answers 1001, but the text "11" and the number 11.5
  // fall to 0.
  expect_cases(h, "VlmMain_GetPackType",
               {{{11}, 1001}, {{999}, 1002}, {{15}, 0}, {{0}, 0}, {{19}, 0}, {{}, 0}, {{"11"}, 0}, {{11.5}, 0}});
}

TEST(VlmMain, AdvertisementStrip) {
  TestHost h({"ini/vlmmain"});
  EXPECT_EQ(h("VlmMain_GetAdNum"), Value(1));
  EXPECT_EQ(h("VlmMain_GetAdDisplayNum"), Value(2));
  EXPECT_EQ(json(h("VlmMain_GetAdInterval")), "2.0");  // the real 2.0, not the integer
  EXPECT_EQ(h("VlmMain_GetAdOffsetY"), Value(1));
  expect_cases(h, "VlmMain_GetAdByIndex",
               {{{1, "event"}, 0},
                {{1, "param"}, 19},
                {{1, "level"}, 0},
                {{1, "money"}, 100000},
                {{1, "res"}, "com_guanggao_1"},
                {{1, "pkg"}, kNil},
                {{1, {}}, kNil},
                {{2, "res"}, 0},
                {{0, "res"}, 0},
                {{INT64_MAX, "res"}, 0},
                {{{}, "res"}, 0}});
  // Here 0 is the answer for 1 and 2, while the other arguments give nil.
  expect_cases(h, "VlmMain_GetNewAccountMoney", {{{1}, 0}, {{2}, 0}, {{3}, kNil}, {{0}, kNil}, {{}, kNil}});
}

TEST(VlmMain, PopUps) {
  TestHost h({"ini/vlmmain"});
  // No pop-up is listed, so the data lookups below answer empty text even for position 1.
  EXPECT_EQ(h("VlmMain_GetLocalPopupNum"), Value(0));
  expect_cases(h, "VlmMain_GetLocalPopupData", {{{1, "pkg"}, ""}, {{1, "priority"}, ""}, {{0, "com"}, ""}, {{}, ""}});
  expect_cases(h, "VlmMain_GetPopupPriority",
               {{{3437}, 1}, {{3431}, 2}, {{3021}, 3}, {{3025}, 4}, {{3449}, 0}, {{0}, 0}, {{}, 0}, {{"3025"}, 0}});
}

TEST(VlmMain, JackpotQueries) {
  TestHost h({"ini/vlmmain"});
  // IsMiniGame answers false for an unknown type, where the query lookups answer nil.
  expect_cases(h, "VlmMain_IsMiniGame", {{{18}, true}, {{19}, true}, {{14}, false}, {{999}, false}, {{}, false}});
  expect_cases(h, "VlmMain_GetMiniGameQueryType", {{{18}, 22}, {{19}, 24}, {{14}, kNil}, {{}, kNil}});
  expect_cases(h, "VlmMain_GetMiniGameQueryMachineCount", {{{18}, 1}, {{19}, 5}, {{14}, kNil}});
  // Positions count from 1 and are not the machine ids: type 18 has id 0 at position 1, so nil and
  // not 0 marks a missing position.
  expect_cases(h, "VlmMain_GetMiniGameQueryIdMachine",
               {{{18, 1}, 0},
                {{18, 2}, kNil},
                {{19, 1}, 1},
                {{19, 5}, 5},
                {{19, 6}, kNil},
                {{19, 0}, kNil},
                {{19, {}}, kNil},
                {{14, 1}, kNil}});
  // Every position up to the count answers an id.
  for (int type : {18, 19}) {
    // The count is dereferenced, so it must be a whole number. The loop tests only that an id is
    // present, which lets the id 0 of type 18 pass.
    std::int64_t n = *h("VlmMain_GetMiniGameQueryMachineCount", {type}).whole();
    for (std::int64_t pos = 1; pos <= n; ++pos)
      EXPECT_TRUE(h("VlmMain_GetMiniGameQueryIdMachine", {type, pos}).whole()) << type << " " << pos;
  }
}

TEST(VlmMain, MenuBars) {
  TestHost h({"ini/vlmmain"});
  expect_cases(h, "VlmMain_GetMenuNum", {{{0}, 11}, {{1}, 9}, {{2}, 0}, {{-1}, 0}, {{}, 0}});
  expect_cases(h, "VlmMain_GetMenuByIndex",
               {{{0, 1, "event"}, 25},
                {{0, 1, "name"}, "btn_zhujiemianxuanpai"},
                {{0, 11, "event"}, 15},
                {{1, 9, "name"}, "btn_quick"},
                {{1, 9, "event"}, 17},
                {{0, 12, "event"}, 0},
                {{1, 10, "name"}, 0},
                {{2, 1, "event"}, 0},
                {{0, 1, "res"}, kNil},
                {{0, 1, {}}, kNil}});
  // Menu codes are 1 to 29, each entry used once across the two bars.
  std::set<std::int64_t> seen;
  // The set lives outside this loop, so a code used in bar 0 is refused when it turns up again in
  // bar 1.
  for (int bar : {0, 1}) {
    std::int64_t n = *h("VlmMain_GetMenuNum", {bar}).whole();
    for (std::int64_t pos = 1; pos <= n; ++pos) {
      std::int64_t e = *h("VlmMain_GetMenuByIndex", {bar, pos, "event"}).whole();
      EXPECT_GE(e, 1);
      EXPECT_LE(e, 29);
      // insert sets second to false when the code is already in the set.
      EXPECT_TRUE(seen.insert(e).second) << e;
    }
  }
}

TEST(VlmMain, UnloadWithdrawsEveryNameAndTheObjectKeepsAnswering) {
  TestHost h({"ini/vlmmain"});
  // This check comes before the unload because the helper also expects each prefixed name to be
  // published.
  expect_object_ops(h, "VlmMain", "VlmMain_",
                    {"GetPackType", "GetGameplayNum", "GetGameplayByIndex", "GetAdByIndex", "GetAdNum",
                     "GetAdDisplayNum", "GetAdInterval", "GetAdOffsetY", "GetNewAccountMoney", "GetLocalPopupNum",
                     "GetPopupPriority", "GetLocalPopupData", "GetMiniGameQueryType",
                     "GetMiniGameQueryMachineCount", "GetMiniGameQueryIdMachine", "IsMiniGame", "GetMenuNum",
                     "GetMenuByIndex", "Unload"});
  // The record is read again after the unload for its names, so this pointer must stay valid
  // across it.
  const ModuleRecord* m = h.host.module("ini/vlmmain");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->release, "VlmMain_Unload");
  EXPECT_EQ(h("VlmMain_Unload"), kNil);
  for (const std::string& name : m->names) EXPECT_TRUE(h.host.lookup(name).is_nil()) << name;
  // With the name withdrawn, the call itself must fail instead of answering a default.
  EXPECT_FALSE(h.host.call("VlmMain_GetMenuNum", {0}));
  EXPECT_FALSE(h.host.call("VlmMain_GetNewAccountMoney", {1}));
  // The object keeps its operations and their tables, so the lookups still answer.
  EXPECT_EQ(h.object_call("VlmMain", "GetMenuNum", {0}), Value(11));
  EXPECT_EQ(h.object_call("VlmMain", "GetGameplayByIndex", {0, 2, "param"}), Value(17));
  h.object_call("VlmMain", "Unload");  // again, without harm
  EXPECT_EQ(h.object_call("VlmMain", "GetPackType", {11}), Value(1001));
}

TEST(VlmNpc, HallNpcsAndRelease) {
  TestHost h({"ini/vlmnpc"});
  expect_object_ops(h, "vlmnpc", "vlmnpc_", {"GetShowNpcAmount", "GetNpcType", "Unload"});
  EXPECT_EQ(h("vlmnpc_GetShowNpcAmount"), Value(3));
  // Rows count from 0 here, so 2 is the last of the three.
  expect_cases(h, "vlmnpc_GetNpcType",
               {{{0}, 1}, {{1}, 679}, {{2}, 6120}, {{3}, kNil}, {{-1}, kNil}, {{}, kNil}, {{INT64_MIN}, kNil}});
  EXPECT_EQ(h.host.module("ini/vlmnpc")->release, "vlmnpc_Unload");
  // Unlike those of VlmMain, the getters stay published after this unload, which is why they can
  // still be called below.
  EXPECT_EQ(h("vlmnpc_Unload"), kNil);
  // The table is gone: no NPC is shown, and the getters answer their defaults.
  EXPECT_EQ(h("vlmnpc_GetShowNpcAmount"), Value(0));
  EXPECT_EQ(h("vlmnpc_GetNpcType", {2}), kNil);
  // Loading again brings the table back.
  ASSERT_TRUE(h.host.load("ini/vlmnpc"));
  EXPECT_EQ(h("vlmnpc_GetNpcType", {2}), Value(6120));
}

}  // namespace
}  // namespace hall::test
