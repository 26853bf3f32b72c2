// The main-screen challenges: constant objects read by their screens.
#include "support.hpp"

namespace hall::test {
namespace {

TEST(DuZhuChallenge, RoundMoneyIsAThousandPerTurn) {
  TestHost h({"ini/duzhuchallenge"});
  TablePtr o = h.host.object("duzhuchallenge");
  // The pointer is dereferenced on the next line, so a missing object has to end the test here.
  ASSERT_TRUE(o);
  const Value rounds = o->get("RoundMoney");
  ASSERT_TRUE(rounds.table());
  EXPECT_EQ(rounds.table()->length(), 10);
  for (int turn = 1; turn <= 10; ++turn) EXPECT_EQ(rounds[turn], Value(1000 * turn)) << turn;
  EXPECT_EQ(rounds[11], Value());
  // MaxRound is compared with the table's length, not with a literal 10, so adding a turn to one
  // without the other fails.
  EXPECT_EQ(o->get("BaseInfo")["MaxRound"], Value(rounds.table()->length()));
}

TEST(DuZhuChallenge, TileModelsFollowTheCodeOrder) {
  TestHost h({"ini/duzhuchallenge"});
  const Value cards = h.host.object("duzhuchallenge")->get("CardInfo");
  ASSERT_TRUE(cards.table());
  EXPECT_EQ(cards.table()->size(), 29u);  // 28 tiles and the face-down one
  // The cases fit two-digit codes whose first digit is never above the second: 0 to 6, 11 to 16,
  // 22 to 26 and so on, 28 in all. Models run on without gaps in that order, so 6 is 10029, the
  // next code 11 is 10030, and 66, the 28th, is 10023 + 27 = 10050. Codes 10 and 65 break the
  // order and have no model.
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
  // Each tutorial value is used as a key into CardInfo, so a code without a tile model gives nil
  // and fails. The four targets listed match TargetNum.
  for (const char* key : {"User", "Target1", "Target2", "Target3", "Target4", "Filed1", "Filed2"})
    EXPECT_TRUE(cards[guide[key]].is_number()) << key;
  const Value base = o->get("BaseInfo");
  EXPECT_EQ(base["ServerTime"], Value(1.5));
  EXPECT_EQ(base["GuideMoney"], Value(10000));
  EXPECT_EQ(base["JT_2"], Value("zxjl_jiantou3"));
  EXPECT_EQ(base["Kuang_1"], Value("zxjl_pailv"));
}

TEST(XuanPai, TotalMoneyIsTheSumOfTheTurns) {
  TestHost h({"ini/cfgxuanpai"});
  // The turns pay 1000, 2000 and so on to 10000, which is 1000 x 55.
  EXPECT_EQ(h.object_call("xuanpai", "GetTotalMoney"), Value(55000));
  const Value rounds = h.host.object("xuanpai")->get("RoundMoney");
  EXPECT_EQ(rounds[1], Value(1000));
  EXPECT_EQ(rounds[10], Value(10000));
  EXPECT_EQ(rounds.table()->length(), 10);
}

TEST(WordCollection, ThreeEqualRewards) {
  TestHost h({"ini/wordcollection"});
  const Value base = h.host.object("wordcollection")->get("BaseInfo");
  EXPECT_EQ(base["LetterNum"], Value(10));
  for (const char* r : {"Reward1", "Reward2", "Reward3"}) {
    EXPECT_EQ(base[r], Value(4005)) << r;
    // The view points into a temporary string that lives until the end of the full expression,
    // long enough for the lookup but not for keeping.
    EXPECT_EQ(base[std::string_view(std::string(r) + "Img")], Value("tyfgui_jinbi1")) << r;
    EXPECT_EQ(base[std::string_view(std::string(r) + "Gold")], Value(30000)) << r;
  }
  EXPECT_EQ(base["Reward4"], Value());
  EXPECT_EQ(base["CardFlyTime"], Value(0.75));
  EXPECT_EQ(base["CardFlyEndPosOffsetY"], Value(-14));
  EXPECT_EQ(base["LiHeFlyEndPosOffsetX"], Value(-55));
}

TEST(Challenges, PublishNoEntryPoints) {
  // Each module gets its own host, so a name or release found in a record cannot come from one of
  // the other three.
  for (const char* path : {"ini/duzhuchallenge", "ini/cfgxuanpai", "ini/wordcollection", "ini/minigame"}) {
    TestHost h({path});
    const ModuleRecord* r = h.host.module(path);
    ASSERT_TRUE(r) << path;
    EXPECT_TRUE(r->names.empty()) << path;
    EXPECT_TRUE(r->release.empty()) << path;
  }
}

}  // namespace
}  // namespace hall::test
