/*
 * Checks the newtexas getters for the lobby, for play and for the module's release. Each test
 * builds its own host, so dropped tables and withdrawn names stay inside one test. Fixed cases run
 * through a shared table of arguments and expected answers, while the list tests walk the rows and
 * check the arithmetic between them, then pin a few rows to exact numbers. The last test loads all
 * modules and reads the printed output of the default session.
 */
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "session.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

// NaN compares false with everything, so a stake chosen by bounds alone would fall through all of
// them.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Big blinds at and around every stake bound, and beyond any table.
const Value kExtremeBlinds[] = {-1,       0,        9999,      10000,     999999, 1000000, 99999999,
                                100000000, 1e12,     INT64_MAX, HUGE_VAL, -HUGE_VAL, kNaN};

// The expected answer is always the fifth entry, so unused arguments must be written as {} to hold
// their places. Those slots reach the getter as nil.
struct Lookup {
  Value a, b, c, d;
  Value expected;
};

// All four arguments are passed each time, even to getters that use one. The message prints them
// because a failure inside this loop would otherwise not say which case it was.
void check(TestHost& h, std::string_view name, std::initializer_list<Lookup> cases) {
  for (const Lookup& l : cases)
    EXPECT_EQ(h(name, {l.a, l.b, l.c, l.d}), l.expected)
        << name << " " << json(l.a) << " " << json(l.b) << " " << json(l.c) << " " << json(l.d);
}

// A value that is not whole records a failure and gives -1, so the test goes on. The fatal ASSERT
// macros cannot be used here because they need a function that returns void.
std::int64_t whole(const Value& v) {
  EXPECT_TRUE(v.whole()) << json(v);
  return v.whole().value_or(-1);
}

// ---------------------------------------------------------------------------
// Lobby.

TEST(NewTexasLobby, TableListRowsFollowTheirRules) {
  // The key "Amount" answers the row count instead of a row. The fatal assert keeps the loop from
  // walking positions that do not exist.
  TestHost h({"ini/newtexas"});
  ASSERT_EQ(h("newtexas_GetNewTexasTableList", {"Amount"}), Value(30));
  auto field = [&](int pos, const char* f) { return whole(h("newtexas_GetNewTexasTableList", {pos, f})); };
  std::map<std::int64_t, int> rows_of_type;
  std::int64_t last_type = 0, last_min = 0;
  for (int pos = 1; pos <= 30; ++pos) {
    std::int64_t id = field(pos, "id"), min = field(pos, "min_enter"), max = field(pos, "max_enter");
    std::int64_t bet = field(pos, "bet_unit"), type = field(pos, "type");
    SCOPED_TRACE("position " + std::to_string(pos));
    ++rows_of_type[type];
    EXPECT_EQ(max, 10 * min);
    // Type 0 needs 100 big blinds and the other types 50. Position 1 gives 100 * 2000 = 200000,
    // and position 7 gives 50 * 200 = 10000.
    EXPECT_EQ(min, (type == 0 ? 100 : 50) * bet);
    EXPECT_GE(type, last_type);  // a type's rows stand together, in rising stakes
    // Stakes rise only within a type. At position 7 the type changes from 0 to 1 and min_enter
    // drops from 20000000000 to 10000, so comparing across types would fail.
    if (pos > 1 && type == last_type) {
      EXPECT_GT(min, last_min);
    }
    // The id and the position agree up to 6 and then part: position 7 has id 9 and position 30 has
    // id 32.
    EXPECT_EQ(id, type == 0 ? pos : pos + 2);  // ids 7 and 8 are skipped
    // One getter takes the id and the other the position, and both must reach the same row. For
    // "max_player" both sides are nil.
    for (const char* f : {"id", "min_enter", "max_enter", "bet_unit", "type", "max_player"})
      EXPECT_EQ(h("newtexas_GetNewTexasInfo", {id, f}), h("newtexas_GetNewTexasTableList", {pos, f})) << f;
    // Types 1 to 3 enter with the buy-in range of the five-seat tables at that big blind.
    if (type > 0) {
      // Types 1 to 3 repeat the same eight stakes, and the formula folds a position back onto type
      // 1. Position 20 becomes 7 + 13 % 8 = 12.
      EXPECT_EQ(field(pos, "bet_unit"), field(7 + (pos - 7) % 8, "bet_unit"));
      for (int race = 0; race < 3; ++race) {
        EXPECT_EQ(h("newtexas_GetGameBuyInfo", {race, bet, "Min"}), Value(min)) << race;
        EXPECT_EQ(h("newtexas_GetGameBuyInfo", {race, bet, "Max"}), Value(max)) << race;
      }
    }
    last_type = type;
    last_min = min;
  }
  // The counts add up to the full list: 6 + 3 * 8 = 30.
  EXPECT_EQ(rows_of_type, (std::map<std::int64_t, int>{{0, 6}, {1, 8}, {2, 8}, {3, 8}}));

  struct Row {
    int pos;
    std::int64_t id, min, max, bet, type;
  } given[] = {{1, 1, 200000, 2000000, 2000, 0},
               {6, 6, 20000000000, 200000000000, 200000000, 0},
               {7, 9, 10000, 100000, 200, 1},
               {13, 15, 250000000, 2500000000, 5000000, 1},
               {30, 32, 500000000, 5000000000, 10000000, 3}};
  // The rules above are mostly ratios and would still hold if all stakes were scaled together, so
  // these rows pin real amounts. The largest ones do not fit in 32 bits.
  for (const Row& r : given) {
    SCOPED_TRACE("position " + std::to_string(r.pos));
    EXPECT_EQ(field(r.pos, "id"), r.id);
    EXPECT_EQ(field(r.pos, "min_enter"), r.min);
    EXPECT_EQ(field(r.pos, "max_enter"), r.max);
    EXPECT_EQ(field(r.pos, "bet_unit"), r.bet);
    EXPECT_EQ(field(r.pos, "type"), r.type);
  }
}

