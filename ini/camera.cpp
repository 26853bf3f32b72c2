// The camera's culling numbers: the margins added to the culling region
// (half the design screen's width on both axes) and the cached viewport,
// twice the culling region on each axis.
//
// The module object Camera holds the operations, each also published as
// Camera_<name>. Release withdraws the five published names; the object
// keeps its operations.
#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kMargin = 667;  // 1334 / 2, on the v axis as on the u axis

// The size doubled; no value for a non-number.
Value doubled(const Value& size) {
  std::int64_t twice = 0;
  if (auto w = size.whole(); w && !__builtin_mul_overflow(*w, 2, &twice)) return twice;
  if (auto n = size.number()) return *n * 2;
  return {};
}

constexpr const char* kNames[] = {"Camera_GetDuEx", "Camera_GetDvEx", "Camera_GetBVPDu", "Camera_GetBVPDv",
                                  "Camera_Unload"};

}  // namespace

void load_camera(ModuleBuilder& m) {
  HostLink host = m.host_link();
  m.prefix("Camera_");
  m.object("Camera");

  m.op("GetDuEx", [] { return kMargin; });
  m.op("GetDvEx", [] { return kMargin; });
  m.op("GetBVPDu", doubled);
  m.op("GetBVPDv", doubled);
  m.op("Unload", [host] {
    for (const char* n : kNames) host->registry().withdraw(n);
  });
  m.release("Camera_Unload");
}

}  // namespace hall
