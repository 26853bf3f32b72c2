// The communities of the rewards window and the group by language.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/socialgroup";
const Value kNil;

TEST(SocialGroup, CommunityRows) {
  TestHost h({kModule});
  EXPECT_EQ(h("SocialGroup_GetGroupNum"), Value(5));
  expect_cases(h, "SocialGroup_GetGroupInfo",
               {
                   {{0, "Image"}, "shequn_txaiji"},
                   {{1, "Tips"}, "STR_SOCIAL_TIPS1"},
                   {{2, "Detail"}, "STR_SOCIAL_DETAIL2"},
                   {{3, "Tips"}, "STR_SOCIAL_TIPS_FB"},
                   {{4, "Image"}, "shequn_txdiscord"},
                   {{4, "Detail"}, "STR_SOCIAL_DETAIL_DC"},
                   // A row without the asked field, a row out of range, no row.
                   {{0, "url"}, ""},
                   {{2, "winfbId"}, ""},
                   {{5, "Image"}, ""},
                   {{-1, "Image"}, ""},
                   {{{}, "Image"}, ""},
                   {{0}, ""},
               });
}

TEST(SocialGroup, AddressesSitInTheirOwnFields) {
  TestHost h({kModule});
  // "" until the settings are set.
  expect_cases(h, "SocialGroup_GetGroupInfo", {{{0, "fbId"}, ""}, {{3, "url"}, ""}, {{3, "winfbId"}, ""}});
  Settings& s = h.host.platform().settings();
  s.set(SettingId::CommunityEgyptGroupId, "eg-1");
  s.set(SettingId::CommunityPhilippinesGroupId, "ph-2");
  s.set(SettingId::CommunityTelegramUrl, "https://t.example/g");
  s.set(SettingId::CommunityFacebookPageUrl, "https://fb.example/p");
  s.set(SettingId::CommunityDiscordInvite, "https://dc.example/i");
  // Rows 0 and 1 carry a group id, rows 2 to 4 a web address; the page's
  // second group id is the Egypt group's.
  expect_cases(h, "SocialGroup_GetGroupInfo",
               {{{0, "fbId"}, "eg-1"},
                {{1, "fbId"}, "ph-2"},
                {{2, "url"}, "https://t.example/g"},
                {{3, "url"}, "https://fb.example/p"},
                {{3, "winfbId"}, "eg-1"},
                {{4, "url"}, "https://dc.example/i"},
                {{0, "url"}, ""},
                {{2, "fbId"}, ""}});
  EXPECT_EQ(h("SocialGroup_GetGroupId", {"ar"}), Value("eg-1"));
  EXPECT_EQ(h("SocialGroup_GetGroupId", {"ta"}), Value("ph-2"));
}

TEST(SocialGroup, GroupByLanguageInAnyCase) {
  TestHost h({kModule});
  const Value egypt = h("SocialGroup_GetGroupInfo", {0, "fbId"});
  const Value philippines = h("SocialGroup_GetGroupInfo", {1, "fbId"});
  expect_cases(h, "SocialGroup_GetGroupId",
               {
                   {{"ar"}, egypt},
                   {{"AR"}, egypt},
                   {{"Ta"}, philippines},
                   {{"en"}, kNil},
                   {{"EN"}, kNil},
                   {{""}, kNil},
                   {{}, kNil},
                   {{1}, kNil},
               });
  expect_cases(h, "SocialGroup_GetForceGroupId",
               {
                   {{"EN"}, egypt},
                   {{"en"}, egypt},
                   {{"ar"}, egypt},
                   {{"TA"}, philippines},
                   {{"tur"}, kNil},
                   {{}, kNil},
               });
}

TEST(SocialGroup, ReleaseChangesNothing) {
  TestHost h({kModule});
  EXPECT_TRUE(h.host.release(kModule));
  EXPECT_EQ(h("SocialGroup_GetGroupNum"), Value(5));
  EXPECT_EQ(h("SocialGroup_GetGroupInfo", {0, "Image"}), Value("shequn_txaiji"));
  EXPECT_EQ(h("SocialGroup_GetForceGroupId", {"en"}), h("SocialGroup_GetGroupInfo", {0, "fbId"}));
}

}  // namespace
}  // namespace hall::test
