// Stand-ins for the names the native client publishes before any module
// loads: its bitwise AND and its key-kind constants, and the host tables
// modules read at call time.
#include "frame/bind.hpp"
#include "frame/host.hpp"

namespace hall {

namespace {
// The client's values of its key-kind constants; the server-key modules hand
// them back unchanged.
constexpr std::int64_t kKeyTypeStr = 1;
constexpr std::int64_t kKeyTypeItem = 2;
}  // namespace

void publish_host_side(EntryRegistry& registry) {
  // Bitwise AND of two integers; anything that is not a whole number reads as 0.
  registry.publish("Cpp_And", bind([](std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
                     return a.value_or(0) & b.value_or(0);
                   }));
  registry.publish("KEY_TYPE_STR", kKeyTypeStr);
  registry.publish("KEY_TYPE_ITEM", kKeyTypeItem);
}

}  // namespace hall
