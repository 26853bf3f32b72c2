/*
 * Checks the Info operations, which look up fixed interface settings by key and build page
 * addresses from platform settings. A failed lookup ends in one of two ways: some operations
 * return a fallback passed by the caller, others a fixed result such as 0, nil or a default name.
 * Numeric keys match by value, so 766.0 finds 766, but the text form of a number does not. Entry
 * points are called by their full name or as members of the Info object, and some tests check
 * which of the two routes exists. The last test releases the module and checks what survives.
 */
#include <string>

#include "ini/info_cardhall.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

TEST(InfoCardHall, QuickTypeAniIsAnEntryPointOnly) {
  TestHost h({"ini/info"});
  // The keys run against the numbers in the names: 0 gives the one ending in 3, and 2 the one
  // ending in 1. The keys 4 and -1, a key given as text and a missing key share one default name.
  expect_cases(h, "Info_GetQuickTypeAni",
               {{{0}, "qiehuan_tubiao3"},
                {{2}, "qiehuan_tubiao1"},
                {{3}, "ccdl_qpoaishuaguang"},
                {{4}, "ccdl_qpbysg"},
                {{-1}, "ccdl_qpbysg"},
                {{"0"}, "ccdl_qpbysg"},
                {{}, "ccdl_qpbysg"}});
  EXPECT_TRUE(h.host.object("Info")->get("GetQuickTypeAni").is_nil());
  // The counterpart to the line above: the object does carry operations, so the nil there is
  // particular to GetQuickTypeAni.
  EXPECT_TRUE(h.host.object("Info")->get("GetBindPhoneUrl").is_op());
}

TEST(InfoCardHall, QuickPlayTargetIsQiuqiuDomino) {
  // Read straight from the header's constant, so this test needs no host.
  EXPECT_EQ(info::kQuickPlay.gametype, 2);
  EXPECT_EQ(info::kQuickPlay.quickplay, 2);
}

TEST(InfoCardHall, LoadingScreenFieldsOrDefault) {
  TestHost h({"ini/info"});
  // The second argument is the fallback, returned with its own type. The number 250 finds nothing
  // although it is the value stored under BeginCenter, because values are not searched.
  expect_cases(h, "Info_GetNewLoadingInfo",
               {{{"CenterY", 7}, -200},
                {{"LeftX", 7}, 0},
                {{"ContinueEff", 7}, "newloading"},
                {{"Music", 7}, "sound/17902.ogg"},
                {{"Other", 7}, 7},
                {{250, "d"}, "d"},
                {{}, {}}});
}

TEST(InfoCardHall, DlgMultiInfoWalksTheKeyPath) {
  TestHost h({"ini/info"});
  // Used below as a key. It is not unpacked into a path, so the BetSound inside it leads nowhere.
  Table key_record{{"BetSound", 1}};
  // After the window id and the fallback, the remaining arguments are keys taken in turn. The walk
  // ends once it reaches a plain value, so More and Keys after BetSound change nothing. An empty
  // path gives the fallback, and so does a nil key, which is not skipped to reach the BetSound
  // behind it.
  expect_cases(h, "Info_GetDlgMultiInfo",
               {
                   {{766, "d", "BetSound"}, "Sound/holdem_raise.ogg"},
                   {{766, "d", "BetSound", "More", "Keys"}, "Sound/holdem_raise.ogg"},
                   {{766, "d", "PotEffect"}, ""},
                   {{766, "d", "BetEffect"}, "d"},
                   {{766, "d"}, "d"},
                   {{766, "d", {}, "BetSound"}, "d"},
                   {{766, "d", Value(key_record), "BetSound"}, "d"},
                   {{766.0, "d", "BetSound"}, "Sound/holdem_raise.ogg"},
                   {{1, "d", "BetSound"}, "d"},
                   {{"766", "d", "BetSound"}, "d"},
                   {{Value(), "d", "BetSound"}, "d"},
               });
}

TEST(InfoCardHall, TexasEffects) {
  TestHost h({"ini/info"});
  Value seat = h("Info_GetTexasEffInfo", {9, 3});
  EXPECT_EQ(seat["y"], Value(300));
  EXPECT_EQ(seat["EffName"], Value("vlm_jsgxyh1"));
  // Seats count from 0, so seat 5 of 5 and seat 9 of 9 are one past the last and give 0. A caller
  // must therefore expect either a seat table or the number 0 before reading fields such as y.
  expect_cases(h, "Info_GetTexasEffInfo",
               {{{5, 5}, 0}, {{7, 0}, 0}, {{"WinNumMoveMax", 0}, 0}, {{9, 9}, 0}, {{Value(), Value()}, 0}, {{9}, 0}});
  expect_cases(h, "Info_GetTexasInfo",
               {{{"WinNumMoveMax"}, 20}, {{"WinnerShowResultTime"}, 500}, {{"Absent"}, 0}, {{7}, 0}, {{}, 0}});
  // The seat tables are handed whole, seats from 0.
  Value five = h("Info_GetTexasInfo", {5});
  // Index 4 is the fifth and last seat. Reading past it in the whole table gives nil, where
  // Info_GetTexasEffInfo gives 0.
  EXPECT_EQ(five[4]["x"], Value(-10));
  EXPECT_TRUE(five[5].is_nil());
  EXPECT_EQ(h("Info_GetTexasInfo", {9})[8]["y"], Value(90));
}

