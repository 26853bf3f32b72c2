// The new-server leaderboards: opening by raw server type, board rewards by
// board, place and field, effect and tip names, and the release.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/newserverwarcraft";
// Nil marks an answer with no value at all, which these tests keep apart from a stored 0 and from
// a default such as 5 or -1 that the caller passed in.
const Value kNil;

TEST(NewServerWarcraft, EventTimeOnlyOnAServerOfTypeExactlyEight) {
  TestHost h({kModule, "ini/userdata"});
  // No server type set yet: closed.
  expect_cases(h, "NewServerWarcraft_GetActivityTimeInfo", {{{"begintime", 5}, 0}, {{"endtime"}, 0}});

  // The closed cases above must run before this call, because the same host answers as an open
  // server from here on.
  h("UserData_SetServerType", {8});
  // On an open server a stored time wins over the default 5. An unknown key hands back the
  // default, so "starttime" gives 5, and gives nil when no default was passed.
  expect_cases(h, "NewServerWarcraft_GetActivityTimeInfo",
               {
                   {{"begintime", 5}, 2004210000},
                   {{"endtime", 5}, 2005052359},
                   {{"starttime", 5}, 5},
                   {{"endtime"}, 2005052359},
                   {{"other"}, kNil},
                   {{}, kNil},
               });

  // New and passion (24), new and gold (12) and the others have no entry.
  for (int type : {0, 16, 24, 12, 9, 28}) {
    // One host serves the whole loop, so the reset comes before each new type. The values 24
    // (16+8), 12 (8+4), 9 (8+1) and 28 (16+8+4) all contain the bit 8, so a bit test instead of an
    // exact match would open the event for them.
    h("UserData_ResetDynamicData");
    h("UserData_SetServerType", {type});
    // Even the unknown key "other" answers 0 here, not the default 5. Being closed is decided
    // before the key or the default counts.
    for (const char* key : {"begintime", "endtime", "other"})
      EXPECT_EQ(h("NewServerWarcraft_GetActivityTimeInfo", {key, 5}), Value(0)) << type << " " << key;
  }
}

TEST(NewServerWarcraft, EventClosedWithoutTheUserDataModule) {
  // With no server type to read, the event counts as closed and answers 0, not the default 5.
  TestHost h({kModule});
  EXPECT_EQ(h("NewServerWarcraft_GetActivityTimeInfo", {"begintime", 5}), Value(0));
}

TEST(NewServerWarcraft, RankInfoStepsThroughBoardPlaceAndField) {
  TestHost h({kModule, "ini/userdata"});
  h("UserData_SetServerType", {8});
  // The arguments are board, group, place, field and default. The group key is spelled "globle",
  // and "global" finds nothing. Whole floats such as 27.0 match integer keys, but the text "27"
  // and the number 1.5 do not. Field 1 and field "1" are different keys.
  expect_cases(h, "NewServerWarcraft_GetRankInfo",
               {
                   {{27, "globle", 3, 1, -1}, 730005},
                   {{27, "globle", 3, "Num1", -1}, 2},
                   {{27, "globle", 3, "Mono2", -1}, 1},
                   {{27, "globle", 3, 2, -1}, 3303100},
                   {{27.0, "globle", 3.0, 2.0, -1}, 3303100},
                   // A stored 0 is a value, not a missing field.
                   {{24, "globle", 1, "Mono1", -1}, 0},
                   // Missing steps answer the default.
                   {{23, "globle", 1, 1, -1}, -1},
                   {{32, "globle", 1, 1, -1}, -1},
                   {{27, "globle", 4, 1, -1}, -1},
                   {{27, "globle", 0, 1, -1}, -1},
                   {{27, "global", 1, 1, -1}, -1},
                   {{27, "globle", 1, 3, -1}, -1},
                   {{27, "globle", 1, "Num3", -1}, -1},
                   {{27, "globle", 1, "1", -1}, -1},
                   {{"27", "globle", 1, 1, -1}, -1},
                   {{27, "globle", 1.5, 1, -1}, -1},
                   {{27, "globle", 1}, kNil},
               });
}

