// What a module is and how it publishes.
//
// A module is a path ("ini/userdata") and a load function. Loading builds the
// module's tables, makes its operations and publishes them through a
// ModuleBuilder; the builder also collects the module object (the record of
// operations under their short names and data fields) that the host gets.
// A module keeps any state in objects its operations capture, never in
// globals, so several hosts can run side by side.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bind.hpp"
#include "link.hpp"
#include "table.hpp"

namespace hall {

class Host;
class Platform;
class EntryRegistry;
class ModuleBuilder;

// What operations keep of the host they were loaded into (frame/link.hpp).
using HostLink = Link<Host>;
using PlatformLink = Link<Platform>;
using RegistryLink = Link<EntryRegistry>;

using LoadFn = void (*)(ModuleBuilder&);

struct ModuleInfo {
  std::string_view path;  // "ini/userdata", "autoupdate/ini/autoupdate"
  LoadFn load;
};

// What the host keeps of a loaded module.
struct ModuleRecord {
  std::string path;
  std::string object_name;           // "" when the module hands out no object
  TablePtr object;                   // the module object, frozen at the end of load
  std::vector<std::string> names;    // names it published, in order (no repeats)
  std::vector<std::string> unbound;  // names it published with nothing bound
  std::string release;               // its release entry point, "" for none
};

class ModuleBuilder {
 public:
  ModuleBuilder(Host& host, ModuleRecord& record);
  ModuleBuilder(const ModuleBuilder&) = delete;
  ModuleBuilder& operator=(const ModuleBuilder&) = delete;

  // The host, for use while loading.
  Host& host() { return host_; }
  Platform& platform();
  // What an operation keeps of the host, its platform or its registry: a
  // link that reads as gone once the host is destroyed, so an operation kept
  // past its host answers nil. Operations capture these, never a plain
  // pointer or reference to the host or a part of it.
  HostLink host_link();
  PlatformLink platform_link();
  RegistryLink registry_link();

  // The prefix of entry points ("ItemCfg_") and the module object's name.
  void prefix(std::string_view p) { prefix_ = p; }
  void object(std::string_view name);

  // An operation under its short name in the object and under prefix + name
  // as an entry point. Answers the operation so it can be published again.
  template <class F>
  Value op(std::string_view short_name, F f) {
    Value v = hall::bind(std::move(f));
    put_op(short_name, v);
    return v;
  }
  // An entry point with a full name and no place in the object.
  template <class F>
  Value entry(std::string_view full_name, F f) {
    Value v = hall::bind(std::move(f));
    publish(full_name, v);
    return v;
  }
  // An operation held only by the module object.
  template <class F>
  Value object_op(std::string_view short_name, F f) {
    Value v = hall::bind(std::move(f));
    field(short_name, v);
    return v;
  }
  void put_op(std::string_view short_name, const Value& op);

  // A data field of the module object.
  void field(std::string_view name, Value v);
  // A plain name (or any full name) published into the registry.
  void publish(std::string_view full_name, Value v);
  // A name published with nothing bound: the host finds no operation.
  void unbound(std::string_view full_name);
  // Marks the module's release entry point (already published or unbound).
  void release(std::string_view full_name);

  // Called by the host at the end of load.
  void finish();

 private:
  void note(std::string_view name);

  Host& host_;
  ModuleRecord& record_;
  std::string prefix_;
  Table::Entries object_;  // the object's fields as given, made a table at the end
  bool has_object_ = false;
};

}  // namespace hall
