// The flight of the soul that leaves a slain monster (type 1) and of the rune
// blood orbs (type 2). The parameters stand in the plain name ObjInfo, a map
// keyed by object type, and the getter reads them there at each call.
//
// The module object SoulObj holds the operations, each also published as
// SoulObj_<name>. Release changes nothing: the table and the getter stay.
#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kSoul = 1;
constexpr std::int64_t kBloodOrb = 2;

// Times in milliseconds. A soul's flytime of 0 selects the accelerated
// flight; its initial rise (offsetz / beginspeedz) is added to the total.
// An orb lasts its flytime plus its statictime.
Value obj_info() {
  Table t;
  t.set(kSoul, Table{
                   {"flytime", 0},
                   {"accel", 300},  // pixels per second squared, the accelerated stretch
                   {"speed", 66},
                   {"beginspeedz", 66},
                   {"offsetz", 100},
                   {"objeffect", "soul"},
                   {"bodyeffect", "GreenGlow"},
               });
  t.set(kBloodOrb, Table{
                       {"flytime", 500},
                       {"statictime", 1000},
                       {"initZ", 0},
                       {"objeffect", "fwBloodDrop_fx"},
                       {"bodyeffect", "fwBloodDrop_jx"},
                       {"range", 5},  // radius within which the orbs drop
                   });
  return Value(std::move(t));
}

}  // namespace

void load_soulobj(ModuleBuilder& m) {
  RegistryLink registry = m.registry_link();
  m.prefix("SoulObj_");
  m.object("SoulObj");
  m.publish("ObjInfo", obj_info());

  // The field of that object type in ObjInfo as it stands now (a stored 0
  // included); the caller's default where the type or the field is missing.
  m.op("GetObjInfo", [registry](const Value& type, const Value& index, const Value& fallback) -> Value {
    Value v = registry->lookup("ObjInfo")[type][index];
    return v.is_nil() ? fallback : v;
  });
  m.op("Unload", [] {});
  m.release("SoulObj_Unload");
}

}  // namespace hall
