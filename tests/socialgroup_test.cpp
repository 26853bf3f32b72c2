// The communities of the rewards window and the group by language.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/socialgroup";
const Value kNil;

// Every row of the communities, each field as the table gives it.
TEST(SocialGroup, CommunityRows) {
  TestHost h({kModule});
  EXPECT_EQ(h("SocialGroup_GetGroupNum"), Value(5));
  struct Row {
    const char *image, *tips, *detail;
  };
  const Row rows[] = {
      {"shequn_txaiji", "STR_SOCIAL_TIPS0", "STR_SOCIAL_DETAIL0"},
      {"shequn_txfeilvbin", "STR_SOCIAL_TIPS1", "STR_SOCIAL_DETAIL1"},
      {"shequn_tx", "STR_SOCIAL_TIPS2", "STR_SOCIAL_DETAIL2"},
      {"shequn_txfacebook", "STR_SOCIAL_TIPS_FB", "STR_SOCIAL_DETAIL_FB"},
      {"shequn_txdiscord", "STR_SOCIAL_TIPS_DC", "STR_SOCIAL_DETAIL_DC"},
  };
  for (std::int64_t i = 0; i < 5; ++i) {
    EXPECT_EQ(h("SocialGroup_GetGroupInfo", {i, "Image"}), Value(rows[i].image)) << i;
    EXPECT_EQ(h("SocialGroup_GetGroupInfo", {i, "Tips"}), Value(rows[i].tips)) << i;
    EXPECT_EQ(h("SocialGroup_GetGroupInfo", {i, "Detail"}), Value(rows[i].detail)) << i;
  }
  expect_cases(h, "SocialGroup_GetGroupInfo",
               {
                   // A row without the asked field, a row out of range, no row.
                   {{0, "url"}, ""},
                   {{2, "winfbId"}, ""},
                   {{2, "fbId"}, ""},
                   {{0, "image"}, ""},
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

// The two language tables: which codes have a group, and which community's
// group each code is sent to (row 0 Egypt, row 1 Philippines).
TEST(SocialGroup, GroupByLanguageInAnyCase) {
  TestHost h({kModule});
  const Value egypt = h("SocialGroup_GetGroupInfo", {0, "fbId"});
  const Value philippines = h("SocialGroup_GetGroupInfo", {1, "fbId"});
  ASSERT_TRUE(egypt.is_text() && philippines.is_text());
  struct Code {
    Value code, group, force_group;
  };
  const Code codes[] = {
      {"ar", egypt, egypt},        {"AR", egypt, egypt},       {"ta", philippines, philippines},
      {"Ta", philippines, philippines}, {"en", kNil, egypt},   {"EN", kNil, egypt},
      {"eN", kNil, egypt},         {"tu", kNil, kNil},         {"id", kNil, kNil},
      {"tur", kNil, kNil},         {"a", kNil, kNil},          {"ar ", kNil, kNil},
      {"", kNil, kNil},            {kNil, kNil, kNil},         {1, kNil, kNil},
  };
  for (const Code& c : codes) {
    EXPECT_EQ(h("SocialGroup_GetGroupId", {c.code}), c.group) << json(c.code);
    EXPECT_EQ(h("SocialGroup_GetForceGroupId", {c.code}), c.force_group) << json(c.code);
  }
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
