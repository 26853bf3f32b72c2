/*
 * Checks ini/newfruitmachine through its object, as it publishes no entry points. A symbol id
 * leads to one of 24 lights, the light to its payout rate and bet id, and the bet id to a button
 * and an award sound. The tests walk these tables and ask the lookups for the same facts, so a
 * changed row has to stay consistent with the rest. Symbol 25 belongs to no light and draws one at
 * random.
 */
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

class NewFruitMachine : public ::testing::Test {
 protected:
  TestHost h{{"ini/newfruitmachine"}};
  Value field(const char* name) { return h.host.object("newfruitmachine")->get(name); }
  Value call(const char* op, std::initializer_list<Value> args = {}) {
    return h.object_call("newfruitmachine", op, args);
  }
};

TEST_F(NewFruitMachine, HandsOutItsObjectOnly) {
  const ModuleRecord* m = h.host.module("ini/newfruitmachine");
  EXPECT_TRUE(m->names.empty());
  EXPECT_TRUE(m->release.empty());
  EXPECT_TRUE(field("BetPool")["Gold"].is_table());
  EXPECT_TRUE(field("BetPool")["EMoney"].is_table());
  EXPECT_TRUE(field("RaffleIcon").is_table());
}

TEST_F(NewFruitMachine, SuitableChipBands) {
  const double inf = std::numeric_limits<double>::infinity();
  // The upper bound belongs to its band: with gold 10000000 is rate 1 and 10000001 is rate 2.
  // Without gold the bands are far lower, so 1 is rate 1, 2 is already rate 2 and 51 is rate 5.
  const Case cases[] = {
      {{10000000, true}, 1},
      {{10000001, true}, 2},
      {{100000000, true}, 2},
      {{1000000000, true}, 3},
      {{10000000000, true}, 4},
      {{10000000001, true}, 5},
      {{INT64_MAX, true}, 5},
      {{0, true}, 1},
      {{-5, true}, 1},
      {{INT64_MIN, true}, 1},
      {{1, false}, 1},
      {{2, false}, 2},
      {{5, false}, 2},
      {{10, false}, 3},
      {{50, false}, 4},
      {{51, false}, 5},
      {{51}, 5},  // bGold absent: the premium bands
      {{2}, 2},
      {{10000001, 1}, 2},  // any true value but false chooses gold
      {{inf, true}, 5},
      {{-inf, false}, 1},
      {{std::nan(""), true}, 1},  // no wealth: the lowest rate
      {{{}, true}, 1},
      {{"99999999999", true}, 1},
  };
  for (const Case& c : cases) {
    std::vector<Value> a = c.args;
    // A case with one argument is filled up with nil, so {51} is called as 51 and nil and a[1] can
    // be read.
    a.resize(2);
    EXPECT_EQ(call("GetSuitableId", {a[0], a[1]}), c.want) << args_text(c.args);
  }
}

// Lights 11 and 23 give way to the light after them: 12 and 24 come about
// twice as often as any other light.
TEST_F(NewFruitMachine, RandomSymbolDrawsALightSkippingElevenAndTwentyThree) {
  std::map<std::int64_t, int> seen;
  const int draws = 24000;
  for (int i = 0; i < draws; ++i) {
    Value v = call("GetIdRaffleIndex", {25});
    // The ASSERT forms leave the test at once, so the lines below do not dereference an answer
    // that is no whole number.
    ASSERT_TRUE(v.whole());
    ASSERT_GE(*v.whole(), 1);
    ASSERT_LE(*v.whole(), 24);
    ++seen[*v.whole()];
  }
  // count() leaves the map as it is, whereas seen[11] would insert a zero and spoil the size of 22
  // checked below.
  EXPECT_EQ(seen.count(11), 0u);
  EXPECT_EQ(seen.count(23), 0u);
  EXPECT_EQ(seen.size(), 22u);
  // With 24000 draws over 24 places a light comes up about 1000 times and light 12 about 2000
  // times. The limit of one and a half times, about 1500, lies far from both, so chance hardly
  // ever fails the test.
  EXPECT_GT(seen[12], seen[1] * 3 / 2);
  EXPECT_GT(seen[24], seen[13] * 3 / 2);
  EXPECT_FALSE(call("GetIdRaffleIndex", {25.0}).is_nil());
}