TEST(NewServerWarcraft, TheFourVitalityBoardsShareTheirRewards) {
  TestHost h({kModule, "ini/userdata"});
  // Board 28 is the reference for the other three. A field missing on both sides would compare
  // equal at -1, so the next test also requires a stored value for each of these fields.
  for (int board : {29, 30, 31})
    for (int place : {1, 2, 3})
      for (Value field : {Value(1), Value(2), Value("Num1"), Value("Num2"), Value("Mono1"), Value("Mono2")})
        EXPECT_EQ(h("NewServerWarcraft_GetRankInfo", {board, "globle", place, field, -1}),
                  h("NewServerWarcraft_GetRankInfo", {28, "globle", place, field, -1}))
            << board << " " << place << " " << json(field);
  // Boards 27 and 28 must differ here, or a getter that ignored the board would pass the loop
  // above.
  EXPECT_NE(h("NewServerWarcraft_GetRankInfo", {28, "globle", 1, 1, -1}),
            h("NewServerWarcraft_GetRankInfo", {27, "globle", 1, 1, -1}));
}

TEST(NewServerWarcraft, RewardsAreTheSameOnNewAndOtherServers) {
  // Two hosts keep the two server types apart, so neither setting can leak into the other's
  // answers.
  TestHost fresh({kModule, "ini/userdata"});
  TestHost other({kModule, "ini/userdata"});
  fresh("UserData_SetServerType", {8});
  other("UserData_SetServerType", {0});
  // These asserts stop the test if both hosts count as the same kind of server, since the
  // comparison below would then prove nothing.
  ASSERT_TRUE(fresh("UserData_IsNewServer").is_true());
  ASSERT_FALSE(other("UserData_IsNewServer").is_true());
  for (int board = 24; board <= 31; ++board)
    for (int place : {1, 2, 3})
      for (Value field : {Value(1), Value(2), Value("Num1"), Value("Num2"), Value("Mono1"), Value("Mono2")}) {
        Value a = fresh("NewServerWarcraft_GetRankInfo", {board, "globle", place, field, -1});
        // The default -1 stands for a missing field. A stored 0, as in board 24, place 1, "Mono1",
        // still passes.
        EXPECT_NE(a, Value(-1)) << board << " " << place << " " << json(field);
        EXPECT_EQ(a, other("NewServerWarcraft_GetRankInfo", {board, "globle", place, field, -1}));
      }
}

TEST(NewServerWarcraft, EffectAndTipByBoard) {
  // Only the leaderboard module is loaded, which shows that these names need no server type.
  TestHost h({kModule});
  expect_cases(h, "NewServerWarcraft_GetRankAni",
               {{{25}, "KFZB_tips1"}, {{31}, "KFZB_tips6"}, {{32}, kNil}, {{}, kNil}});
  expect_cases(h, "NewServerWarcraft_GetRankEffect",
               {{{24}, "yvneiwudi"}, {{30}, "xiaoyvbaihu"}, {{23}, kNil}, {{"24"}, kNil}});
}

TEST(NewServerWarcraft, ReleaseDropsTimeAndRewardsOnly) {
  TestHost h({kModule, "ini/userdata"});
  h("UserData_SetServerType", {8});
  EXPECT_EQ(h.object_call("NewServerWarcraft", "GetRankInfo", {27, "globle", 3, 1, -1}), Value(730005));
  ASSERT_TRUE(h.host.release(kModule));
  // The server type is still 8, so the event is open but its times are gone, and the default 5
  // comes back. A closed server would answer 0, which the last check shows.
  EXPECT_EQ(h("NewServerWarcraft_GetActivityTimeInfo", {"begintime", 5}), Value(5));
  EXPECT_EQ(h("NewServerWarcraft_GetRankInfo", {27, "globle", 3, 1, -1}), Value(-1));
  EXPECT_EQ(h("NewServerWarcraft_GetRankEffect", {27}), Value("shuirenbushijun"));
  EXPECT_EQ(h("NewServerWarcraft_GetRankAni", {27}), Value("KFZB_tips4"));
  // The opening entries stay: a closed server still answers 0.
  h("UserData_ResetDynamicData");
  h("UserData_SetServerType", {0});
  EXPECT_EQ(h("NewServerWarcraft_GetActivityTimeInfo", {"begintime", 5}), Value(0));
}

}  // namespace
}  // namespace hall::test
