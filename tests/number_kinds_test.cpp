// Numbers keep the kind their row writes: a whole number answers an integer
// and prints without a fraction ("16", not "16.0"), a written real stays a
// real ("1.0" stays "1.0") even in a column that mixes the two.
#include "support.hpp"

namespace hall::test {
namespace {

struct KindCase {
  const char* what;  // for the failure message
  Value answer;
  const char* json;  // the answer as a host prints it
};

// A data field of a module object, or of a field of it.
Value object_field(TestHost& h, std::string_view object, std::string_view field) {
  TablePtr o = h.host.object(object);
  if (!o) {
    ADD_FAILURE() << "no module object " << object;
    return {};
  }
  return o->get(field);
}

TEST(NumberKinds, MixedColumnsAnswerEachNumberInTheKindItIsWritten) {
  TestHost h({"ini/newtexas", "ini/baccarrat", "ini/teenpatti", "ini/texasraffle", "ini/action_effect",
              "ini/texastable", "ini/vlmmain"});
  const Value bac_odds = object_field(h, "BacCarRat", "BetOdds");
  const Value teen_odds = object_field(h, "TeenPatti", "BetOdds");
  const Value dealer = object_field(h, "BacCarRat", "Dealer");
  const KindCase cases[] = {
      // Friend-room durations 0.5, 1, 2, 3, 4, 8: only the first is a real.
      {"friend room time 0", h("newtexas_GetTexasFriendRoomTime", {2, 0}), "0.5"},
      {"friend room time 1", h("newtexas_GetTexasFriendRoomTime", {2, 1}), "1"},
      {"friend room time 5", h("newtexas_GetTexasFriendRoomTime", {1, 5}), "8"},
      // Baccarat odds, coin machine 3 and premium machine 4.
      {"baccarat odds 3", bac_odds[3], "[16,16,2.1,2.2,10,2.6,1.6,18]"},
      {"baccarat odds 4", bac_odds[4], "[11,12,13,14,15,16,17,18]"},
      {"baccarat dealer", dealer, R"({"fapai":{"Time":1.5},"happy":{"Time":1},"idle":{"Time":0}})"},
      // Teen patti: the same odds on machines 7 and 8.
      {"teen patti odds 7", teen_odds[7], "[2.1,2.1,14,3,3.1,10,15,110]"},
      {"teen patti odds 8", teen_odds[8], "[2.1,2.1,14,3,3.1,10,15,110]"},
      // Written reals stay reals, and so do columns of real factors.
      {"wheel scale 0", h("TexasRaffle_GetRaffleInfo", {1, 0, "Scale"}), "1.0"},
      {"wheel scale 5", h("TexasRaffle_GetRaffleInfo", {1, 5, "Scale"}), "0.005"},
      {"tween scale", h("action_effect_GetActionCfg", {"2602_1018", 1, "beginScaleX"}), "1.0"},
      {"dealer time", h("newtexas_GetDealActionInfo", {200, 3, "Time"}), "1.0"},
      {"emote time", h("TexasTable_GetDlgInfo", {"showEmotion"}), "2.0"},
      {"advert interval", h("VlmMain_GetAdInterval"), "2.0"},
  };
  for (const KindCase& c : cases) EXPECT_EQ(json(c.answer), c.json) << c.what;
}

// The caption reads the odds as they are kept: whole odds show no fraction.
TEST(NumberKinds, OddsCaptionsShowWholeOddsWithoutAFraction) {
  TestHost h({"ini/baccarrat", "ini/teenpatti"});
  TablePtr bac = h.host.object("BacCarRat");
  TablePtr teen = h.host.object("TeenPatti");
  ASSERT_TRUE(bac && teen);
  auto caption = [&](const TablePtr& o, std::int64_t machine, std::int64_t area) {
    const Value args[] = {machine, area};
    return h.host.registry().invoke(o->get("GetOddsShow"), Args(args));
  };
  EXPECT_EQ(caption(bac, 3, 1), Value("1:16"));
  EXPECT_EQ(caption(bac, 3, 3), Value("1:2.1"));
  EXPECT_EQ(caption(teen, 7, 8), Value("1:110"));
  EXPECT_EQ(caption(teen, 8, 5), Value("1:3.1"));
}

}  // namespace
}  // namespace hall::test
