#include <cmath>
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

std::string text(const Value& v) { return v.is_text() ? std::string(*v.text()) : "<not a text>"; }

// A host with the partner service and landing hosts set.
Host::Options partner_hosts() {
  Host::Options o;
  o.settings.set(SettingId::PartnerServiceHost, "partner.example");
  o.settings.set(SettingId::PartnerLandingHost, "land.example");
  return o;
}

Value sign_request(TestHost& h, Value combined, Value invite) {
  return h("Partner_GetParam", {combined, 555, "tok", "td", invite, "dev", 1700000000, 9});
}

TEST(PartnerRequest, KeyFormSplitsTheServerAndOsAndLeavesAnEmptyCodeOut) {
  TestHost h({"ini/partner"});
  EXPECT_EQ(sign_request(h, 123, "AB12"),
            Value("account_id=555&game_id=9&invite_code=AB12&os_type=3&sdk_device_id=dev&server_id=12"
                  "&timestamp=1700000000&token=tok&tongdun_token=td&key="));
  EXPECT_EQ(h("Partner_GetUrlParam", {"s1g"}),
            Value(R"({"account_id":555,"invite_code":"AB12","os_type":3,"sdk_device_id":"dev","server_id":12,)"
                  R"("timestamp":1700000000,"token":"tok","tongdun_token":"td","sign":"s1g"})"));
  EXPECT_EQ(h("Partner_GetTimeStamp"), Value(1700000000));

  EXPECT_EQ(sign_request(h, 40, ""),
            Value("account_id=555&game_id=9&os_type=0&sdk_device_id=dev&server_id=4"
                  "&timestamp=1700000000&token=tok&tongdun_token=td&key="));
  // The body keeps the empty code.
  EXPECT_NE(text(h("Partner_GetUrlParam", {"s"})).find(R"("invite_code":"",)"), std::string::npos);
}

TEST(PartnerRequest, FirstArgumentIsSplitRoundingDown) {
  TestHost h({"ini/partner"});
  struct {
    Value combined;
    std::string os, server;
  } cases[] = {
      {7, "os_type=7", "server_id=0"},
      {-7, "os_type=3", "server_id=-1"},
      {-10, "os_type=0", "server_id=-1"},
      {INT64_MAX, "os_type=7", "server_id=922337203685477580"},
      {INT64_MIN, "os_type=2", "server_id=-922337203685477581"},
  };
  for (const auto& c : cases) {
    std::string s = text(sign_request(h, c.combined, "x"));
    EXPECT_NE(s.find("&" + c.os + "&"), std::string::npos) << s;
    EXPECT_NE(s.find("&" + c.server + "&"), std::string::npos) << s;
  }
}

TEST(PartnerRequest, MissingNumbersAnswerNothingAndKeepTheLastRequest) {
  TestHost h({"ini/partner"});
  EXPECT_EQ(h("Partner_GetUrlParam", {"s"}), kNil);
  EXPECT_EQ(h("Partner_GetTimeStamp"), kNil);
  sign_request(h, 123, "A");
  EXPECT_EQ(sign_request(h, kNil, "B"), kNil);
  EXPECT_EQ(sign_request(h, 12.5, "B"), kNil);
  EXPECT_EQ(h("Partner_GetParam", {123, "555", "t", "t", "B", "d", 1, 2}), kNil);
  EXPECT_EQ(h("Partner_GetParam", {123, 555, "t", "t", "B", "d", 1}), kNil);
  EXPECT_NE(text(h("Partner_GetUrlParam", {"s"})).find(R"("invite_code":"A")"), std::string::npos);
}

TEST(PartnerRequest, TextToSignHoldsTheRawCodeAndTheBodyStaysJson) {
  TestHost h({"ini/partner"});
  // The service rebuilds the text to sign from the raw values, so the code
  // stands in it as passed; the JSON body escapes it.
  const std::string hostile = "a\"b\\c\n&server_id=1&key=%s";
  std::string source = text(sign_request(h, 123, hostile));
  EXPECT_EQ(source, "account_id=555&game_id=9&invite_code=" + hostile +
                        "&os_type=3&sdk_device_id=dev&server_id=12&timestamp=1700000000&token=tok&tongdun_token=td&key=");

  auto body = nlohmann::json::parse(text(h("Partner_GetUrlParam", {"q\"uote"})));
  EXPECT_EQ(body["invite_code"], hostile);
  EXPECT_EQ(body["sign"], "q\"uote");
  EXPECT_EQ(body["server_id"], 12);
  EXPECT_FALSE(body.contains("game_id"));
}

