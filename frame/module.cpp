/*
 * Collects what a module hands out while it loads: entry points reach the host's registry at once,
 * while object fields wait in object_ until finish() makes them the record's table.
 */
#include "frame/module.hpp"

#include <algorithm>

#include "frame/host.hpp"

namespace hall {

ModuleBuilder::ModuleBuilder(Host& host, ModuleRecord& record) : host_(host), record_(record) {}

Platform& ModuleBuilder::platform() { return host_.platform(); }
HostLink ModuleBuilder::host_link() { return host_.link(); }
PlatformLink ModuleBuilder::platform_link() { return host_.link().to(host_.platform()); }
RegistryLink ModuleBuilder::registry_link() { return host_.link().to(host_.registry()); }

void ModuleBuilder::object(std::string_view name) {
  record_.object_name = name;
  has_object_ = true;
}

void ModuleBuilder::note(std::string_view name) {
  if (std::find(record_.names.begin(), record_.names.end(), name) == record_.names.end())
    record_.names.emplace_back(name);
}

// Uses the prefix set so far: after prefix("ItemCfg_"), "Get" is published as "ItemCfg_Get".
void ModuleBuilder::put_op(std::string_view short_name, const Value& op) {
  field(short_name, op);
  publish(prefix_ + std::string(short_name), op);
}

void ModuleBuilder::field(std::string_view name, Value v) { object_.emplace_back(Value(name), std::move(v)); }

void ModuleBuilder::publish(std::string_view full_name, Value v) {
  note(full_name);
  host_.registry().publish(full_name, std::move(v));
}

void ModuleBuilder::unbound(std::string_view full_name) {
  // Nil makes the registry drop an earlier binding of this name; the record still lists it.
  publish(full_name, Value());
  if (std::find(record_.unbound.begin(), record_.unbound.end(), full_name) == record_.unbound.end())
    record_.unbound.emplace_back(full_name);
}

void ModuleBuilder::release(std::string_view full_name) { record_.release = full_name; }

void ModuleBuilder::finish() {
  // Without a call to object(), the collected fields are dropped and no table is made.
  if (has_object_) record_.object = Table::share(Table::from_entries(std::move(object_)));
  object_.clear();
}

}  // namespace hall
