#include "frame/settings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <iterator>
#include <vector>

namespace hall {

namespace {

constexpr SettingInfo kSettings[] = {
    {SettingId::CustomerServiceAccountHost, "customer_service.account_host",
     "host of the customer service for logged-in players (https://HOST/v3/handlerclient/)"},
    {SettingId::CustomerServiceGuestHost, "customer_service.guest_host",
     "host of the live customer service for guests (https://HOST/mobileservice)"},
    {SettingId::CustomerServiceGuestTestHost, "customer_service.guest_test_host",
     "host of the test customer service for guests, used while the page's inner switch is on (it is off)"},
    {SettingId::WebGuideHost, "web.guide_host", "host of the guide site: the dice guide video page"},
    {SettingId::OperationsEventHost, "operations.event_host",
     "host of the operations-statistics service (http://HOST/mobile/event/)"},
    {SettingId::EventSiteHost, "event_site.host", "host of the event site: the agent page and the phone-binding page"},
    {SettingId::EventSiteTestHost, "event_site.test_host",
     "test host of the event site: the phone-binding page when asked with the debug flag"},
    {SettingId::EventSiteNewHost, "event_site.new_host",
     "host of the newer event site: the new agent page and the rankings page"},
    {SettingId::PartnerServiceHost, "partner.service_host",
     "host of the partner service: the become-a-partner and invite-code requests"},
    {SettingId::PartnerLandingHost, "partner.landing_host", "host of the partner programme's landing pages"},
    {SettingId::StorePackageId, "store.package_id", "the app's package id in the store (market://details?id=ID)"},
    {SettingId::StoreLookupHost, "store.lookup_host", "host of the app store's lookup request (https://HOST/lookup?id=)"},
    {SettingId::SettingsCentreAddress, "settings_centre.address",
     "full address of the settings centre's outside web page"},
    {SettingId::CommunityEgyptGroupId, "community.egypt_group_id", "social-network group id of the Egypt community"},
    {SettingId::CommunityPhilippinesGroupId, "community.philippines_group_id",
     "social-network group id of the Philippines community"},
    {SettingId::CommunityTelegramUrl, "community.telegram_url", "full address of the Telegram group"},
    {SettingId::CommunityFacebookPageUrl, "community.facebook_page_url", "full address of the Facebook page"},
    {SettingId::CommunityDiscordInvite, "community.discord_invite", "full address of the Discord server's invitation"},
    {SettingId::SigningKey, "signing.key",
     "the key the host puts into check-code sources before taking their digest; never logged or shown"},
};
static_assert(std::size(kSettings) == kSettingCount);

constexpr bool settings_in_order() {
  for (std::size_t i = 0; i < kSettingCount; ++i)
    if (static_cast<std::size_t>(kSettings[i].setting) != i) return false;
  return true;
}
static_assert(settings_in_order());

bool has_control_character(std::string_view v) {
  for (unsigned char c : v)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

// The pairs read from a file, checked as a whole before any is applied.
struct Pair {
  std::string key, value, where;
};

bool apply(const std::vector<Pair>& pairs, Settings& into, std::string& error) {
  std::array<const Pair*, kSettingCount> seen{};
  for (const Pair& p : pairs) {
    auto s = find_setting(p.key);
    if (!s) {
      error = p.where + ": unknown setting \"" + p.key + "\"";
      return false;
    }
    if (has_control_character(p.value)) {
      error = p.where + ": the value of " + p.key + " holds a control character";
      return false;
    }
    const Pair*& first = seen[static_cast<std::size_t>(*s)];
    if (first) {
      error = p.where + ": " + p.key + " is set twice (first at " + first->where + ")";
      return false;
    }
    first = &p;
  }
  for (const Pair& p : pairs) into.set(*find_setting(p.key), p.value);
  return true;
}

bool read_json(std::string_view text, std::string_view name, std::vector<Pair>& pairs, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = std::string(name) + ": not valid JSON";
    return false;
  }
  if (!j.is_object()) {
    error = std::string(name) + ": the settings must be one JSON object";
    return false;
  }
  const std::string where(name);
  for (const auto& [k, v] : j.items()) {
    if (v.is_string()) {
      pairs.push_back({k, v.get<std::string>(), where});
    } else if (v.is_object()) {
      for (const auto& [k2, v2] : v.items()) {
        if (!v2.is_string()) {
          error = where + ": the value of " + k + "." + k2 + " must be a text";
          return false;
        }
        pairs.push_back({k + "." + k2, v2.get<std::string>(), where});
      }
    } else {
      error = where + ": the value of " + k + " must be a text";
      return false;
    }
  }
  return true;
}

std::string_view trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r";
  auto from = s.find_first_not_of(kBlanks);
  if (from == std::string_view::npos) return {};
  return s.substr(from, s.find_last_not_of(kBlanks) - from + 1);
}

bool read_ini(std::string_view text, std::string_view name, std::vector<Pair>& pairs, std::string& error) {
  std::string section;
  std::size_t number = 0;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::string where = std::string(name) + ":" + std::to_string(++number);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']' || trim(line.substr(1, line.size() - 2)).empty()) {
        error = where + ": malformed section line";
        return false;
      }
      section = std::string(trim(line.substr(1, line.size() - 2)));
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string_view::npos || trim(line.substr(0, eq)).empty()) {
      error = where + ": expected \"key = value\"";
      return false;
    }
    std::string key(trim(line.substr(0, eq)));
    std::string_view value = trim(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    pairs.push_back({section.empty() ? key : section + "." + key, std::string(value), where});
  }
  return true;
}

}  // namespace

std::span<const SettingInfo> setting_list() { return kSettings; }

std::string_view setting_key(SettingId s) { return kSettings[static_cast<std::size_t>(s)].key; }

std::optional<SettingId> find_setting(std::string_view key) {
  for (const SettingInfo& i : kSettings)
    if (i.key == key) return i.setting;
  return std::nullopt;
}

bool Settings::set(std::string_view key, std::string value) {
  auto s = find_setting(key);
  if (!s) return false;
  set(*s, std::move(value));
  return true;
}

bool read_settings_text(std::string_view text, std::string_view name, Settings& into, std::string& error) {
  std::vector<Pair> pairs;
  auto first = text.find_first_not_of(" \t\r\n");
  bool json = first != std::string_view::npos && text[first] == '{';
  if (!(json ? read_json(text, name, pairs, error) : read_ini(text, name, pairs, error))) return false;
  return apply(pairs, into, error);
}

bool read_settings_file(const std::filesystem::path& path, Settings& into, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path.string() + ": not a readable file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    error = path.string() + ": cannot be read";
    return false;
  }
  return read_settings_text(text, path.string(), into, error);
}

std::string address_on(std::string_view scheme, std::string_view host, std::string_view path) {
  if (host.empty()) return "";
  std::string out;
  out.reserve(scheme.size() + host.size() + path.size());
  out.append(scheme).append(host).append(path);
  return out;
}

}  // namespace hall