TEST(NewTexasLobby, TableListKeysWithoutRows) {
  TestHost h({"ini/newtexas"});
  // A missing row answers 0 for any field, while an existing row with an unknown field answers
  // nil. Callers can tell the two apart.
  check(h, "newtexas_GetNewTexasTableList",
        {{31, "id", {}, {}, 0},
         {0, "id", {}, {}, 0},
         {40, "anything", {}, {}, 0},
         {"amount", "id", {}, {}, 0},
         {1.5, "id", {}, {}, 0},
         {{}, {}, {}, {}, 0},
         {1.0, "id", {}, {}, 1},
         {7, "id", {}, {}, 9},
         {1, "max_player", {}, {}, {}},  // the main list has no such field
         {1, {}, {}, {}, {}}});
  // The key here is the id, so the gap at 7 and 8 answers 0 and id 9 gives the row at position 7.
  // The text "9" does not match.
  check(h, "newtexas_GetNewTexasInfo",
        {{7, "min_enter", {}, {}, 0},
         {8, "min_enter", {}, {}, 0},
         {9, "min_enter", {}, {}, 10000},
         {9.0, "type", {}, {}, 1},
         {33, "id", {}, {}, 0},
         {{}, "id", {}, {}, 0},
         {"9", "id", {}, {}, 0},
         {9, "max_player", {}, {}, {}}});
}