TEST(InfoCardHall, GameCfgPagerAndEntries) {
  TestHost h({"ini/info"});
  // There is no fallback argument here: an absent record, an absent field and a missing field name
  // all give nil. Record 0 describes the pager and the entries start at 1, so funId is missing
  // from record 0 while record 3 has it.
  expect_cases(h, "Info_GetGameCfg",
               {
                   {{0, "Total"}, 6},
                   {{0, "PointRes"}, "vlmmain_fanyebtn"},
                   {{1, "ImgRes"}, "vlmmain_omahabtn"},
                   {{2, "FgEffect"}, "dicecup_fjqh"},
                   {{3, "funId"}, 3},
                   {{1, "FgEffect"}, {}},
                   {{0, "funId"}, {}},
                   {{4, "funId"}, {}},
                   {{{}, "funId"}, {}},
                   {{2}, {}},
               });
}

TEST(InfoCardHall, SetupCenterIconAndSetupWeb) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetSetupCenterIcon",
               {{{0, "d"}, "vlmpukesetup_iconiphon"}, {{3, "d"}, "vlmpukesetup_icondelete"}, {{4, "d"}, "d"},
                {{-1, 5}, 5}, {{Value(), "d"}, "d"}});
  // The outside page is the setting settings_centre.address, "" until set.
  EXPECT_EQ(h("Info_GetSetupWeb"), Value(""));
  // Set after the module has loaded and answered once, so the next result shows that the setting
  // is read again at the call and not kept from load time.
  h.host.platform().settings().set(SettingId::SettingsCentreAddress, "https://setup.example/");
  EXPECT_EQ(h("Info_GetSetupWeb"), Value("https://setup.example/"));
}

TEST(InfoCardHall, BindPhoneUrlCarriesTheLanguageCode) {
  TestHost h({"ini/info"});
  // No address while the host the flag picks is not set.
  EXPECT_EQ(h("Info_GetBindPhoneUrl", {7, false}), Value(""));
  h.host.platform().settings().set(SettingId::EventSiteHost, "events.example");
  // Only the first host is set at this point, and the flag asks for the other one. Neither host
  // stands in for the other, so the result is still empty.
  EXPECT_EQ(h("Info_GetBindPhoneUrl", {7, true}), Value(""));
  h.host.platform().settings().set(SettingId::EventSiteTestHost, "test.events.example");
  // Builds the expected address; only the host and the language code vary.
  auto want = [](std::string_view host, const char* code) {
    return "https://" + std::string(host) + "/evt/shoujiblindreward/?language=" + code;
  };
  const std::string_view live = "events.example", test = "test.events.example";
  // The first argument picks the language code and the second picks the host. 10.0 counts as 10,
  // while 11, the text form of 7 and nil end at en_us, the code that 2 also gives. A missing flag
  // means the live host.
  expect_cases(h, "Info_GetBindPhoneUrl",
               {
                   {{7, false}, want(live, "ta")},
                   {{7}, want(live, "ta")},
                   {{7, true}, want(test, "ta")},
                   {{7, 0}, want(test, "ta")},  // any value but nil and false is the debug flag
                   {{2, true}, want(test, "en_us")},
                   {{1, {}}, want(live, "ar")},
                   {{2, {}}, want(live, "en_us")},
                   {{3, {}}, want(live, "sp")},
                   {{4, {}}, want(live, "fr")},
                   {{5, {}}, want(live, "zh_cn")},
                   {{6, {}}, want(live, "en_us")},
                   {{8, {}}, want(live, "ru")},
                   {{9, {}}, want(live, "tu")},
                   {{10.0, {}}, want(live, "en-id")},
                   {{11, {}}, want(live, "en_us")},
                   {{"7", {}}, want(live, "en_us")},
                   {{Value(), Value()}, want(live, "en_us")},
               });
}

