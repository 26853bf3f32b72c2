// The on-screen joystick: the art, centre and radius of its dock and of its
// ball, the radius of the touch area, how far the ball travels, the
// interval time and the least move that counts. Units are the host's.
//
// The module object joystick holds the operations, each also published as
// joystick_<name>. Release drops the dock and ball settings, after which
// joystick_GetJoyStickInfo answers no value; the four fixed numbers stay.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Part {
  std::string_view name;  // "dock" or "ball"
  std::string_view ani;
  std::int64_t x, y, r;
};
constexpr Part kParts[] = {
    {"dock", "hud_directiondPic", 210, 550, 127},
    {"ball", "hud_directionPic", 210, 550, 58},
};

constexpr std::int64_t kTouchArea = 80;       // radius
constexpr std::int64_t kBallMoveRadius = 80;
constexpr std::int64_t kIntervalTime = 1500;
constexpr std::int64_t kMinMoveDistance = 10;

Table build() {
  Table t;
  for (const Part& p : kParts) t.set(p.name, Table{{"ani", p.ani}, {"x", p.x}, {"y", p.y}, {"r", p.r}});
  return t;
}

}  // namespace

void load_joystick(ModuleBuilder& m) {
  // The dock and ball settings; null once released.
  auto parts = std::make_shared<std::shared_ptr<const Table>>(Table::share(build()));
  m.prefix("joystick_");
  m.object("joystick");

  // A field ("ani", "x", "y", "r") of the dock or the ball.
  m.op("GetJoyStickInfo", [parts](const Value& type_name, const Value& index) {
    return *parts ? (*parts)->get(type_name)[index] : Value();
  });
  m.op("GetJoyStickArea", [] { return kTouchArea; });
  m.op("GetJoyStickBallMoveRadius", [] { return kBallMoveRadius; });
  m.op("GetJoyStickIntervalTime", [] { return kIntervalTime; });
  m.op("GetJoyStickMinMoveDistance", [] { return kMinMoveDistance; });
  m.op("Unload", [parts] { parts->reset(); });
  m.release("joystick_Unload");
}

}  // namespace hall
