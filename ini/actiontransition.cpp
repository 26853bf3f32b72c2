// Motion blending of a 3D role: how long, in milliseconds, the blend lasts
// when a role switches from its current motion to the next; 0 for a pair
// without an entry.
//
// The getter takes the next motion type first and the current one second,
// while the table reads current first. The module object ActionTransition
// holds the operations, each also published as ActionTransition_<name>.
// Release drops the table: the getter answers 0 from then on.
#include <map>
#include <memory>
#include <utility>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Blend {
  std::int64_t from, to, ms;  // current motion type, next motion type, blend time
};
constexpr Blend kBlends[] = {
    {100, 120, 150}, {100, 130, 150},
    {101, 120, 150}, {101, 121, 150},
    {120, 100, 150}, {120, 101, 0},   {120, 102, 0}, {120, 103, 0}, {120, 121, 0},
    {121, 100, 150}, {121, 101, 0},   {121, 102, 0}, {121, 103, 0}, {121, 120, 0},
    {130, 100, 150},
    {250, 100, 150},
};

using Times = std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t>;

Times build() {
  Times t;
  for (const Blend& b : kBlends) t[{b.from, b.to}] = b.ms;
  return t;
}

}  // namespace

void load_actiontransition(ModuleBuilder& m) {
  // The table; null once released.
  auto times = std::make_shared<std::shared_ptr<const Times>>(std::make_shared<const Times>(build()));
  m.prefix("ActionTransition_");
  m.object("ActionTransition");

  m.op("GetActionTransitionTime",
       [times](std::optional<std::int64_t> next, std::optional<std::int64_t> current) -> std::int64_t {
         if (!*times || !next || !current) return 0;
         auto it = (*times)->find({*current, *next});
         return it == (*times)->end() ? 0 : it->second;
       });
  m.op("Unload", [times] { times->reset(); });
  m.release("ActionTransition_Unload");
}

}  // namespace hall
