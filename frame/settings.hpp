// Deployment settings: the service hosts and outside addresses the modules
// build their addresses from, the store's package id and the signing key.
// The host fills one Settings record (Host::Options, or the platform's
// record at run time); modules read it when they answer, so a change takes
// effect on the next call. Every setting is a text and "" until set; a
// module whose address needs a host that is not set answers "" for that
// address (the host opens nothing), never an address without a host.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hall {

enum class SettingId : std::size_t {
  CustomerServiceAccountHost,
  CustomerServiceGuestHost,
  CustomerServiceGuestTestHost,
  WebGuideHost,
  OperationsEventHost,
  EventSiteHost,
  EventSiteTestHost,
  EventSiteNewHost,
  PartnerServiceHost,
  PartnerLandingHost,
  StorePackageId,
  StoreLookupHost,
  SettingsCentreAddress,
  CommunityEgyptGroupId,
  CommunityPhilippinesGroupId,
  CommunityTelegramUrl,
  CommunityFacebookPageUrl,
  CommunityDiscordInvite,
  SigningKey,
  Count_
};
inline constexpr std::size_t kSettingCount = static_cast<std::size_t>(SettingId::Count_);

// A setting's key as a settings file writes it ("customer_service.account_host")
// and a line on what it holds.
struct SettingInfo {
  SettingId setting;
  std::string_view key;
  std::string_view meaning;
};
// Every setting, in the order of the enumeration.
std::span<const SettingInfo> setting_list();
std::string_view setting_key(SettingId s);
// The setting a key names; nothing for an unknown key.
std::optional<SettingId> find_setting(std::string_view key);

class Settings {
 public:
  // The value, "" while not set. Valid until the setting is set again.
  const std::string& get(SettingId s) const { return values_[static_cast<std::size_t>(s)]; }
  void set(SettingId s, std::string value) { values_[static_cast<std::size_t>(s)] = std::move(value); }
  // Sets a setting by its key; false (nothing changed) for an unknown key.
  bool set(std::string_view key, std::string value);

 private:
  std::array<std::string, kSettingCount> values_;
};

// Reads settings from a file into `into`, which keeps its other values. The
// file is a JSON object (keys as above, or one level of objects whose names
// are the part before the dot: {"store": {"package_id": "..."}}) or INI
// ("key = value" lines, "[section]" lines naming the part before the dot,
// "#" or ";" comments, a value optionally in double quotes, which then
// stand at both its ends). A file whose first non-blank character is "{" is
// read as JSON; a UTF-8 byte-order mark at the start is skipped in both
// forms. One reader checks both forms alike: every value must be a text
// without control characters, and each key may appear once (in JSON, no
// member name twice in one object, a section object included; in any form,
// no setting both flat and in its section). On an unreadable or malformed
// file, an unknown key or a bad value: false, `into` unchanged and `error`
// naming the file and line ("FILE:LINE: ..."), every control byte of the
// file's name and every byte of a key outside printable ASCII escaped; a
// value is never shown.
bool read_settings_file(const std::filesystem::path& path, Settings& into, std::string& error);
// The same, from the file's text; `name` is used in messages.
bool read_settings_text(std::string_view text, std::string_view name, Settings& into, std::string& error);
// Sets one setting from elsewhere (the environment) with the checks a file's
// value passes: a known key and a value without control characters. False,
// `into` unchanged and `error` starting with `where`, otherwise.
bool set_checked(Settings& into, std::string_view key, std::string value, std::string_view where,
                 std::string& error);

// An address on a host: scheme, host and path joined, or "" while the host is
// not set.
std::string address_on(std::string_view scheme, std::string_view host, std::string_view path);
inline std::string https_on(std::string_view host, std::string_view path) {
  return address_on("https://", host, path);
}

}  // namespace hall
