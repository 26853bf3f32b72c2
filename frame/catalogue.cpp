#include "frame/catalogue.hpp"

#include <iterator>

namespace hall {

#define MODULE(path, fn) void fn(ModuleBuilder&);
#include "frame/catalogue.inc"
#undef MODULE

namespace {
constexpr ModuleInfo kCatalogue[] = {
#define MODULE(path, fn) {path, &fn},
#include "frame/catalogue.inc"
#undef MODULE
};
}  // namespace

std::span<const ModuleInfo> catalogue() { return kCatalogue; }

const ModuleInfo* find_module(std::string_view path) {
  for (const ModuleInfo& m : kCatalogue)
    if (m.path == path) return &m;
  return nullptr;
}

}  // namespace hall
