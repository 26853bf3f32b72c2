// The store build: its version text and its store page address.
#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::string_view kVersion = "1.0.8.7";
constexpr std::string_view kStorePage = "market://details?id=";

// The store page: kStorePage + the package id (the setting
// store.package_id); "" while the package id is not set.
std::string store_url(const Platform& p) {
  const std::string& id = p.setting(SettingId::StorePackageId);
  return id.empty() ? std::string() : std::string(kStorePage) + id;
}

}  // namespace

void load_googlever(ModuleBuilder& m) {
  m.prefix("GoogleVer_");
  m.object("GoogleVer");
  m.op("GetGoogleVersion", [] { return kVersion; });
  PlatformLink platform = m.platform_link();
  m.op("GetGoogleUrl", [platform] { return store_url(*platform); });
}

}  // namespace hall