TEST(NewTexasLobby, FriendListRowsFollowTheirRules) {
  TestHost h({"ini/newtexas"});
  ASSERT_EQ(h("newtexas_GetNewTexasTableListFriend", {"Amount"}), Value(21));
  auto field = [&](int pos, const char* f) { return whole(h("newtexas_GetNewTexasTableListFriend", {pos, f})); };
  for (int pos = 1; pos <= 21; ++pos) {
    SCOPED_TRACE("friend room " + std::to_string(pos));
    std::int64_t bet = field(pos, "bet_unit");
    // The limits are 50 and 500 big blinds. Room 1 has a big blind of 200000, which gives 10000000
    // and 100000000.
    EXPECT_EQ(field(pos, "min_enter"), 50 * bet);
    EXPECT_EQ(field(pos, "max_enter"), 500 * bet);
    EXPECT_EQ(field(pos, "max_player"), 0);
    // Integer division groups the rooms by seven: rooms 1 to 7 give type 1, room 8 gives 7 / 7 + 1
    // = 2 and room 21 gives 20 / 7 + 1 = 3.
    EXPECT_EQ(field(pos, "type"), (pos - 1) / 7 + 1);
    if (pos > 7) {
      EXPECT_EQ(bet, field(pos - 7, "bet_unit"));  // the same seven stakes per type
    }
    // The first room of each type is skipped, because its stake starts again from the lowest.
    if ((pos - 1) % 7 > 0) {
      EXPECT_GT(bet, field(pos - 1, "bet_unit"));
    }
    // Friend rooms have no separate id, so both getters take the same number, and "id" must be nil
    // in both.
    for (const char* f : {"min_enter", "max_enter", "bet_unit", "type", "max_player", "id"})
      EXPECT_EQ(h("newtexas_GetNewTexasInfoFriend", {pos, f}), h("newtexas_GetNewTexasTableListFriend", {pos, f}))
          << f;
  }
  // The JSON text is compared as well, so the amount must print as a plain whole number without a
  // fraction or an exponent.
  EXPECT_EQ(json(h("newtexas_GetNewTexasTableListFriend", {1, "min_enter"})), "10000000");
  EXPECT_EQ(field(1, "max_enter"), 100000000);
  EXPECT_EQ(field(1, "bet_unit"), 200000);
  EXPECT_EQ(field(21, "min_enter"), 10000000000);
  EXPECT_EQ(field(21, "max_enter"), 100000000000);
  EXPECT_EQ(field(21, "bet_unit"), 200000000);
  EXPECT_EQ(field(21, "type"), 3);
  EXPECT_TRUE(h("newtexas_GetNewTexasTableListFriend", {1, "id"}).is_nil());
  check(h, "newtexas_GetNewTexasInfoFriend",
        {{21, "min_enter", {}, {}, 10000000000}, {22, "min_enter", {}, {}, 0}, {0, "type", {}, {}, 0},
         {{}, "type", {}, {}, 0}});
  check(h, "newtexas_GetNewTexasTableListFriend", {{22, "type", {}, {}, 0}, {"Count", "type", {}, {}, 0}});
}

TEST(NewTexasLobby, FriendRoomTimes) {
  TestHost h({"ini/newtexas"});
  // Types 2 and 3 are compared with type 1 only. The cases below fix real values at both ends, 0.5
  // at index 0 and 8 at index 5, and show that index 6 and type 4 have none.
  for (int index = 0; index < 6; ++index)
    for (int type : {2, 3})
      EXPECT_EQ(h("newtexas_GetTexasFriendRoomTime", {type, index}),
                h("newtexas_GetTexasFriendRoomTime", {1, index}));
  check(h, "newtexas_GetTexasFriendRoomTime",
        {{2, 0, {}, {}, 0.5},
         {1, 5, {}, {}, 8},
         {2, 6, {}, {}, {}},
         {2, -1, {}, {}, {}},
         {0, 0, {}, {}, {}},
         {4, 0, {}, {}, {}},
         {{}, 0, {}, {}, {}},
         {1, {}, {}, {}, {}}});
}

TEST(NewTexasLobby, BuyInsByExactBigBlind) {
  TestHost h({"ini/newtexas"});
  // The race type is looked up first, then the big blind, then "Min" or "Max". A miss at any step
  // gives 0, not nil. Race types 0 to 2 and 3 to 5 have different stake lists, so 200 is found for
  // race type 0 but not for 3, and 200000000 for 5 but not for 2.
  check(h, "newtexas_GetGameBuyInfo",
        {{0, 200, "Max", {}, 100000},
         {0, 200, "Min", {}, 10000},
         {0, 200.0, "Min", {}, 10000},
         {5, 200000000, "Min", {}, 10000000000},
         {5, 200000000, "Max", {}, 100000000000},
         {3, 200000, "Min", {}, 10000000},
         {3, 200, "Min", {}, 0},  // the nine-seat tables list no big blind 200
         {2, 200000000, "Min", {}, 0},
         {0, 500, "Min", {}, 0},  // no rounding to a listed stake
         {0, 200.5, "Min", {}, 0},
         {0, 200, "min", {}, 0},
         {0, 200, {}, {}, 0},
         {6, 200000, "Min", {}, 0},
         {-1, 200, "Min", {}, 0},
         {{}, 200, "Min", {}, 0},
         {0, {}, "Min", {}, 0}});
}