TEST(PartnerAddresses, RequestAddressesAndShareUrl) {
  TestHost h({"ini/partner"}, partner_hosts());
  EXPECT_EQ(h("Partner_GetPartnerUrl", {"sign"}), Value("https://partner.example/partner/invite/bePartner"));
  EXPECT_EQ(h("Partner_GetInviteUrl"), Value("https://partner.example/partner/invite/fillInCode"));
  EXPECT_EQ(h("Partner_GetShareUrl", {"Join", "code:", "!", "AB12", 2}), Value("Join code:AB12!"));
  EXPECT_EQ(h("Partner_GetShareUrl", {"Join", kNil, kNil, 4711}), Value("Join 4711"));
}

// The landing page of an address: its path between the host and "/?InviteCode=".
std::string page_of(const std::string& url) {
  auto end = url.find("/?InviteCode=");
  auto start = url.find("/download/");
  if (end == std::string::npos || start == std::string::npos) return "<no page in " + url + ">";
  return url.substr(start, end - start);
}

TEST(PartnerAddresses, NoAddressWhileItsHostIsNotSet) {
  TestHost h({"ini/partner"});
  EXPECT_EQ(h("Partner_GetPartnerUrl", {"sign"}), Value(""));
  EXPECT_EQ(h("Partner_GetInviteUrl"), Value(""));
  EXPECT_EQ(h("Partner_GetPageUrl", {"ZZ", 2}), Value(""));
  // The share text gets no address, only the code.
  EXPECT_EQ(h("Partner_GetShareText", {"[%s] %s", "ZZ", 2}), Value("[] ZZ"));
  EXPECT_EQ(h("Partner_GetPageUrl", {"ZZ", 2}), Value(""));
  // A host set now counts from the next call.
  h.host.platform().settings().set(SettingId::PartnerLandingHost, "land.example");
  h.host.platform().fix_clock(1700000000);
  std::string page = text(h("Partner_GetPageUrl", {"ZZ", 1}));
  EXPECT_TRUE(page == "https://land.example/download/partner1ar/?InviteCode=ZZ" ||
              page == "https://land.example/download/partner2ar/?InviteCode=ZZ" ||
              page == "https://land.example/download/partner3ar/?InviteCode=ZZ")
      << page;
}

TEST(PartnerLanding, ShareTextFillsTheAddressAndCodeAndIsRememberedOnce) {
  TestHost h({"ini/partner"}, partner_hosts());
  h.host.platform().fix_clock(1700000000);
  std::string share = text(h("Partner_GetShareText", {"Go %s now, code %s.", "a b&c", 2}));
  auto at = share.find("/?InviteCode=a%20b%26c now, code a b&c.");
  ASSERT_NE(at, std::string::npos) << share;
  const std::string page = page_of(share);
  EXPECT_TRUE(page == "/download/partner1" || page == "/download/partner2" || page == "/download/partner3") << page;

  // Remembered for the next page address only, whatever its language.
  std::string remembered = text(h("Partner_GetPageUrl", {"ZZ", 1}));
  EXPECT_EQ(page_of(remembered), page);
  EXPECT_TRUE(remembered.ends_with(page + "/?InviteCode=ZZ")) << remembered;

  // Then a fresh draw from the clock-seeded source: the same clock draws the
  // same page as a share text would.
  std::string fresh = text(h("Partner_GetPageUrl", {"ZZ", 2}));
  h("Partner_GetShareText", {"%s", "x", 2});
  EXPECT_EQ(page_of(fresh), page_of(text(h("Partner_GetPageUrl", {"ZZ", 2}))));
}

TEST(PartnerLanding, ShareTemplateIsFilledPrintfStyleOrLeftUnfilled) {
  TestHost h({"ini/partner"}, partner_hosts());
  std::string share = text(h("Partner_GetShareText", {"%s %s 100%%", "K9", 1}));
  ASSERT_TRUE(share.starts_with("https://land.example/download/partner")) << share;
  EXPECT_TRUE(share.ends_with("ar/?InviteCode=K9 K9 100%")) << share;
  // A template its two values do not fill (a refused %n, a third slot, a
  // number directive) comes back as written.
  for (const char* t : {"%n%s %s", "%s %s %s", "%d %s"})
    EXPECT_EQ(h("Partner_GetShareText", {t, "K9", 1}), Value(t)) << t;
  EXPECT_EQ(h("Partner_GetShareText", {kNil, "K9", 1}), Value(""));
}

