// The communities of the rewards window: per community its address on the
// outside service, its picture and texts, and the group that a player of a
// given language is sent to.
#include <algorithm>
#include <cctype>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// The group ids and web addresses are settings of the live deployment, not
// known here: each row keeps its address field, holding "".
constexpr string_view kEgyptGroupId = "";
constexpr string_view kPhilippinesGroupId = "";
constexpr string_view kTelegramUrl = "";
constexpr string_view kFacebookPageUrl = "";
constexpr string_view kDiscordInvite = "";

// Communities (ScoialInfo), rows 0 to 4; the address is the row's fbId or
// its url, and the Facebook page also has winfbId.
enum class Address { FbId, Url };
struct Community {
  Address kind;
  string_view address;
  string_view image, tips, detail;
  optional<string_view> win_fb_id;
};
constexpr Community kCommunities[] = {
    {Address::FbId, kEgyptGroupId, "shequn_txaiji", "STR_SOCIAL_TIPS0", "STR_SOCIAL_DETAIL0", {}},
    {Address::FbId, kPhilippinesGroupId, "shequn_txfeilvbin", "STR_SOCIAL_TIPS1", "STR_SOCIAL_DETAIL1", {}},
    {Address::Url, kTelegramUrl, "shequn_tx", "STR_SOCIAL_TIPS2", "STR_SOCIAL_DETAIL2", {}},
    {Address::Url, kFacebookPageUrl, "shequn_txfacebook", "STR_SOCIAL_TIPS_FB", "STR_SOCIAL_DETAIL_FB", kEgyptGroupId},
    {Address::Url, kDiscordInvite, "shequn_txdiscord", "STR_SOCIAL_TIPS_DC", "STR_SOCIAL_DETAIL_DC", {}},
};
constexpr int64_t kCommunityCount = std::size(kCommunities);

std::string group_info(optional<int64_t> row, optional<string_view> field) {
  if (!row || *row < 0 || *row >= kCommunityCount || !field) return "";
  const Community& c = kCommunities[*row];
  if (*field == "Image") return std::string(c.image);
  if (*field == "Tips") return std::string(c.tips);
  if (*field == "Detail") return std::string(c.detail);
  if (*field == "fbId" && c.kind == Address::FbId) return std::string(c.address);
  if (*field == "url" && c.kind == Address::Url) return std::string(c.address);
  if (*field == "winfbId" && c.win_fb_id) return std::string(*c.win_fb_id);
  return "";
}

// Groups by language code in lower case.
struct LanguageGroup {
  string_view code, group_id;
};
// ScoialIds: the group offered in the community list (no English entry).
constexpr LanguageGroup kGroupIds[] = {{"ar", kEgyptGroupId}, {"ta", kPhilippinesGroupId}};
// FScoialIds: the group that the login screen's notice opens.
constexpr LanguageGroup kForceGroupIds[] = {{"en", kEgyptGroupId}, {"ar", kEgyptGroupId}, {"ta", kPhilippinesGroupId}};

template <std::size_t N>
optional<string_view> group_for(const LanguageGroup (&table)[N], optional<string_view> code) {
  if (!code) return {};
  std::string lower(*code);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  for (const LanguageGroup& g : table)
    if (g.code == lower) return g.group_id;
  return {};
}

}  // namespace

void load_socialgroup(ModuleBuilder& m) {
  m.prefix("SocialGroup_");
  m.object("SocialGroup");
  m.op("GetGroupNum", [] { return kCommunityCount; });
  m.op("GetGroupInfo", group_info);
  m.op("GetGroupId", [](optional<string_view> code) { return group_for(kGroupIds, code); });
  m.op("GetForceGroupId", [](optional<string_view> code) { return group_for(kForceGroupIds, code); });
  // The tables are constants: the release keeps them.
  m.op("Unload", [] {});
  m.release("SocialGroup_Unload");
}

}  // namespace hall
