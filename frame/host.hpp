// Host: what the native client is to the modules. It owns the registry, the
// loaded modules and the platform services; there are no process-wide
// singletons, so tests and embedders can run several hosts side by side.
//
// A new host publishes the host side first (Cpp_And, KEY_TYPE_STR,
// KEY_TYPE_ITEM and the stand-in host tables); modules are then loaded by
// path from the catalogue, or directly from a ModuleInfo.
//
// What a host may rely on:
// - call() answers nothing (an empty optional) for a name that nothing
//   published, that was withdrawn or that a module published bound to
//   nothing: the host skips the call. An operation that answers nothing
//   answers nil. No call throws; a failure inside an operation answers nil.
// - Answers are values of their own: a table in an answer is shared and
//   immutable and stays valid as long as the caller keeps the value, whatever
//   is loaded, released or published afterwards. The same holds for a module
//   object from object().
// - An operation kept past its module's release, a reload of the module or
//   the host's destruction (in a module object, an answer or a copy of a
//   published value) never touches freed memory: it answers a value, and nil
//   when it needs the destroyed host. Call it through Value::call once the
//   host is gone.
// - A Handle from handle() answers, through call(Handle&, ...), exactly what
//   call() by its name would at that moment, and through lookup(Handle&)
//   what lookup() by its name would, whatever was loaded, released or
//   published since; used with another host it follows the name there. Such
//   a call never throws and allocates nothing beyond what the operation
//   allocates.
// - lookup() answers a reference into the registry: valid until the next
//   load, release, call or publication on this host. Copy the value to keep it.
// - module() and the records of modules() stay valid until that module is
//   loaded again or the host is destroyed; registry() and platform() live as
//   long as the host.
// - Threads: the const members of a host, its registry and its platform
//   write nothing, so several threads may call them at once on one host (a
//   const Host&) while no thread calls a member that is not const. Every
//   member that changes the host (load, release, call, the lookup through a
//   host that is not const, which remembers the name) is not const and needs
//   the host to itself. Separate hosts share no mutable state (the constant
//   tables modules keep for the process are read-only).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "module.hpp"
#include "platform.hpp"
#include "registry.hpp"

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
  // What an operation keeps of this host: a link that reads as gone once the
  // host is destroyed (frame/link.hpp).
  Link<Host> link() { return anchor_.link(*this); }

  // Loads a catalogued module; false when the path is not in the catalogue.
  // Loading a module again runs its load again (fresh state, names
  // published anew).
  bool load(std::string_view path);
  const ModuleRecord& load(const ModuleInfo& info);
  void load_all();
  // Calls the module's release entry point if it publishes one as an
  // operation; false when the module is not loaded or has none.
  bool release(std::string_view path);

  // Calls an entry point by name; nothing when no operation stands there
  // (never published, withdrawn, bound to nothing, or a data value).
  std::optional<Value> call(std::string_view name, Args args) { return registry_.call(name, args); }
  std::optional<Value> call(std::string_view name, std::initializer_list<Value> args) {
    return registry_.call(name, args);
  }
  // The name resolved once, for calls the host makes often:
  //   hall::Handle get_cfg = host.handle("ItemCfg_GetCfg");
  //   auto v = host.call(get_cfg, {4, "name"});
  Handle handle(std::string_view name) const { return registry_.handle(name); }
  std::optional<Value> call(Handle& h, Args args) { return registry_.call(h, args); }
  std::optional<Value> call(Handle& h, std::initializer_list<Value> args) { return registry_.call(h, args); }
  const Value& lookup(Handle& h) const { return registry_.lookup(h); }
  // The value published under name, nil when none; the reference is valid
  // until the next load, release, call or publication.
  const Value& lookup(std::string_view name) { return registry_.lookup(name); }
  const Value& lookup(std::string_view name) const { return registry_.lookup(name); }

  // The record of a loaded module, or null; valid until the module is loaded
  // again or the host is destroyed.
  const ModuleRecord* module(std::string_view path) const;
  // The object a loaded module handed out, found by its name ("ItemCfg"), or
  // null; when two loaded modules hand out objects of one name, the one loaded
  // last. The caller's pointer keeps the object alive.
  TablePtr object(std::string_view object_name) const;
  const std::vector<std::unique_ptr<ModuleRecord>>& modules() const { return modules_; }

 private:
  EntryRegistry registry_;
  Platform platform_;
  std::vector<std::unique_ptr<ModuleRecord>> modules_;
  Anchor anchor_;  // last: gone before anything else of the host is destroyed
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