TEST(PartnerLanding, ArabicDrawsTheArabicTwinsAndEveryPageOccurs) {
  TestHost h({"ini/partner"}, partner_hosts());
  std::set<std::string> arabic, other;
  for (std::time_t t = 0; t < 60; ++t) {
    h.host.platform().fix_clock(1700000000 + t);
    arabic.insert(page_of(text(h("Partner_GetPageUrl", {"C", 1}))));
    other.insert(page_of(text(h("Partner_GetPageUrl", {"C", 7}))));
  }
  EXPECT_EQ(arabic, (std::set<std::string>{"/download/partner1ar", "/download/partner2ar", "/download/partner3ar"}));
  EXPECT_EQ(other, (std::set<std::string>{"/download/partner1", "/download/partner2", "/download/partner3"}));
}

TEST(PartnerFunds, LevelsByContributionAndRecruits) {
  TestHost h({"ini/partner"});
  expect_cases(h, "Partner_GetNewFundReturnCfg",
               {{{"count"}, 15},
                {{"lev", 8}, 8},
                {{"Rad", 15}, 0.8},
                {{"bgInx", 5}, 3},
                {{"sevendayNum", 12}, 15},
                {{"money", 5}, 3000000},
                {{"icon", 12}, "hhrtb_lv5"},
                {{"lev", 0}, kNil},
                {{"lev", 16}, kNil},
                {{"nope", 1}, kNil}});
  expect_cases(h, "Partner_GetTodayFundIndex",
               {{{100000000, 30}, 15},
                {{INT64_MAX, INT64_MAX}, 15},
                {{99999999, 30}, 14},
                {{100000000, 29}, 14},
                {{1000000, 7}, 8},
                {{999999, 7}, 7},
                {{1000000, 6}, 7},
                {{10000000, 10}, 11},
                {{10000000, 14}, 11},  // the recruits between 10 and 15 reach level 11
                {{10000, 1}, 2},
                {{9999, 1}, 1},
                {{1, 0}, 1},
                {{0, 0}, kNil},
                {{1, -1}, kNil},
                {{kNil, 30}, kNil},
                {{"1", 0}, kNil}});
  expect_cases(h, "Partner_GetMaxNewFundMoney",
               {{{-1}, 10},
                {{0}, 150000},
                {{6}, 45000000},
                {{29}, 10000000000},
                {{1}, 400000},
                {{9}, 300000000},
                {{14}, 700000000},
                {{10}, 10000000000},  // no level needs 11 recruits: the top income
                {{30}, 10000000000},
                {{INT64_MAX}, 10000000000},
                {{-2}, kNil},
                {{kNil}, kNil},
                {{std::nan("")}, kNil}});
  expect_cases(h, "Partner_GetPartnerFundData",
               {{{45, "lev"}, 8}, {{100.0, "money"}, 10000000000}, {{10, "icon"}, "hhrtb_lv1"}, {{11, "lev"}, kNil},
                {{kNil, "lev"}, kNil}});
}

