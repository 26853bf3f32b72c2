// The store build: its version text and its store page address.
#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::string_view kVersion = "1.0.8.7";
// "market://details?id=" + the app's package id; the package id is a
// setting of the live deployment, not known here, so no address is given.
constexpr std::string_view kStoreUrl = "";

}  // namespace

void load_googlever(ModuleBuilder& m) {
  m.prefix("GoogleVer_");
  m.object("GoogleVer");
  m.op("GetGoogleVersion", [] { return kVersion; });
  m.op("GetGoogleUrl", [] { return kStoreUrl; });
}

}  // namespace hall
