// Stand-ins for the names the native client publishes before any module
// loads: its bitwise AND and its key-kind constants, the host tables modules
// read at call time, and its signing of check-code sources.
#include <optional>
#include <string>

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
  return constant_table(by_seats);
}

// The signed text of a check-code source with the key put in. A slot-form
// source is a one-slot template: its first "%s" takes the key and "%%" reads
// as "%" (other "%" stay as written). A source without a slot that ends in
// "key=" takes the key at its end. Any other source cannot be signed.
std::optional<std::string> keyed_source(std::string_view source, std::string_view key) {
  std::string out;
  out.reserve(source.size() + key.size());
  bool filled = false;
  for (std::size_t i = 0; i < source.size(); ++i) {
    char c = source[i];
    char d = i + 1 < source.size() ? source[i + 1] : '\0';
    if (c == '%' && d == '%') {
      out.push_back('%');
      ++i;
    } else if (c == '%' && d == 's' && !filled) {
      out.append(key);
      filled = true;
      ++i;
    } else {
      out.push_back(c);
    }
  }
  if (filled) return out;
  if (source.ends_with("key=")) return std::string(source) + std::string(key);
  return std::nullopt;
}
}  // namespace

void publish_host_side(EntryRegistry& registry) {
  // Bitwise AND of two integers; anything that is not a whole number reads as 0.
  registry.publish("Cpp_And", bind([](std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
                     return a.value_or(0) & b.value_or(0);
                   }));
  registry.publish("KEY_TYPE_STR", kKeyTypeStr);
  registry.publish("KEY_TYPE_ITEM", kKeyTypeItem);
  static const Value kChairPos = texas_chair_pos();  // constant: built once
  registry.publish("TexasChairPos", kChairPos);
}

void publish_host_side(EntryRegistry& registry, const Platform& platform) {
  publish_host_side(registry);
  // The check code of a source: the digest of the source with the host's
  // signing key put in; no value for a source it cannot sign. The key is
  // never answered or written anywhere.
  const Platform* p = &platform;
  registry.publish("Cpp_Sign", bind([p](std::optional<std::string_view> source) -> Value {
                     if (!source) return {};
                     auto text = keyed_source(*source, p->signing_key());
                     if (!text) return {};
                     return p->digest(*text);
                   }));
}

}  // namespace hall