TEST_F(NewFruitMachine, SymbolLookupsWithoutALightAnswerNothing) {
  // 25 is in this list but not in the next one: it has an index, drawn anew, but no rate, bet id
  // or sound of its own.
  for (const Value& symbol : {Value(25), Value(0), Value(26), Value(-1), Value(), Value("1"), Value(24.5)}) {
    EXPECT_TRUE(call("GetIdRaffleIconRate", {symbol}).is_nil()) << json(symbol);
    EXPECT_TRUE(call("GetRaffleIconToBetId", {symbol}).is_nil()) << json(symbol);
    EXPECT_TRUE(call("GetRewardIdPlaySound", {symbol}).is_nil()) << json(symbol);
  }
  for (const Value& symbol : {Value(0), Value(26), Value(), Value(24.5), Value("3")})
    EXPECT_TRUE(call("GetIdRaffleIndex", {symbol}).is_nil()) << json(symbol);
}

// Every light is found again by its symbol id, pays a bet id 0 to 7 at most
// its button's multiple, and every bet button is paid by some light at its
// full multiple.
TEST_F(NewFruitMachine, TwentyFourLightsFoundByTheirSymbols) {
  Value lights = field("RaffleIcon");
  Value buttons = field("BetIcon");
  std::map<std::int64_t, std::int64_t> multiple;  // bet id -> BetRate
  for (std::int64_t row = 1; row <= 8; ++row) multiple[*buttons[row]["id"].whole()] = *buttons[row]["BetRate"].whole();
  std::set<std::int64_t> symbols, full;
  std::int64_t count = 0;
  for (const auto& [key, light] : lights.table()->entries()) {
    ++count;
    ASSERT_TRUE(key.whole()) << json(key);
    Value id = light["id"];
    ASSERT_TRUE(id.whole()) << json(light);
    // A light with symbol 25 could not be found again, since that id draws at random.
    EXPECT_NE(*id.whole(), 25);
    EXPECT_TRUE(symbols.insert(*id.whole()).second) << "symbol shared: " << json(id);
    // The key is the light's position, so this checks the way back from symbol to light.
    EXPECT_EQ(call("GetIdRaffleIndex", {id}), key);
    EXPECT_EQ(call("GetIdRaffleIconRate", {id}), light["rate"]);
    EXPECT_EQ(call("GetRaffleIconToBetId", {id}), light["beticon"]);
    std::int64_t bet = *light["beticon"].whole();
    // Checked first because multiple[bet] would quietly insert 0 for an unknown bet id.
    ASSERT_TRUE(multiple.count(bet)) << json(light);
    std::int64_t rate = *light["rate"].whole();
    EXPECT_GT(rate, 0) << json(light);
    EXPECT_LE(rate, multiple[bet]) << json(light);
    if (rate == multiple[bet]) full.insert(bet);
  }
  EXPECT_EQ(count, 24);
  // The table has 24 entries and positions 1 to 24 are all filled, so no other key is left.
  for (std::int64_t light = 1; light <= 24; ++light) EXPECT_TRUE(lights[light].is_table()) << light;
  // Bet ids outside the eight buttons were refused above, so eight entries mean each button has a
  // light paying its full multiple.
  EXPECT_EQ(full.size(), 8u);
}

// The award sound of a light is the one of the bet id it pays.
TEST_F(NewFruitMachine, AwardSoundFollowsTheBetIdALightPays) {
  const std::map<std::int64_t, std::string> award = {
      {0, "sound/vlm_fruitmachine_award_apple.mp3"},      {1, "sound/vlm_fruitmachine_award_orange.mp3"},
      {2, "sound/vlm_fruitmachine_award_lemon.mp3"},      {3, "sound/vlm_fruitmachine_award_bell.mp3"},
      {4, "sound/vlm_fruitmachine_award_watermelon.mp3"}, {5, "sound/vlm_fruitmachine_award_star.mp3"},
      {6, "sound/vlm_fruitmachine_award_7.mp3"},          {7, "sound/vlm_fruitmachine_award_bar.mp3"},
  };
  Value sounds = field("BetIconSound");
  for (const auto& [bet, file] : award) EXPECT_EQ(sounds[bet], Value(file)) << bet;
  std::set<std::int64_t> paid;
  for (const auto& [key, light] : field("RaffleIcon").table()->entries()) {
    std::int64_t bet = *light["beticon"].whole();
    paid.insert(bet);
    // at() throws for a bet id without a listed sound, which fails the test instead of comparing
    // with an empty name.
    EXPECT_EQ(call("GetRewardIdPlaySound", {light["id"]}), Value(award.at(bet))) << json(light);
  }
  // at() lets only the ids 0 to 7 through, so equal sizes mean all eight are paid by some light.
  EXPECT_EQ(paid.size(), award.size());
  // The bar lights.
  for (std::int64_t light : {3, 4}) {
    Value id = field("RaffleIcon")[light]["id"];
    ASSERT_EQ(call("GetRaffleIconToBetId", {id}), Value(7));
    EXPECT_EQ(call("GetRewardIdPlaySound", {id}), Value("sound/vlm_fruitmachine_award_bar.mp3"));
  }
}

