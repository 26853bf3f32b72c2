// Stand-ins for the names the native client publishes before any module
// loads: its bitwise AND and its key-kind constants, and the host tables
// modules read at call time.
#include <iterator>

#include "frame/bind.hpp"
#include "frame/host.hpp"
#include "frame/table.hpp"

namespace hall {

namespace {
// The client's values of its key-kind constants; the server-key modules hand
// them back unchanged.
constexpr std::int64_t kKeyTypeStr = 1;
constexpr std::int64_t kKeyTypeItem = 2;

// Stand-in for the client's chair positions of the 3D Texas table, keyed by
// seat count, seat and field. The real positions are the client's own; this
// block (five seats only) gives the table module's lookup something to read.
struct ChairPos {
  std::int64_t x, y, z;
};
constexpr ChairPos kFiveSeatChairs[] = {{690, 560, 850}, {360, 430, 850}, {470, 180, 850}, {910, 180, 850}, {1020, 430, 850}};

Value texas_chair_pos() {
  Table five;
  for (std::size_t seat = 0; seat < std::size(kFiveSeatChairs); ++seat) {
    const ChairPos& c = kFiveSeatChairs[seat];
    five.set(static_cast<std::int64_t>(seat), Table{{"X", c.x}, {"Y", c.y}, {"Z", c.z}});
  }
  Table by_seats;
  by_seats.set(5, std::move(five));
  return by_seats;
}
}  // namespace

void publish_host_side(EntryRegistry& registry) {
  // Bitwise AND of two integers; anything that is not a whole number reads as 0.
  registry.publish("Cpp_And", bind([](std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
                     return a.value_or(0) & b.value_or(0);
                   }));
  registry.publish("KEY_TYPE_STR", kKeyTypeStr);
  registry.publish("KEY_TYPE_ITEM", kKeyTypeItem);
  registry.publish("TexasChairPos", texas_chair_pos());
}

}  // namespace hall
