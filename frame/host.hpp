// Host: what the native client is to the modules. It owns the registry, the
// loaded modules and the platform services; there are no process-wide
// singletons, so tests and embedders can run several hosts side by side.
//
// A new host publishes the host side first (Cpp_And, KEY_TYPE_STR,
// KEY_TYPE_ITEM and the stand-in host tables); modules are then loaded by
// path from the catalogue, or directly from a ModuleInfo.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/module.hpp"
#include "frame/platform.hpp"
#include "frame/registry.hpp"

namespace hall {

class Host {
 public:
  struct Options {
    bool publish_host_side = true;  // false: a host that defines none of its names
    Settings settings{};            // the deployment settings; platform().settings() changes them later
  };
  Host();
  explicit Host(Options options);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  EntryRegistry& registry() { return registry_; }
  const EntryRegistry& registry() const { return registry_; }
  Platform& platform() { return platform_; }
  const Platform& platform() const { return platform_; }

  // Loads a catalogued module; false when the path is not in the catalogue.
  // Loading a module again runs its load again (fresh state, names
  // published anew).
  bool load(std::string_view path);
  const ModuleRecord& load(const ModuleInfo& info);
  void load_all();
  // Calls the module's release entry point if it publishes one as an
  // operation; false when the module is not loaded or has none.
  bool release(std::string_view path);

  // Calls an entry point by name; nothing when no operation stands there.
  std::optional<Value> call(std::string_view name, Args args) { return registry_.call(name, args); }
  std::optional<Value> call(std::string_view name, std::initializer_list<Value> args) {
    return registry_.call(name, args);
  }
  const Value& lookup(std::string_view name) const { return registry_.lookup(name); }

  const ModuleRecord* module(std::string_view path) const;
  // The object a loaded module handed out, found by its name ("ItemCfg").
  TablePtr object(std::string_view object_name) const;
  const std::vector<std::unique_ptr<ModuleRecord>>& modules() const { return modules_; }

 private:
  EntryRegistry registry_;
  Platform platform_;
  std::vector<std::unique_ptr<ModuleRecord>> modules_;
};

// The stand-ins of the host's own names (frame/host_side.cpp).
void publish_host_side(EntryRegistry& registry);
// The same, with the names that need the host's platform (its signing key
// and digest).
//
// Signing. A check-code source, the text a page module answers for the host
// to sign, has exactly one place for the key, in one of two forms:
//  - slot form: a one-slot printf template. It holds exactly one "%s" and
//    every other "%" doubled ("%%"); the host fills it printf-style, so the
//    key stands in the slot and each "%%" reads as one "%". Page modules put
//    player fields in with slot_literal (frame/text.hpp).
//  - key form: a text ending in "key=". Nothing in it is doubled and it is
//    never scanned for "%s"; the key is appended at its end.
// The check code is the digest (Platform::digest) of the text with the key
// put in. Cpp_Sign(source, form) is the stand-in signer: form "slot" or
// "key" names the form; without it the ending decides (a text ending in
// "key=" is key form). It answers no value for a source that does not keep
// its form: a slot-form text without its one slot, with a second slot, a
// lone "%" or any other directive, or a key-form text not ending in "key=".
// A slot-form source whose last field happens to end in "key=" reads as key
// form by its ending, so a host that knows the page's form names it.
void publish_host_side(EntryRegistry& registry, const Platform& platform);

}  // namespace hall
