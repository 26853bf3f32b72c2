// The domino block challenge: a constant object read by its screen.
#include "support.hpp"

namespace hall::test {
namespace {

TEST(DuZhuChallenge, RoundMoneyIsAThousandPerTurn) {
  TestHost h({"ini/duzhuchallenge"});
  TablePtr o = h.host.object("duzhuchallenge");
  ASSERT_TRUE(o);
  const Value rounds = o->get("RoundMoney");
  ASSERT_TRUE(rounds.table());
  EXPECT_EQ(rounds.table()->length(), 10);
  for (int turn = 1; turn <= 10; ++turn) EXPECT_EQ(rounds[turn], Value(1000 * turn)) << turn;
  EXPECT_EQ(rounds[11], Value());
  // MaxRound has to equal the number of RoundMoney entries, so a change to one needs the same
  // change to the other.
  EXPECT_EQ(o->get("BaseInfo")["MaxRound"], Value(rounds.table()->length()));
}

TEST(DuZhuChallenge, TileModelsFollowTheCodeOrder) {
  TestHost h({"ini/duzhuchallenge"});
  const Value cards = h.host.object("duzhuchallenge")->get("CardInfo");
  ASSERT_TRUE(cards.table());
  EXPECT_EQ(cards.table()->size(), 29u);  // 28 tiles and the face-down one
  // A code is two digits from 0 to 6, the smaller first, so 10 and 65 are no tiles. Models run on
  // without gaps: codes 0 to 6 take 10023 to 10029, 11 follows with 10030, and 66, the 28th tile,
  // takes 10023 + 27 = 10050.
  const Case cases[] = {{{0}, 10023}, {{6}, 10029}, {{11}, 10030}, {{66}, 10050}, {{-1}, 10022},
                        {{7}, Value()}, {{10}, Value()}, {{65}, Value()}};
  for (const Case& c : cases) EXPECT_EQ(cards[c.args[0]], c.want) << json(c.args[0]);
}

TEST(DuZhuChallenge, TutorialTilesAreValidTileCodes) {
  TestHost h({"ini/duzhuchallenge"});
  TablePtr o = h.host.object("duzhuchallenge");
  const Value guide = o->get("GuideInfo");
  const Value cards = o->get("CardInfo");
  EXPECT_EQ(guide["User"], Value(26));
  EXPECT_EQ(guide["TargetNum"], Value(4));
  // Each guide value is used as a key into CardInfo; a code that is no tile would give nil and
  // fail the number check.
  for (const char* key : {"User", "Target1", "Target2", "Target3", "Target4", "Filed1", "Filed2"})
    EXPECT_TRUE(cards[guide[key]].is_number()) << key;
  const Value base = o->get("BaseInfo");
  EXPECT_EQ(base["ServerTime"], Value(1.5));
  EXPECT_EQ(base["GuideMoney"], Value(10000));
  EXPECT_EQ(base["JT_2"], Value("zxjl_jiantou3"));
  EXPECT_EQ(base["Kuang_1"], Value("zxjl_pailv"));
}

}  // namespace
}  // namespace hall::test