TEST(NewTexasLobby, QuickStartAndWaits) {
  TestHost h({"ini/newtexas"});
  for (Value kind : {Value(0), Value(1), Value(2), Value(3), Value(99), Value(), Value("x")})
    EXPECT_EQ(h("newtexas_GetQuickStartMinChip", {kind}), Value(1000)) << json(kind);
  // The wait changes at 2, 10 and 20 users, and a fraction stays in the band below: 1.99 still
  // waits 60 and 9.5 still waits 30. Negative, missing or text counts also get 60.
  check(h, "newtexas_GetWaitTime",
        {{1, {}, {}, {}, 60},
         {1.99, {}, {}, {}, 60},
         {2, {}, {}, {}, 30},
         {9, {}, {}, {}, 30},
         {9.5, {}, {}, {}, 30},
         {10, {}, {}, {}, 10},
         {19, {}, {}, {}, 10},
         {20, {}, {}, {}, 5},
         {INT64_MAX, {}, {}, {}, 5},
         {-3, {}, {}, {}, 60},
         {{}, {}, {}, {}, 60},  // no user count
         {"20", {}, {}, {}, 60}});
  // Only the number 1 gets the long step of 30. Unlike the wait above, 1.5 does not count as 1.
  check(h, "newtexas_GetWaitTimeStep",
        {{1, {}, {}, {}, 30},
         {1.0, {}, {}, {}, 30},
         {0, {}, {}, {}, 5},
         {2, {}, {}, {}, 5},
         {1.5, {}, {}, {}, 5},
         {"1", {}, {}, {}, 5},
         {{}, {}, {}, {}, 5}});
  EXPECT_EQ(h("newtexas_GetGameRecordTipTime"), Value(3000));
}

// The positions answering true, over every position and a few beyond the list.
std::set<int> recommended(TestHost& h, const Value& money, const Value& type) {
  std::set<int> out;
  // The range goes past the list's 30 rows on both sides, so a wrong true at -1, 0, 31 or 32 would
  // show up in the set.
  for (int pos = -1; pos <= 32; ++pos) {
    Value r = h("newtexas_IsRecommendTable", {money, type, pos});
    EXPECT_TRUE(r.is_bool()) << json(r);
    if (r.is_true()) out.insert(pos);
  }
  // With no position given the answer must be false, not nil.
  EXPECT_EQ(h("newtexas_IsRecommendTable", {money, type}), Value(false));
  return out;
}