// Each money's pools are read from its own list, the first row of an id
// winning; an id of the other money's list answers 0.
TEST_F(NewFruitMachine, PoolIndexesByMoney) {
  Value pools = field("BetPool");
  for (const char* money : {"Gold", "EMoney"}) {
    // The std::string makes this compare the text; two plain char pointers would compare
    // addresses.
    const bool gold = std::string(money) == "Gold";
    Value own = pools[money], other = pools[gold ? "EMoney" : "Gold"];
    ASSERT_GT(own.table()->length(), 0) << money;
    std::set<std::int64_t> ids;
    for (std::int64_t row = 1; row <= own.table()->length(); ++row) {
      Value id = own[row]["id"];
      ASSERT_TRUE(id.whole()) << money << row;
      // insert() reports false for an id already seen. That row is skipped because the lookup
      // answers with the first row, whose index may differ.
      if (!ids.insert(*id.whole()).second) continue;  // a later row of an id is never read
      EXPECT_EQ(call("GetIdPoolIndex", {id, gold}), own[row]["nIndex"]) << money << row;
    }
    for (std::int64_t row = 1; row <= other.table()->length(); ++row) {
      // An id found in both lists rightly answers with the own list's index, so only ids foreign
      // to this money are expected to give 0.
      if (ids.count(*other[row]["id"].whole())) continue;
      EXPECT_EQ(call("GetIdPoolIndex", {other[row]["id"], gold}), Value(0)) << money << row;
    }
  }
  // bGold absent: the premium pools.
  Value premium = pools["EMoney"][1];
  // Row 1 is the first with its id, so it is the row the lookup finds.
  EXPECT_EQ(call("GetIdPoolIndex", {premium["id"]}), premium["nIndex"]);
  for (const Value& id : {Value(0), Value(-1), Value(), Value("1"), Value(1.5)})
    for (bool gold : {true, false}) EXPECT_EQ(call("GetIdPoolIndex", {id, gold}), Value(0)) << json(id);
}

TEST_F(NewFruitMachine, BetButtonsRunInFallingBetIdOrder) {
  EXPECT_EQ(call("GetBetIconCount"), Value(8));
  // 0 is the bet id of row 8 and also the answer for a row that does not exist, so rows 8 and 9
  // look alike here.
  const Case rows[] = {{{1}, 7}, {{8}, 0}, {{0}, 0}, {{9}, 0}, {{}, 0}, {{-1}, 0}, {{"1"}, 0}};
  for (const Case& c : rows) EXPECT_EQ(call("GetBetIconId", {c.args.empty() ? Value() : c.args[0]}), c.want);
  Value icons = field("BetIcon");
  ASSERT_EQ(icons.table()->length(), 8);
  Value sounds = field("BetIconSound");
  const std::string stem = "vlm_fruitmachine_bet_", tail = ".mp3";
  for (std::int64_t row = 1; row <= 8; ++row) {
    Value b = icons[row];
    // Row 1 holds bet id 7 and row 8 holds bet id 0.
    EXPECT_EQ(b["id"], Value(8 - row)) << row;
    EXPECT_EQ(call("GetBetIconId", {row}), b["id"]);
    // The press sound and the award sound of a bet id name the same symbol.
    std::string press(*b["clicksound"].text());
    // rfind with position 0 tests for a prefix. It is asserted because the cut below counts on the
    // stem being there.
    ASSERT_EQ(press.rfind(stem, 0), 0u) << press;
    // Row 1's "vlm_fruitmachine_bet_bar.mp3" has 28 characters; less 21 for the stem and 4 for the
    // tail leaves the 3 of "bar".
    std::string symbol = press.substr(stem.size(), press.size() - stem.size() - tail.size());
    EXPECT_EQ(sounds[b["id"]], Value("sound/vlm_fruitmachine_award_" + symbol + tail)) << row;
    std::string normal(*b["iconnormal"].text());
    std::string base = normal.substr(0, normal.size() - 6);  // without "normal"
    EXPECT_EQ(b["iconclick"], Value(base + "click")) << row;
    EXPECT_EQ(b["iconunclick"], Value(base + "unclick")) << row;
  }
  // Payout multiples fall with the bet id.
  for (std::int64_t row = 2; row <= 8; ++row)
    EXPECT_LT(*icons[row]["BetRate"].whole(), *icons[row - 1]["BetRate"].whole());
  EXPECT_EQ(icons[1]["BetRate"], Value(100));
  EXPECT_EQ(icons[8]["BetRate"], Value(5));
  EXPECT_EQ(sounds[7], Value("sound/vlm_fruitmachine_award_bar.mp3"));
  EXPECT_TRUE(sounds[8].is_nil());
}

}  // namespace
}  // namespace hall::test
