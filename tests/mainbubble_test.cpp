/*
 * Tests how the hall picks speech bubbles: the trigger chooses a pool, a random draw chooses from
 * it, and the module remembers its last choice with a time. That remembered pair drives two waits,
 * 5000 ms until a shown bubble expires and 10000 ms before a stay-in-hall bubble may appear.
 * Callers pass the bubble now showing as the last argument, and it can expire only while it is
 * still the remembered choice. The order of calls within a test therefore matters, and a reset is
 * used where earlier draws would interfere.
 */
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "log_files.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;
// The four pools share no id and together cover rows 1 to 20. A new row has to be added to one of
// them.
const std::set<std::int64_t> kClick = {1, 2, 3, 15, 16, 17};
const std::set<std::int64_t> kEnter = {8, 9, 10, 11, 12, 13, 14};
const std::set<std::int64_t> kStayPoor = {4, 5, 18, 19};  // gold 0 to 999
const std::set<std::int64_t> kStayRich = {6, 7, 20};      // gold 1000 to 19999

class BubbleCfg : public ::testing::Test {
 protected:
  // BubbleCfg_GetBubbleID(trigger, now, gold, current) as a whole number.
  std::int64_t pick(Value trigger, Value now, Value gold = 0, Value current = 0) {
    // Time and gold are passed as Values so that tests can hand in nil, text or reals. An answer
    // that isn't whole fails here and yields -999, which is in no pool, instead of ending the
    // test.
    Value v = h("BubbleCfg_GetBubbleID", {trigger, now, gold, current});
    EXPECT_TRUE(v.whole()) << json(v);
    return v.whole().value_or(-999);
  }
  // The fallback text is no field's value, so "dflt" shows that the row lacks the field.
  Value info(Value id, Value field, Value fallback = "dflt") {
    return h("BubbleCfg_GetBubbleInfo", {id, field, fallback});
  }

  TestHost h{{"ini/mainbubble"}};
};

TEST_F(BubbleCfg, ObjectAndRelease) {
  TablePtr o = h.host.object("BubbleCfg");
  ASSERT_TRUE(o);
  std::set<std::string> got;
  // Gathers the names into a set because only membership matters, not the order in which the
  // object lists them.
  for (const auto& [key, op] : o->entries()) {
    EXPECT_TRUE(op.is_op());
    got.insert(std::string(key.text().value_or("?")));
  }
  EXPECT_EQ(got, (std::set<std::string>{"GetBubbleInfo", "GetBubbleID", "ResetBubbleData", "Unload"}));
  EXPECT_EQ(h.host.module("ini/mainbubble")->release, "BubbleCfg_Unload");
  EXPECT_TRUE(h.has_op("writefile"));
}

TEST_F(BubbleCfg, RowsAnswerTheirFieldsOrTheDefault) {
  expect_cases(h, "BubbleCfg_GetBubbleInfo",
               {
                   {{0, "TimeStep", -1}, 1000},
                   {{0, "effect", -1}, "ccdl_zhujiemian"},
                   {{0, "guide1_effect", -1}, "zjm_slottixing"},
                   {{0, "guide2_effect", -1}, "zjm_gouwuche"},
                   {{0, "guide3_effect", -1}, "ccdl_quickplay"},
                   {{0, "type", -1}, -1},
                   {{1, "type", -1}, 1},
                   {{1, "offset_time", -1}, 10000},
                   {{15, "offset_time", -1}, 10000},
                   {{2, "offset_time", -1}, -1},
                   {{9, "text", -1}, "STR_NPC_TEXT5"},
                   {{20, "text", -1}, "STR_NPC_TEXT13"},
                   {{6, "gold_min", -1}, 1000},
                   {{20, "gold_max", -1}, 19999},
                   {{4, "guide", -1}, 2},
                   {{19, "guide", -1}, 1},
                   {{8, "guide", -1}, -1},
                   {{21, "text", "x"}, "x"},
                   {{-1, "text", "x"}, "x"},
                   {{{}, "text", "x"}, "x"},
                   {{1, {}, "x"}, "x"},
                   {{1, "text"}, "STR_NPC_TEXT1"},
                   {{1, "nope"}, kNil},
               });
  // Every bubble shows for 5000 ms; the pools split rows 1 to 20 by trigger.
  for (int id = 1; id <= 20; ++id) {
    EXPECT_EQ(info(id, "time"), Value(5000)) << id;
    // The type is derived from the pools: 1 for a tap, 2 for entry and 3 for the rest, so row 18
    // must be type 3.
    const int type = kClick.count(id) ? 1 : kEnter.count(id) ? 2 : 3;
    EXPECT_EQ(info(id, "type"), Value(type)) << id;
    if (type == 3) {
      EXPECT_TRUE(kStayPoor.count(id) || kStayRich.count(id)) << id;
    }
  }
}

