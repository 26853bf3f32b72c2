// The NPCs that stand in the main hall (vlmnpc): how many the host places
// and the NPC type of each, by index from 0.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;

// Main-hall NPC types (npcData), indexes from 0; its count is `amount`.
constexpr int64_t kNpcData[] = {1, 679, 6120};

struct Store {
  bool dropped = false;  // set by the release: no NPC is shown afterwards
};

}  // namespace

void load_vlmnpc(ModuleBuilder& m) {
  m.prefix("vlmnpc_");
  m.object("vlmnpc");
  auto store = std::make_shared<Store>();

  m.op("GetShowNpcAmount", [store]() -> int64_t {
    return store->dropped ? 0 : static_cast<int64_t>(std::size(kNpcData));
  });
  m.op("GetNpcType", [store](optional<int64_t> index) -> optional<int64_t> {
    if (store->dropped || !index || *index < 0 || *index >= static_cast<int64_t>(std::size(kNpcData))) return {};
    return kNpcData[*index];
  });
  m.op("Unload", [store] { store->dropped = true; });
  m.release("vlmnpc_Unload");
}

}  // namespace hall