TEST(InfoCardHall, TournamentPointsAndLuckyDrawValues) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetScatteredData",
               {{{"NTexasMttJackpotScale", 1}, 1000},
                {{"NeedMttDownTip"}, true},
                {{"NTexasMttExtraAniSection"}, "[img]ui://interface/jifenstore_jifen32[/img]"},
                {{"GPointBoYiLevReq", "x"}, 2},
                {{"Other"}, {}},
                {{}, {}}});
  // 2.5 lies between 1 and 5 and still gives false, so comparing against the two ends alone would
  // not be enough.
  expect_cases(h, "Info_NeedGlobalPointSettle",
               {{{1}, true}, {{5}, true}, {{0}, false}, {{6}, false}, {{10}, false}, {{2.5}, false}, {{}, false}});
  // Passing no key is a request of its own and gives 100000, while an unknown key such as day
  // gives nil.
  expect_cases(h, "Info_GetLuckDrawInfo",
               {{{}, 100000}, {{"hour"}, 23}, {{"min"}, 50}, {{"showlastidtime"}, 3600}, {{"day"}, {}}, {{1}, {}}});
}

TEST(InfoCardHall, LevelBackgroundBands) {
  TestHost h({"ini/info"});
  // A band starts at its lower bound: 99 is in the first and 100 in the second, 399.5 is still in
  // the third and 400 opens the fourth. Negative values fall in the first band and values from 900
  // in the seventh. Text is not converted, so it gives nil.
  expect_cases(h, "Info_GetBoYiLevBg",
               {{{-5}, "ltwf1_bydj1pic"},
                {{99}, "ltwf1_bydj1pic"},
                {{100}, "ltwf1_bydj2pic"},
                {{399.5}, "ltwf1_bydj3pic"},
                {{400}, "ltwf1_bydj4pic"},
                {{799}, "ltwf1_bydj5pic"},
                {{899}, "ltwf1_bydj6pic"},
                {{900}, "ltwf1_bydj7pic"},
                {{"100"}, {}},
                {{}, {}}});
}

TEST(InfoCardHall, Constants) {
  TestHost h({"ini/info"});
  EXPECT_EQ(h("Info_GetMainIdleEffect"), Value("tongyong_dianji"));
  EXPECT_EQ(h("Info_GetMainIdleTime"), Value(5000));
  EXPECT_EQ(h("Info_GetAchievnetFitstEff"), Value("activity_yindao"));
  EXPECT_EQ(h("Info_GetTextGuidClickFitstEff"), Value("dzpk_xsjcgq"));
  EXPECT_EQ(h("Info_GetFriendRoomBoYiLev"), Value(13));
  EXPECT_EQ(h("Info_GetDuZhuChallangeEnterMoneyTxt"), Value(55000));
}

TEST(InfoCardHall, ZoomNumInfoIsNotPublished) {
  TestHost h({"ini/info"});
  // Both routes are checked, since a name can exist on one and be absent from the other, as
  // GetQuickTypeAni is.
  EXPECT_FALSE(h.has_op("Info_GetZoomNumInfo"));
  EXPECT_TRUE(h.host.object("Info")->get("GetZoomNumInfo").is_nil());
}

// The release drops the window settings, keeps the effect, pager, icon and
// loading tables, and leaves the entry points bound.
TEST(InfoCardHall, ReleaseDropsOnlyTheWindowSettings) {
  TestHost h({"ini/info"});
  // The module records its release operation by name, so renaming the operation means changing
  // this record too.
  EXPECT_EQ(h.host.module("ini/info")->release, "Info_Unload");
  EXPECT_TRUE(h.host.release("ini/info"));
  EXPECT_EQ(h("Info_GetDlgMultiInfo", {766, "d", "BetSound"}), Value("d"));
  // The fallback here as well shows that the whole record of 766 is gone, not just its BetSound.
  EXPECT_EQ(h("Info_GetDlgMultiInfo", {766, "d", "PotEffect"}), Value("d"));
  EXPECT_EQ(h("Info_GetTexasInfo", {"WinNumMoveMax"}), Value(20));
  EXPECT_EQ(h("Info_GetTexasEffInfo", {9, 3})["y"], Value(300));
  EXPECT_EQ(h("Info_GetGameCfg", {2, "FgEffect"}), Value("dicecup_fjqh"));
  EXPECT_EQ(h("Info_GetSetupCenterIcon", {1, "d"}), Value("vlmpukesetup_iconfacebook"));
  EXPECT_EQ(h("Info_GetNewLoadingInfo", {"BeginCenter", 0}), Value(250));
  EXPECT_EQ(h("Info_GetQuickTypeAni", {1}), Value("qiehuan_tubiao2"));
  h.object_call("Info", "Unload");  // a second release is harmless
  EXPECT_EQ(h.object_call("Info", "GetDlgMultiInfo", {766, "d", "BetSound"}), Value("d"));
}

}  // namespace
}  // namespace hall::test