TEST_F(BubbleCfg, StayInHallWaitsTheLeastPauseSinceLoad) {
  // With nothing chosen yet the pause counts from 0: 9999 is too early, 10000 is just enough.
  EXPECT_EQ(pick(3, 9999, 500), 0);
  EXPECT_TRUE(kStayPoor.count(pick(3, 10000, 500)));
}

TEST_F(BubbleCfg, StayInHallPoolFollowsTheGoldRange) {
  struct GoldCase {
    Value gold;
    const std::set<std::int64_t>* pool;  // null: no bubble
  };
  // Both ends of a range belong to it, and 999.5 falls between the two ranges and gets no bubble.
  const GoldCase cases[] = {
      {0, &kStayPoor},      {999, &kStayPoor},     {999.5, nullptr},  {1000, &kStayRich},
      {19999, &kStayRich},  {20000, nullptr},      {-1, nullptr},     {INT64_MAX, nullptr},
      {{}, nullptr},        {"500", nullptr},      {std::nan(""), nullptr},
  };
  for (const GoldCase& c : cases) {
    // Without the reset, a bubble drawn for one case would start a pause and block the next, which
    // asks at the same time.
    h("BubbleCfg_ResetBubbleData");
    std::int64_t id = pick(3, 20000, c.gold);
    if (c.pool) {
      EXPECT_TRUE(c.pool->count(id)) << json(c.gold) << " answered " << id;
    } else {
      EXPECT_EQ(id, 0) << json(c.gold);
    }
  }
}

TEST_F(BubbleCfg, ShownBubbleExpiresAfterItsTimeAndThePauseRestartsThere) {
  // Drawn at 10000, the bubble lasts through 15000. The ask at 15001 ends it and restarts the
  // pause, so 25000 is 9999 ms later and still too early, while 25001 is enough.
  const std::int64_t id = pick(3, 10000, 500);
  ASSERT_TRUE(kStayPoor.count(id));
  EXPECT_EQ(pick(3, 15000, 500, id), id);  // exactly its time: kept
  EXPECT_EQ(pick(3, 15001, 500, id), 0);   // expired; the pause counts from here
  EXPECT_EQ(pick(3, 25000, 500, 0), 0);
  EXPECT_TRUE(kStayPoor.count(pick(3, 25001, 500, 0)));
}

TEST_F(BubbleCfg, MailAndRewardTriggersHaveNoBubbles) {
  EXPECT_EQ(pick(4, 50000, 500), 0);
  EXPECT_EQ(pick(5, 50000, 500), 0);
  // These triggers draw nothing, so a tap supplies the bubble. At 62000 it is 2000 ms old and
  // stays, at 65001 it is 5001 ms old and goes.
  const std::int64_t id = pick(1, 60000);
  EXPECT_EQ(pick(4, 62000, 0, id), id);  // not yet expired: kept
  EXPECT_EQ(pick(5, 65001, 0, id), 0);   // expired
}

