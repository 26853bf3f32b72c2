#include "frame/host.hpp"

#include "frame/catalogue.hpp"

namespace hall {

Host::Host() : Host(Options{}) {}

Host::Host(Options options) {
  platform_.settings() = std::move(options.settings);
  if (options.publish_host_side) publish_host_side(registry_, platform_);
}

bool Host::load(std::string_view path) {
  const ModuleInfo* info = find_module(path);
  if (!info) return false;
  load(*info);
  return true;
}

const ModuleRecord& Host::load(const ModuleInfo& info) {
  auto record = std::make_unique<ModuleRecord>();
  record->path = info.path;
  {
    ModuleBuilder builder(*this, *record);
    info.load(builder);
    builder.finish();
  }
  for (auto& m : modules_) {
    if (m->path == info.path) {
      m = std::move(record);
      return *m;
    }
  }
  modules_.push_back(std::move(record));
  return *modules_.back();
}

void Host::load_all() {
  for (const ModuleInfo& m : catalogue()) load(m);
}

bool Host::release(std::string_view path) {
  const ModuleRecord* m = module(path);
  if (!m || m->release.empty()) return false;
  const std::string name = m->release;  // the call may load or replace records
  return call(name, {}).has_value();
}

const ModuleRecord* Host::module(std::string_view path) const {
  for (const auto& m : modules_)
    if (m->path == path) return m.get();
  return nullptr;
}

TablePtr Host::object(std::string_view object_name) const {
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it)
    if ((*it)->object && (*it)->object_name == object_name) return (*it)->object;
  return nullptr;
}

}  // namespace hall
