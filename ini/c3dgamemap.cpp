// The map's area-of-interest grid: cells the size of the 1334 x 750 design
// screen, numbered by floor division so that negative coordinates fall in
// negative cells. The host sets a map origin; only its x shifts the columns.
//
// The module object C3DGameMap holds the operations, each also published as
// C3DGameMap_<name>. Release drops the origin: the column getter then answers
// no value and the origin setter does nothing; the names stay published.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kCellWidth = 1334;   // the design screen's width
constexpr std::int64_t kCellHeight = 750;   // and height

struct Origin {
  Value x = 0;
  Value y = 0;  // kept as the host set it; no cell depends on it
};

constexpr std::int64_t floor_div(std::int64_t n, std::int64_t d) { return n / d - (n % d < 0 ? 1 : 0); }

// floor((coord + shift) / size): exact for whole numbers, through reals
// otherwise; no value for non-numbers and results beyond 64 bits.
Value cell(const Value& coord, const Value& shift, std::int64_t size) {
  auto c = coord.whole();
  auto s = shift.whole();
  std::int64_t sum = 0;
  if (c && s && !__builtin_add_overflow(*c, *s, &sum)) return floor_div(sum, size);
  auto cn = coord.number();
  auto sn = shift.number();
  if (!cn || !sn) return {};
  return floor_number((*cn + *sn) / static_cast<double>(size));
}

}  // namespace

void load_c3dgamemap(ModuleBuilder& m) {
  // The origin record; empty once the module is released.
  auto origin = std::make_shared<std::optional<Origin>>(Origin{});
  m.prefix("C3DGameMap_");
  m.object("C3DGameMap");

  m.op("GetAOIIndexX", [origin](const Value& x) -> Value {
    if (!*origin) return {};
    return cell(x, (*origin)->x, kCellWidth);
  });
  m.op("GetAOIIndexY", [](const Value& y) { return cell(y, Value(0), kCellHeight); });
  // A coordinate that is no number leaves that part of the origin as it was.
  m.op("SetOriginPos", [origin](const Value& x, const Value& y) {
    if (!*origin) return;
    if (x.is_number()) (*origin)->x = x;
    if (y.is_number()) (*origin)->y = y;
  });
  m.op("Unload", [origin] { origin->reset(); });
  m.release("C3DGameMap_Unload");
}

}  // namespace hall
