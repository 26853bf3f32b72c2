// The trophy tasks and groups, and the release that withdraws four names.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/trophy";
const Value kNone;

TEST(Trophy, MenuLookupOrder) {
  TestHost h({kModule});
  expect_cases(h, "trophy_GetMenuCfg",
               {
                   {{1, "count"}, 6},
                   {{9, "count"}, 6},  // whatever the group
                   {{kNone, "count"}, kNone},
                   {{4, "IsPaiTypeTask"}, true},  // the hand-type group
                   {{4.0, "IsPaiTypeTask"}, true},
                   {{3, "IsPaiTypeTask"}, false},
                   {{9, "IsPaiTypeTask"}, false},
                   {{"4", "IsPaiTypeTask"}, false},
                   {{4, "bigTaskType"}, 4},
                   {{6, "name"}, "STR_TROPLY_SOCIAL"},
                   {{7, "name"}, kNone},
                   {{1, "icon"}, kNone},
                   {{1, kNone}, kNone},
                   {{kNone, kNone}, kNone},
               });
}

// The tasks run from 1 without a gap. Each chain starts at a task naming 0,
// runs through consecutive prerequisites with "position/length", and only
// its last has isend 1; the list ends with a chain's last task. A Go button
// that needs a sub-package names the one of its game.
TEST(Trophy, TasksFormChains) {
  TestHost h({kModule});
  std::int64_t position = 0, length = 0, chains = 0, id = 1;
  for (; !h("trophy_GetCfg", {id, "des"}).is_nil(); ++id) {
    SCOPED_TRACE(id);
    Value pre = h("trophy_GetCfg", {id, "preTaskId"});
    ASSERT_TRUE(pre.whole());
    std::string precent(*h("trophy_GetCfg", {id, "precent"}).text());
    auto slash = precent.find('/');
    ASSERT_NE(slash, std::string::npos);
    if (*pre.whole() == 0) {
      EXPECT_EQ(position, length) << "the chain before ended";
      position = 1;
      length = std::stoll(precent.substr(slash + 1));
      ++chains;
    } else {
      EXPECT_EQ(*pre.whole(), id - 1);
      ++position;
    }
    EXPECT_EQ(precent, std::to_string(position) + "/" + std::to_string(length));
    EXPECT_EQ(h("trophy_GetCfg", {id, "isend"}), Value(position == length ? 1 : 0));
    EXPECT_EQ(h("trophy_GetCfg", {id, "awardItemIndex"}), Value(1000 + id));
    EXPECT_EQ(h("trophy_GetCfg", {id, "des"}), Value("STR_PLAY_GAME_NEWTASK" + std::to_string(id)));
    const std::int64_t fun = h("trophy_GetCfg", {id, "funId"}).whole().value_or(-1);
    const Value pack = h("trophy_GetCfg", {id, "checkpack"});
    if (fun == 3) {
      EXPECT_EQ(pack, Value(1001));
    } else if (fun == 4) {
      EXPECT_EQ(pack, Value(1002));
    } else if (fun >= 112 && fun <= 114) {
      EXPECT_EQ(pack, Value(1003));
    } else {
      EXPECT_TRUE(pack.is_nil() || pack == Value(0)) << fun;
      EXPECT_TRUE((fun >= 1 && fun <= 5) || (fun >= 101 && fun <= 108)) << fun;
    }
  }
  EXPECT_EQ(position, length) << "the last chain ends";
  EXPECT_GE(id - 1, 13);  // the chain begun at task 8 runs to six tasks
  EXPECT_GE(chains, 2);
  expect_cases(h, "trophy_GetCfg",
               {{{7, "isend"}, 1},
                {{1, "preTaskId"}, 0},
                {{8, "precent"}, "1/6"},
                {{13, "precent"}, "6/6"},
                {{13, "isend"}, 1},
                {{1, "awardItemIndex"}, 1001},
                {{5, "funId"}, 106},
                {{1, "checkpack"}, kNone},
                {{1, "awardMoney"}, kNone},
                {{0, "des"}, kNone},
                {{kNone, "des"}, kNone},
                {{1, kNone}, kNone}});
}

TEST(Trophy, GroupViews) {
  TestHost h({kModule});
  expect_cases(h, "trophy_GetTrophyCfg",
               {{{1, "name"}, ""},  // a text, not no value
                {{1, "icon"}, "chengjiu_imgcz"},
                {{4, "effect"}, "chengjiu_paixing"},
                {{6, "effect"}, "chengjiu_shejiao"},
                {{7, "icon"}, kNone},
                {{kNone, "icon"}, kNone}});
  expect_cases(h, "trophy_GetPersionViewCfg",
               {{{2, "name"}, "STR_TROPLY_XIAZHU"},
                {{3, "bigTaskType"}, 3},
                {{5, "icon"}, "img_chengjiutupian"},
                {{0, "name"}, kNone},
                {{1, kNone}, kNone}});
  // The main view's menu holds the trophy list menu's rows.
  for (std::int64_t group = 1; group <= 6; ++group)
    for (const char* key : {"name", "bigTaskType"})
      EXPECT_EQ(h("trophy_GetMainViewTaskType", {group, key}), h("trophy_GetMenuCfg", {group, key}));
  EXPECT_EQ(h("trophy_GetMainViewTaskType", {7, "name"}), kNone);
}

TEST(Trophy, ReleaseWithdrawsFourNamesAndKeepsTwoGetters) {
  TestHost h({kModule});
  EXPECT_TRUE(h.host.release(kModule));
  for (const char* gone : {"trophy_Unload", "trophy_GetCfg", "trophy_GetMenuCfg", "trophy_GetTrophyCfg"})
    EXPECT_FALSE(h.has_op(gone)) << gone;
  EXPECT_EQ(h("trophy_GetPersionViewCfg", {6, "name"}), Value("STR_TROPLY_SOCIAL"));
  EXPECT_EQ(h("trophy_GetMainViewTaskType", {4, "bigTaskType"}), Value(4));
  EXPECT_FALSE(h.host.release(kModule));  // nothing left to release
  EXPECT_EQ(h.host.object("trophy"), nullptr);  // no module object
}

}  // namespace
}  // namespace hall::test
