// Timing and placing of shot projectiles (arrows, knives, fans): the delay
// from the start of the shooting motion to the projectile's flight, by the
// right weapon's sort, the projectile's height offset and its speed. The
// motion type and the left weapon change no answer.
//
// The module object ArrowObj holds the operations, each also published as
// ArrowObj_<name>. Release withdraws the four published names; the object
// keeps its operations.
#include "frame/host.hpp"
#include "ini/weapon_sort.hpp"

namespace hall {

namespace {

constexpr std::int64_t kDefaultDelay = 100;  // milliseconds
constexpr std::int64_t kOffsetZ = 128;       // pixels, relative to attacker and target
constexpr std::int64_t kSpeed = 2560;        // pixels per second

struct Delay {
  std::int64_t weapon_sort;
  std::int64_t ms;
};
constexpr Delay kDelays[] = {
    {613, 100},  // throwing knives
    {626, 300},  // ranged iron fan
};

std::int64_t delay(const Value& right_weapon) {
  auto sort = weapon_sort(right_weapon);
  if (sort)
    for (const Delay& d : kDelays)
      if (d.weapon_sort == *sort) return d.ms;
  return kDefaultDelay;
}

constexpr const char* kNames[] = {"ArrowObj_GetDelay", "ArrowObj_GetOffsetZ", "ArrowObj_GetSpeed",
                                  "ArrowObj_Unload"};

}  // namespace

void load_arrowobj(ModuleBuilder& m) {
  HostLink host = m.host_link();
  m.prefix("ArrowObj_");
  m.object("ArrowObj");

  m.op("GetDelay", [](const Value& right_weapon, const Value& /*action_type*/) { return delay(right_weapon); });
  m.op("GetOffsetZ", [] { return kOffsetZ; });
  m.op("GetSpeed", [] { return kSpeed; });
  m.op("Unload", [host] {
    for (const char* n : kNames) host->registry().withdraw(n);
  });
  m.release("ArrowObj_Unload");
}

}  // namespace hall