// The levels rise with the seven-day recruits 0 to 10, 15, 20, 25 and 30;
// every other figure rises with them, the income is the ratio times the team
// contribution, and the icons run from lv1 to lv7.
TEST(PartnerFunds, LevelsRiseTogether) {
  TestHost h({"ini/partner"});
  auto field = [&](const char* f, std::int64_t lev) { return h("Partner_GetNewFundReturnCfg", {f, lev}); };
  const std::int64_t recruits[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30};
  int last_icon = 0;
  for (std::int64_t lev = 1; lev <= 15; ++lev) {
    EXPECT_EQ(field("lev", lev), Value(lev));
    EXPECT_EQ(field("sevendayNum", lev), Value(recruits[lev - 1])) << lev;
    EXPECT_EQ(field("bgInx", lev), Value(3)) << lev;
    const auto team = field("teamCon", lev).whole().value_or(0), coeff = field("coeff", lev).whole().value_or(0);
    EXPECT_EQ(field("money", lev), Value(team * coeff)) << lev;
    const std::string icon(field("icon", lev).text().value_or(""));
    ASSERT_TRUE(icon.starts_with("hhrtb_lv")) << lev;
    const int level_icon = std::stoi(icon.substr(8));
    EXPECT_TRUE(level_icon == last_icon || level_icon == last_icon + 1) << lev;
    last_icon = level_icon;
    if (lev == 1) continue;
    for (const char* f : {"teamCon", "coeff", "money", "teamXia", "Rad"})
      EXPECT_GT(field(f, lev).number().value_or(0), field(f, lev - 1).number().value_or(0)) << f << " " << lev;
    // The level is reached exactly at its own figures, not one below them.
    EXPECT_EQ(h("Partner_GetTodayFundIndex", {team, recruits[lev - 1]}), Value(lev));
    EXPECT_EQ(h("Partner_GetTodayFundIndex", {team - 1, recruits[lev - 1]}), Value(lev - 1));
    EXPECT_EQ(h("Partner_GetPartnerFundData", {coeff, "lev"}), Value(lev));
  }
  EXPECT_EQ(last_icon, 7);
}

TEST(PartnerFunds, BroadcastListWheelAndStages) {
  TestHost h({"ini/partner"});
  expect_cases(h, "Partner_GetDrawBroadInfo",
               {{{kNil, "count"}, 5}, {{1, "money"}, 8664454}, {{5, "name"}, "CN_RES_NAME1"}, {{6, "money"}, kNil},
                {{0, "date"}, kNil}});
  expect_cases(h, "Partner_GetLotteryStage",
               {{{"value", 10000}, 0},
                {{"value", 50000}, 2},
                {{"value", 50000000}, 11},
                {{"value", 7}, 0},
                {{0, "angel"}, 3630},
                {{11, "va"}, 50000000},
                {{4, "tm"}, 4.5},
                {{4, "actTpy"}, 14},
                {{12, "va"}, 0},
                {{-1, "va"}, 0},
                {{3, "nope"}, 0}});
  expect_cases(h, "Partner_GetCashPreStage", {{{1}, 1000}, {{3}, 100000}, {{5}, 10000000}, {{0}, 0}, {{6}, 0}});
  expect_cases(h, "Partner_GetCashDrawStage", {{{1}, 1000}, {{21}, 5000000000000}, {{0}, 0}, {{22}, 0}, {{kNil}, 0}});
  expect_cases(h, "Partner_GetCashStagePro",
               {{{"count"}, 4}, {{0, "Cash"}, 1000}, {{3, "Pro"}, 0.24}, {{4, "Cash"}, kNil}, {{-1, "Pro"}, kNil}});
  expect_cases(h, "Partner_GetJumpToIndex",
               {{{0, 9}, 0}, {{3, 0}, 0}, {{3, 4}, 0}, {{3, 5}, 2}, {{10, 9}, 6}, {{kNil, 9}, 0}, {{3, "9"}, 0}});
}

TEST(PartnerSettings, ScreenSettingsAndTheObject) {
  TestHost h({"ini/partner"});
  expect_cases(h, "Partner_GetCfg",
               {{{"newFoundPlayTime"}, 1.5},
                {{"highlightColor"}, 0xffff7e00},
                {{"CodeTm"}, 180},
                {{"HeadFrame4"}, "hhrzjm2_ranktxk"},
                {{"BroastInterTm"}, 3.0},
                {{"new_ani5_delay"}, 14700},
                {{"notify_child"}, "zjm_tyjinbi"},
                // Sound files the art does not name.
                {{"spin_sound"}, kNil},
                {{"new_partner"}, kNil},
                {{"nope"}, kNil},
                {{kNil}, kNil}});
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "new_ani" + std::to_string(i);
    EXPECT_TRUE(h("Partner_GetCfg", {name + "_sound"}).is_nil()) << name;
  }
  TablePtr object = h.host.object("Partner");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->get("MaxLotNum"), Value(10));
  EXPECT_EQ(h.object_call("Partner", "GetCashPreStage", {2}), Value(10000));
  EXPECT_EQ(h.object_call("Partner", "Unload"), kNil);
  EXPECT_FALSE(h.has_op("Partner_Unload"));
  EXPECT_EQ(h.host.module("ini/partner")->release, "");
}

}  // namespace
}  // namespace hall::test