TEST(NewTexasLobby, RecommendationMarksTheReachedRowAndTheOneBefore) {
  TestHost h({"ini/newtexas"});
  // The reached row is the last one of the type whose min_enter is not above the money. For
  // 2000000 and type 1 that is position 10, at 1000000, because position 11 needs 10000000, so 9
  // and 10 are marked. The row before is taken by position and may be of another type: type 2
  // starts at 15, so -5 marks 14 as well.
  struct Case {
    Value money, type;
    std::set<int> positions;
  } cases[] = {
      {2000000, 1, {9, 10}},
      {5000000, 0, {1, 2}},
      {1e12, 0, {5, 6}},       // the next row is of another type
      {5000, 1, {6, 7}},       // below every row: the type's first row and the one before
      {1000000, 1, {9, 10}},   // exactly a row's min_enter reaches it
      {9999999, 1, {9, 10}},
      {10000000, 1, {10, 11}},
      {0, 0, {1}},             // no row before the list's first
      {1e12, 3, {29, 30}},     // the last row of the list
      {-5, 2, {14, 15}},
      {2000000, 1.0, {9, 10}},
      {2000000, 4, {}},        // no row has the type
      {{}, 1, {}},             // no money
      {"2000000", 1, {}},
      {2000000, {}, {}},
      {2000000, "1", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(recommended(h, c.money, c.type), c.positions) << json(c.money) << " " << json(c.type);
  // Position 10 would be true here, so 10.5 must not be rounded to it.
  EXPECT_EQ(h("newtexas_IsRecommendTable", {2000000, 1, 10.5}), Value(false));
}

// ---------------------------------------------------------------------------
// Play.

TEST(NewTexasPlay, DealerFields) {
  TestHost h({"ini/newtexas"});
  // The field name and the number are joined into one key, so "Action" with 1 reads "Action1",
  // while "Action1" with 0 reads "Action10" and finds nothing. 1.9 answers like 1, but -0.5 does
  // not answer like 0, as cutting off the fraction would make it.
  check(h, "newtexas_GetDealActionInfo",
        {{200, 1, "Action", {}, "fapai"},
         {200, 2, "Action", {}, "feiwen"},
         {200, 0, "Action", {}, "idle"},
         {200, 3, "Time", {}, 1.0},
         {200, 2.0, "Time", {}, 1.0},  // "Time2", not "Time2.0"
         {200, 0, "heguan", {}, "heguan4"},
         {200, 1, "heguan", {}, {}},
         {200, 1.9, "Action", {}, "fapai"},
         {200, -0.5, "Action", {}, {}},
         {200, 4, "Action", {}, {}},
         {200, 1, "action", {}, {}},
         {200, 0, "Action1", {}, {}},
         {{}, 1, "Action", {}, {}},  // no big blind
         {"200", 1, "Action", {}, {}},
         {200, {}, "Action", {}, {}},
         {200, "1", "Action", {}, {}},
         {200, 1, {}, {}, {}}});
  // Numbers 2 and 3 have no entry here, although the getter above answers both.
  check(h, "newtexas_GeSNGtDealActionInfo",
        {{200, 1, "Action", {}, "fapai"},
         {200, 2, "Action", {}, {}},  // no tip animation
         {200, 3, "Action", {}, {}},
         {200, 1, "Time", {}, 1.0},
         {200, 2, "Time", {}, {}},
         {200, 0, "heguan", {}, "heguan4"},
         {{}, 0, "heguan", {}, {}}});
  // Any number will do as the big blind, even a negative, infinite or NaN one, and the answer
  // stays the same. Only a missing or text blind gives nil.
  for (const Value& blind : kExtremeBlinds) {
    EXPECT_EQ(h("newtexas_GetDealActionInfo", {blind, 1, "Action"}), Value("fapai")) << json(blind);
    EXPECT_EQ(h("newtexas_GeSNGtDealActionInfo", {blind, 0, "heguan"}), Value("heguan4")) << json(blind);
  }
}

TEST(NewTexasPlay, TipChipsBySeat) {
  TestHost h({"ini/newtexas"});
  for (Value race : {Value(0), Value(1), Value(2), Value(-1), Value(2.5), Value(3), Value(4), Value(5), Value(6),
                     Value(100)}) {
    // Race types below 3 have five seats and the others nine, including values outside 0 to 5: -1
    // and 2.5 give five, 100 gives nine. Every entry of the loop is a number, which the
    // dereference relies on.
    int seats = *race.number() < 3 ? 5 : 9;
    // The loop runs one seat too far on purpose, so that the first seat past the table is seen to
    // answer nil.
    for (int seat = 0; seat <= seats; ++seat) {
      std::string n = std::to_string(seat);
      Value effect = h("newtexas_GetChipToDealerInfo", {race, "ChipAction" + n});
      Value time = h("newtexas_GetChipToDealerInfo", {race, "chipActiontime" + n});
      if (seat < seats) {
        // Seats count from 0 in the key but from 1 in the effect name, so "ChipAction4" gives
        // "act_choumadashang5".
        EXPECT_EQ(effect, Value("act_choumadashang" + std::to_string(seat + 1))) << json(race) << " " << seat;
        EXPECT_EQ(time, Value(0.5)) << json(race) << " " << seat;
      } else {
        EXPECT_TRUE(effect.is_nil() && time.is_nil()) << json(race) << " " << seat;
      }
    }
  }
  // The key is matched as exact text, so "ChipAction04" and the lowercase "chipactiontime0" find
  // nothing.
  check(h, "newtexas_GetChipToDealerInfo",
        {{2, "ChipAction4", {}, {}, "act_choumadashang5"},
         {2, "ChipAction5", {}, {}, {}},
         {3, "ChipAction8", {}, {}, "act_choumadashang9"},
         {0, "ChipAction04", {}, {}, {}},
         {0, "chipactiontime0", {}, {}, {}},
         {{}, "ChipAction0", {}, {}, {}},
         {0, {}, {}, {}, {}}});
}

TEST(NewTexasPlay, ChatBubbleSide) {
  TestHost h({"ini/newtexas"});
  // The seat where the answer turns true depends on the race type. Race type 0 is already true at
  // seat 3, while race type 4 is still false at seat 4 and true at 5. A missing or text argument
  // gives false, not nil.
  check(h, "newtexas_GetChatBg",
        {{0, 0, {}, {}, false},
         {0, 2, {}, {}, false},
         {0, 3, {}, {}, true},
         {2, 4, {}, {}, true},
         {3, 3, {}, {}, false},
         {4, 4, {}, {}, false},
         {4, 5, {}, {}, true},
         {9, 8, {}, {}, true},
         {{}, 3, {}, {}, false},
         {0, {}, {}, {}, false},
         {"0", 3, {}, {}, false}});
}

TEST(NewTexasPlay, TableArt) {
  TestHost h({"ini/newtexas"});
  // A last argument of 1 selects the three-card art, and nil there works like 0. Misses answer an
  // empty string, not nil. The big blind must be a number even for the three-card art, which
  // otherwise accepts any race type.
  check(h, "newtexas_GetTableAni",
        {{2, 200, "TableAni", 0, "xdzpz_5omaha1"},
         {2, 200, "TableAni", 1, "xdzpz_3card1"},
         {7, 200, "TableAni", 1, "xdzpz_3card1"},  // the three-card art ignores the race type
         {{}, 200, "RaceType", 1, "xdzzjm_zmpk7"},
         {7, 200, "TableAni", 0, ""},
         {-1, 200, "TableAni", 0, ""},
         {3, 200, "TableAni", {}, "xdzpz_9dezhou1"},
         {4, 200, "RaceType", 0, "xdzzjm_zmpk5"},
         {5, 200, "BgAni", 0, "xdzpz_bg1"},
         {5, 200, "Other", 0, ""},
         {5, 200, {}, 0, ""},
         {2, {}, "TableAni", 0, ""},  // no big blind
         {2, "200", "TableAni", 1, ""}});
  for (const Value& blind : kExtremeBlinds) {
    EXPECT_EQ(h("newtexas_GetTableAni", {0, blind, "TableAni", 0}), Value("xdzpz_5dezhou1")) << json(blind);
    EXPECT_EQ(h("newtexas_GetTableAni", {5, blind, "TableAni", 1}), Value("xdzpz_3card1")) << json(blind);
  }
}

TEST(NewTexasPlay, ActionLabels) {
  TestHost h({"ini/newtexas"});
  // The ten actions are single bits from 0x001 to 0x200, so 0x400 below is the first value past
  // them.
  for (int bit = 0; bit < 10; ++bit) {
    Value flag = std::int64_t{1} << bit;
    EXPECT_EQ(h("newtexas_GetDoAction", {flag, "ActionIcon"}), Value("")) << bit;
    EXPECT_NE(h("newtexas_GetDoAction", {flag, "ActionBg"}), Value("")) << bit;
    EXPECT_TRUE(h("newtexas_GetDoAction", {flag, "ActionFontColor"}).whole()) << bit;
  }
  // The flags are matched whole, not tested bit by bit, so 0x003 gives an empty string and not one
  // of its two actions. The colour 0xfffff17f is above the largest signed 32-bit number and must
  // stay positive.
  check(h, "newtexas_GetDoAction",
        {{0x100, "ActionType", {}, {}, "STR_NEWEXAS_ACTION_BB"},  // an ante shows the big-blind text
         {0x001, "ActionType", {}, {}, "STR_NEWEXAS_ACTION_RAISE"},
         {0x020, "ActionFontColor", {}, {}, 0xfffff17f},
         {0x003, "ActionType", {}, {}, ""},  // two flags at once
         {0x400, "ActionBg", {}, {}, ""},
         {0, "ActionBg", {}, {}, ""},
         {0x010, "Other", {}, {}, ""},
         {{}, "ActionBg", {}, {}, ""}});
}

TEST(NewTexasPlay, HandClassesAndHistory) {
  TestHost h({"ini/newtexas"});
  // The power rises 10 a class, except 20 from two pair to three of a kind
  // and 5 from three of a kind to a straight.
  std::int64_t last = 0;
  // Class 0 starts at 5, since the steps add up to 95 and the last class has 100. Class 3 is then
  // 5 + 10 + 10 + 20 = 45, as the cases below confirm.
  for (int c = 0; c < 10; ++c) {
    std::int64_t p = whole(h("newtexas_GetCardType", {c, "power"}));
    if (c > 0) {
      EXPECT_EQ(p - last, c == 3 ? 20 : c == 4 ? 5 : 10) << c;
    }
    last = p;
    EXPECT_NE(h("newtexas_GetGameRecordCardType", {c}), Value("")) << c;
  }
  EXPECT_EQ(last, 100);
  // An unknown class gives an empty string, but an unknown field of a known class gives nil.
  check(h, "newtexas_GetCardType",
        {{3, "power", {}, {}, 45},
         {3.0, "power", {}, {}, 45},
         {10, "power", {}, {}, ""},
         {-1, "power", {}, {}, ""},
         {"3", "power", {}, {}, ""},
         {3, "Power", {}, {}, {}},
         {3, {}, {}, {}, {}}});
  check(h, "newtexas_GetGameRecordCardType",
        {{0, {}, {}, {}, "xdzdjjl_gaopai"}, {9, {}, {}, {}, "xdzdjjl_huangjia"}, {10, {}, {}, {}, ""},
         {{}, {}, {}, {}, ""}});
  for (int race = 0; race < 6; ++race)  // the nine-seat games record 7 players
    EXPECT_EQ(h("newtexas_GetGameRecordInfo", {6, race, "PlayerCount"}), Value(race < 3 ? 5 : 7)) << race;
  // The first two arguments must name an existing pair: 9 goes with race type 3 but not with 0.
  // All misses here are nil.
  check(h, "newtexas_GetGameRecordInfo",
        {{9, 3, "PlayerCount", {}, 7},
         {9, 3, "Bg", {}, "xdzdjjl_jw3card"},
         {9, 0, "PlayerCount", {}, {}},
         {2, 5, "GameType", {}, "STR_TEXAS_GAMERECORD_GAMETYPE_OMAHA"},
         {2, 2, "PlayerCount", {}, 7},
         {2, 7, "Bg", {}, {}},
         {6, 6, "Bg", {}, {}},
         {6, 0, "Other", {}, {}},
         {1, 0, "Bg", {}, {}},
         {{}, 0, "Bg", {}, {}}});
}

TEST(NewTexasPlay, SoundsButtonsAndTimings) {
  TestHost h({"ini/newtexas"});
  // "bet" and "raise" share one sound. Names are case-sensitive, so "Bet" gives nil.
  check(h, "newtexas_GetSound",
        {{"bet", {}, {}, {}, "sound/holdem_game_raise.ogg"},
         {"raise", {}, {}, {}, "sound/holdem_game_raise.ogg"},
         {"check", {}, {}, {}, "sound/holdem_game_pass.ogg"},
         {"click", {}, {}, {}, "sound/holdem_ui_click.ogg"},
         {"Bet", {}, {}, {}, {}},
         {{}, {}, {}, {}, {}}});
  // Both indexes run from 0 to 2, and anything outside gives nil.
  check(h, "newtexas_GetQuickRaise",
        {{0, 0, {}, {}, "xdzzjm_3bbbtn"},
         {1, 1, {}, {}, "xdzzjm_potbtn"},
         {2, 2, {}, {}, "xdzzjm_x5btn"},
         {3, 0, {}, {}, {}},
         {0, 3, {}, {}, {}},
         {-1, 0, {}, {}, {}},
         {0, {}, {}, {}, {}}});
  // The key really is spelled "PubilcTime", and the usual spelling finds nothing. A miss gives an
  // empty string here, nil in newtexas_GetDlgInfo and 0 in newtexas_GetChipPos.
  check(h, "newtexas_GetCardActiveInfo",
        {{"PubilcTime", {}, {}, {}, 700}, {"PublicTime", {}, {}, {}, ""}, {"", {}, {}, {}, ""}, {{}, {}, {}, {}, ""}});
  check(h, "newtexas_GetDlgInfo",
        {{"chipmoneyShow", {}, {}, {}, 0.5},
         {"showEmotion", {}, {}, {}, 2.0},
         {"DealerTalk", {}, {}, {}, 2.0},
         {"ShowFHTime", {}, {}, {}, 3.0},
         {"PubilcTime", {}, {}, {}, {}},  // seconds settings only
         {"FallY", {}, {}, {}, {}},
         {{}, {}, {}, {}, {}}});
  check(h, "newtexas_GetChipPos",
        {{"FallY", {}, {}, {}, 30}, {"FlySpeed", {}, {}, {}, 0.3}, {"fally", {}, {}, {}, 0}, {{}, {}, {}, {}, 0}});
  EXPECT_EQ(h("newtexas_GetAddTimeTimes"), Value(2));
  EXPECT_EQ(h("newtexas_GetChipShowWait"), Value(3000));
}

// ---------------------------------------------------------------------------
// Module object and release.

std::vector<std::string> short_names(TestHost& h) {
  std::vector<std::string> out;
  // Each key must be text, or the dereference has nothing to read. The names are copied into
  // strings, so the caller can keep them.
  for (const auto& [key, value] : h.host.object("newtexas")->entries()) out.emplace_back(*key.text());
  return out;
}

TEST(NewTexasModule, ObjectHoldsEveryEntryPointUnderItsShortName) {
  TestHost h({"ini/newtexas"});
  TablePtr object = h.host.object("newtexas");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->size(), 28u);
  for (const std::string& name : short_names(h)) {
    // The operation under the short name must be the same one the host finds under the full name,
    // so both ways of calling run the same code.
    Value op = object->get(std::string_view(name));
    EXPECT_TRUE(op.is_op()) << name;
    EXPECT_EQ(h.host.lookup("newtexas_" + name), op) << name;
  }
  EXPECT_EQ(h.host.module("ini/newtexas")->release, "newtexas_Unload");
}

TEST(NewTexasModule, ReleaseDropsSixTablesAndWithdrawsFourNames) {
  TestHost h({"ini/newtexas"});
  h("newtexas_Unload");
  std::set<std::string> without_op;
  // The module object still lists its short names after the release, which is how the names that
  // lost their operation can be found.
  for (const std::string& name : short_names(h))
    if (!h.has_op("newtexas_" + name)) without_op.insert("newtexas_" + name);
  EXPECT_EQ(without_op, (std::set<std::string>{"newtexas_GetDlgInfo", "newtexas_GetDealActionInfo",
                                               "newtexas_GetChipToDealerInfo", "newtexas_GetChatBg"}));
  // The dropped tables' getters answer their defaults.
  EXPECT_TRUE(h("newtexas_GetSound", {"bet"}).is_nil());
  EXPECT_TRUE(h("newtexas_GetQuickRaise", {0, 0}).is_nil());
  // Each getter keeps its own kind of miss after the release: nil, an empty string or 0, the same
  // as for an unknown key before it.
  EXPECT_EQ(h("newtexas_GetTableAni", {0, 200, "TableAni", 0}), Value(""));
  EXPECT_EQ(h("newtexas_GetDoAction", {1, "ActionBg"}), Value(""));
  EXPECT_EQ(h("newtexas_GetCardType", {3, "power"}), Value(""));
  EXPECT_EQ(h("newtexas_GetGameBuyInfo", {0, 200, "Min"}), Value(0));
  // The hand-history images and labels are not among the dropped tables.
  EXPECT_EQ(h("newtexas_GetGameRecordCardType", {3}), Value("xdzdjjl_santiao"));
  EXPECT_EQ(h("newtexas_GetGameRecordInfo", {9, 3, "PlayerCount"}), Value(7));
  // The lists stay.
  EXPECT_EQ(h("newtexas_GetNewTexasTableList", {7, "id"}), Value(9));
  // The recommendation reads the main list, which is kept, so position 10 is still marked for this
  // money and type.
  EXPECT_EQ(h("newtexas_IsRecommendTable", {2000000, 1, 10}), Value(true));
  EXPECT_EQ(h("newtexas_GetNewTexasInfoFriend", {21, "type"}), Value(3));
  // A second release finds the same state.
  h("newtexas_Unload");
  // The withdrawn name stays withdrawn and the kept one stays, so a repeated release neither fails
  // nor removes more.
  EXPECT_FALSE(h.has_op("newtexas_GetChatBg"));
  EXPECT_TRUE(h.has_op("newtexas_GetSound"));
}

TEST(NewTexasModule, DefaultSessionShowsAStartingHandAndARecommendedTable) {
  Host host;
  // The session calls more than one module, so the whole set is loaded here instead of newtexas
  // alone.
  host.load_all();
  std::istringstream in{std::string(tool::kDefaultSession)};
  std::ostringstream out, err;
  // A result other than 0 ends the test and prints the session's error text.
  ASSERT_EQ(tool::run_session(host, in, out, err, "default session"), 0) << err.str();
  std::string text = out.str();
  // The lines are compared as exact text, so the order of the JSON keys and the spacing count too.
  // With 2000000 and type 1, position 10 is the reached row and 11 lies above the money, hence
  // true and then false.
  for (const char* line : {
           R"({"call":"NewTexasPower_GetCardPower","args":[0,1,12,1,11],"answer":8})",
           R"({"call":"NewTexasPower_GetCardMaxPower","args":[0],"answer":10})",
           R"({"call":"newtexas_IsRecommendTable","args":[2000000,1,10],"answer":true})",
           R"({"call":"newtexas_IsRecommendTable","args":[2000000,1,11],"answer":false})",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace
}  // namespace hall::test