TEST_F(BubbleCfg, TapAndEntryAlwaysDrawAFreshBubbleUniformly) {
  std::map<std::int64_t, int> click, enter;
  std::int64_t shown = pick(1, 0);
  // 700 draws over 6 tap bubbles average about 117 each, and over 7 entry bubbles 100 each. The
  // floors of 70 and 60 leave room for chance but catch a bubble that is hardly drawn.
  for (int i = 0; i < 700; ++i) {
    shown = pick(1, 100 + i, 0, shown);  // a bubble is showing: still a fresh draw
    ++click[shown];
    ++enter[pick(2, 100 + i, 0, shown)];
  }
  for (std::int64_t id : kClick) EXPECT_GT(click[id], 70) << id;
  for (std::int64_t id : kEnter) EXPECT_GT(enter[id], 60) << id;
  for (const auto& [id, n] : click) EXPECT_TRUE(kClick.count(id)) << id;
  for (const auto& [id, n] : enter) EXPECT_TRUE(kEnter.count(id)) << id;
}

TEST_F(BubbleCfg, ABubbleThatIsNotTheLastChoiceIsAnsweredBack) {
  // The remembered choice comes from the poor pool, which doesn't hold 7, so 7 is foreign to the
  // module and is answered back even long after any expiry.
  pick(3, 10000, 500);
  const Value triggers[] = {3, 4, 5, 0, 6, -1, 99, Value(), "3", 3.5};
  for (const Value& t : triggers) {
    EXPECT_EQ(h("BubbleCfg_GetBubbleID", {t, 90000, 500, 7}), Value(7)) << json(t);
    EXPECT_EQ(h("BubbleCfg_GetBubbleID", {t, 90000, 500, INT64_MAX}), Value(INT64_MAX)) << json(t);
  }
}

TEST_F(BubbleCfg, AnEmptyPoolForgetsTheLastChoice) {
  const std::int64_t id = pick(1, 0);
  EXPECT_EQ(pick(4, 100, 0, 0), 0);  // no mail bubbles: the last choice is dropped
  // The bubble is no longer the last choice, so it never expires.
  EXPECT_EQ(pick(3, 100000, 500, id), id);
}

TEST_F(BubbleCfg, FirstStayInHallChoiceWritesTheRowDefaults) {
  for (int id : {4, 5, 6, 7, 18, 19, 20}) EXPECT_EQ(info(id, "offset_time"), Value("dflt")) << id;
  // The ask comes too early and answers 0, yet the defaults are written to both gold pools all the
  // same.
  EXPECT_EQ(pick(3, 1, 500), 0);
  for (int id : {4, 5, 6, 7, 18, 19, 20}) EXPECT_EQ(info(id, "offset_time"), Value(10000)) << id;
  // Row 2 is a tap bubble, and the stay-in-hall ask must leave it alone.
  EXPECT_EQ(info(2, "offset_time"), Value("dflt"));
  EXPECT_EQ(info(4, "gold_max"), Value(999));
  // A reset forgets the choice but keeps the written defaults.
  h("BubbleCfg_ResetBubbleData");
  EXPECT_EQ(info(4, "offset_time"), Value(10000));
}

TEST_F(BubbleCfg, ResetAndReleaseForgetTheLastChoiceAndItsTime) {
  for (const char* forget : {"BubbleCfg_ResetBubbleData", "BubbleCfg_Unload"}) {
    // Gives the second round the same start, free of the choice left behind by the first.
    h("BubbleCfg_ResetBubbleData");
    const std::int64_t id = pick(3, 50000, 500);
    ASSERT_TRUE(kStayPoor.count(id));
    EXPECT_EQ(pick(3, 55000, 500, 0), 0);  // within the pause of the last choice
    EXPECT_EQ(h(forget), kNil);
    // This draw is itself a new last choice, hence the second call of the forgetting operation
    // before the expiry check.
    EXPECT_TRUE(kStayPoor.count(pick(3, 55000, 500, 0))) << forget;  // the pause counts from 0 again
    // The former bubble is not the last choice any more: it stays.
    EXPECT_EQ(h(forget), kNil);
    EXPECT_EQ(pick(3, 99999, 500, id), id) << forget;
  }
}

