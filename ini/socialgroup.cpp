// The communities of the rewards window: per community its address on the
// outside service, its picture and texts, and the group that a player of a
// given language is sent to.
#include <algorithm>
#include <cctype>
#include <string>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Communities (ScoialInfo), rows 0 to 4; the address is the row's fbId or
// its url, and the Facebook page also has winfbId. The group ids and web
// addresses are settings (community.*), "" until set.
enum class Address { FbId, Url };
struct Community {
  Address kind;
  SettingId address;
  string_view image, tips, detail;
  optional<SettingId> win_fb_id;
};
constexpr Community kCommunities[] = {
    {Address::FbId, SettingId::CommunityEgyptGroupId, "shequn_txaiji", "STR_SOCIAL_TIPS0", "STR_SOCIAL_DETAIL0", {}},
    {Address::FbId, SettingId::CommunityPhilippinesGroupId, "shequn_txfeilvbin", "STR_SOCIAL_TIPS1", "STR_SOCIAL_DETAIL1",
     {}},
    {Address::Url, SettingId::CommunityTelegramUrl, "shequn_tx", "STR_SOCIAL_TIPS2", "STR_SOCIAL_DETAIL2", {}},
    {Address::Url, SettingId::CommunityFacebookPageUrl, "shequn_txfacebook", "STR_SOCIAL_TIPS_FB", "STR_SOCIAL_DETAIL_FB",
     SettingId::CommunityEgyptGroupId},
    {Address::Url, SettingId::CommunityDiscordInvite, "shequn_txdiscord", "STR_SOCIAL_TIPS_DC", "STR_SOCIAL_DETAIL_DC", {}},
};
constexpr int64_t kCommunityCount = std::size(kCommunities);

std::string group_info(const Platform& p, optional<int64_t> row, optional<string_view> field) {
  const Community* row_c = row_from_0(kCommunities, row);
  if (!row_c || !field) return "";
  const Community& c = *row_c;
  if (*field == "Image") return std::string(c.image);
  if (*field == "Tips") return std::string(c.tips);
  if (*field == "Detail") return std::string(c.detail);
  if (*field == "fbId" && c.kind == Address::FbId) return p.setting(c.address);
  if (*field == "url" && c.kind == Address::Url) return p.setting(c.address);
  if (*field == "winfbId" && c.win_fb_id) return p.setting(*c.win_fb_id);
  return "";
}

// Groups by language code in lower case.
struct LanguageGroup {
  string_view code;
  SettingId group_id;
};
constexpr SettingId kEgypt = SettingId::CommunityEgyptGroupId;
constexpr SettingId kPhilippines = SettingId::CommunityPhilippinesGroupId;
// ScoialIds: the group offered in the community list (no English entry).
constexpr LanguageGroup kGroupIds[] = {{"ar", kEgypt}, {"ta", kPhilippines}};
// FScoialIds: the group that the login screen's notice opens.
constexpr LanguageGroup kForceGroupIds[] = {{"en", kEgypt}, {"ar", kEgypt}, {"ta", kPhilippines}};

template <std::size_t N>
optional<std::string> group_for(const Platform& p, const LanguageGroup (&table)[N], optional<string_view> code) {
  if (!code) return {};
  std::string lower(*code);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  for (const LanguageGroup& g : table)
    if (g.code == lower) return p.setting(g.group_id);
  return {};
}

}  // namespace

void load_socialgroup(ModuleBuilder& m) {
  m.prefix("SocialGroup_");
  m.object("SocialGroup");
  m.op("GetGroupNum", [] { return kCommunityCount; });
  PlatformLink p = m.platform_link();
  m.op("GetGroupInfo", [p](optional<int64_t> row, optional<string_view> field) { return group_info(*p, row, field); });
  m.op("GetGroupId", [p](optional<string_view> code) { return group_for(*p, kGroupIds, code); });
  m.op("GetForceGroupId", [p](optional<string_view> code) { return group_for(*p, kForceGroupIds, code); });
  // The tables are constants: the release keeps them.
  m.op("Unload", [] {});
  m.release("SocialGroup_Unload");
}

}  // namespace hall
