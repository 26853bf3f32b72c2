// The on-demand asset packs by pack type (1001 slot machine, 1002 fruit
// machine, 1003 domino): resource name, resource version and download task.
#include <array>
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

struct PackRow {
  std::int64_t type;
  std::string_view name;  // "on_demand_" + the type
  std::int64_t version;   // from 1000, 2000, 3000, raised by one at each change
  std::int64_t id_task;
};
// As configured the table holds no record.
constexpr std::array<PackRow, 0> kPacks{};

Value pack_field(const PackRow& r, std::string_view field) {
  if (field == "name") return r.name;
  if (field == "version") return r.version;
  if (field == "idTask") return r.id_task;
  return {};
}

struct Packs {
  bool loaded = true;  // false once the release dropped the table
};

}  // namespace

void load_gppack(ModuleBuilder& m) {
  auto s = std::make_shared<Packs>();
  m.prefix("GPPack_");
  m.object("GPPack");
  // The field, or def when the pack or the field is missing or false.
  m.op("GetPackInfoByKey", [s](std::optional<std::int64_t> type, std::optional<std::string_view> field,
                               const Value& def) -> Value {
    if (!s->loaded || !type || !field) return def;
    for (const PackRow& r : kPacks) {
      if (r.type != *type) continue;
      Value v = pack_field(r, *field);
      return v.truthy() ? v : def;
    }
    return def;
  });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("GPPack_Unload");
}

}  // namespace hall