TEST_F(BubbleCfg, WithoutATimeATapOrEntryStillDrawsAndOnlyTheTimedPartsWait) {
  // Missing, text, NaN, infinite and boolean times all count as no time.
  const Value times[] = {Value(), "1000", std::nan(""), std::numeric_limits<double>::infinity(), true};
  for (const Value& t : times) {
    EXPECT_TRUE(kClick.count(h("BubbleCfg_GetBubbleID", {1, t, 0, 0}).whole().value_or(0))) << json(t);
    EXPECT_TRUE(kEnter.count(h("BubbleCfg_GetBubbleID", {2, t, 0, 7}).whole().value_or(0))) << json(t);
    EXPECT_EQ(h("BubbleCfg_GetBubbleID", {3, t, 500, 0}), Value(0)) << json(t);  // the pause needs a time
  }
  // A time-less draw becomes the last choice; its time is the one kept before.
  h("BubbleCfg_ResetBubbleData");
  // The second tap has no time, so 1000 stays the reference: the bubble is kept up to 6000 and
  // expires at 6001.
  pick(1, 1000);
  const std::int64_t id = pick(1, Value());
  ASSERT_TRUE(kClick.count(id));
  EXPECT_EQ(h("BubbleCfg_GetBubbleID", {3, Value(), 500, id}), Value(id));  // no time: no expiry
  EXPECT_EQ(pick(3, 6000, 500, id), id);
  EXPECT_EQ(pick(3, 6001, 500, id), 0);
  // A stay-in-hall ask without a time finds an empty pool and forgets the choice.
  const std::int64_t other = pick(1, 7000);
  EXPECT_EQ(h("BubbleCfg_GetBubbleID", {3, Value(), 500, 0}), Value(0));
  EXPECT_EQ(pick(3, 100000, 500, other), other);  // no longer the last choice: never expires
  // Huge times are compared soundly.
  h("BubbleCfg_ResetBubbleData");
  // These times lie far outside the range of a 64-bit integer, so a plain conversion would not be
  // usable.
  EXPECT_TRUE(kStayPoor.count(pick(3, 1e300, 500)));
  EXPECT_TRUE(kClick.count(pick(1, -1e300)));
}

TEST_F(BubbleCfg, DrawsFollowTheHostsRandomSource) {
  auto sequence = [&] {
    std::vector<std::int64_t> ids;
    h.host.platform().reseed(42);
    // Entry draws ignore both the pause and the earlier choice, so nothing but the seed can make
    // the two runs differ.
    for (int i = 0; i < 20; ++i) ids.push_back(pick(2, i));
    return ids;
  };
  EXPECT_EQ(sequence(), sequence());
}

TEST_F(BubbleCfg, WritefileAppendsTimeStampedLinesUnderDebug) {
  // Has to live until the last write. Its destructor restores the time zone, and the expected
  // stamps are in UTC.
  UtcClock clock(h);
  // The folder is not created by the write; the test makes it afterwards.
  h("writefile", {"no folder"});  // nothing written, nothing thrown
  EXPECT_FALSE(std::filesystem::exists(h.dir / "debug"));
  std::filesystem::create_directories(h.dir / "debug");
  // With arguments the text is a format. Without them, as in the next call, percent signs are kept
  // as they are.
  EXPECT_EQ(h("writefile", {"bubble %d shown for %s", 4, "500"}), kNil);
  h("writefile", {"%s%n\"\\"});
  h("writefile", {});
  // Each line is the stamp, two tabs, the text and a line end. The call without arguments still
  // writes a line, with empty text.
  std::string want = std::string(kStamp) + "\t\tbubble 4 shown for 500\n" + kStamp + "\t\t%s%n\"\\\n" + kStamp + "\t\t\n";
  EXPECT_EQ(read_file(h.dir / "debug" / "mainbubble.log"), want);
}

}  // namespace
}  // namespace hall::test
