// Stand-ins for the names the native client publishes before any module
// loads: its bitwise AND and its key-kind constants, and the host tables
// modules read at call time.
#include "frame/bind.hpp"
#include "frame/host.hpp"
#include "frame/table.hpp"

namespace hall {

namespace {
// The client's values of its key-kind constants; the server-key modules hand
// them back unchanged.
constexpr std::int64_t kKeyTypeStr = 1;
constexpr std::int64_t kKeyTypeItem = 2;

// TexasChairPos, keyed by seat count, seat and field. The client's chair
// positions are its own and not known here, so this host side publishes a
// placeholder of its own: one five-seat block whose fields X, Y and Z each
// hold the seat number. It only lets the table module's lookup be walked;
// no module holds or derives anything from these values.
Value texas_chair_pos() {
  constexpr std::int64_t kSeats = 5;
  Table five;
  for (std::int64_t seat = 0; seat < kSeats; ++seat) five.set(seat, Table{{"X", seat}, {"Y", seat}, {"Z", seat}});
  Table by_seats;
  by_seats.set(kSeats, std::move(five));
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
