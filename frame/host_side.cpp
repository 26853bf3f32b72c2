// Stand-ins for the names the native client publishes before any module
// loads: its bitwise AND and its key-kind constants, the host tables modules
// read at call time, and its signing of check-code sources (Cpp_Sign).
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

enum class SourceForm { Slot, Key };

// The form a source is read in: the one named, else key form exactly when
// the text ends in "key=". Nothing for a name that is neither.
std::optional<SourceForm> source_form(std::string_view source, const Value& named) {
  if (named.is_nil()) return source.ends_with("key=") ? SourceForm::Key : SourceForm::Slot;
  if (named.text() == "key") return SourceForm::Key;
  if (named.text() == "slot") return SourceForm::Slot;
  return std::nullopt;
}

// The text of a slot-form source with the key in its one "%s" slot and each
// "%%" read as "%"; nothing unless the slot is the one directive.
std::optional<std::string> fill_slot(std::string_view source, std::string_view key) {
  std::string out;
  out.reserve(source.size() + key.size());
  bool filled = false;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] != '%') {
      out.push_back(source[i]);
      continue;
    }
    char d = i + 1 < source.size() ? source[i + 1] : '\0';
    if (d == '%') {
      out.push_back('%');
    } else if (d == 's' && !filled) {
      out.append(key);
      filled = true;
    } else {
      return std::nullopt;
    }
    ++i;
  }
  if (!filled) return std::nullopt;
  return out;
}

// The signed text of a source: key form gets the key appended (and must end
// in "key="), slot form the key in its slot.
std::optional<std::string> keyed_source(std::string_view source, std::string_view key, SourceForm form) {
  if (form == SourceForm::Slot) return fill_slot(source, key);
  if (!source.ends_with("key=")) return std::nullopt;
  std::string out(source);
  out.append(key);
  return out;
}
}  // namespace

void publish_host_side(EntryRegistry& registry) {
  // Bitwise AND of two integers; anything that is not a whole number reads as 0.
  registry.publish("Cpp_And", bind([](std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
                     return a.value_or(0) & b.value_or(0);
                   }));
  registry.publish("KEY_TYPE_STR", kKeyTypeStr);
  registry.publish("KEY_TYPE_ITEM", kKeyTypeItem);
  // Built once and never destroyed, so a host made at exit still finds it.
  registry.publish("TexasChairPos", kept_for_process([] { return texas_chair_pos(); }));
}

void publish_host_side(EntryRegistry& registry, const Platform& platform) {
  publish_host_side(registry);
  // The check code of a source (the contract is in frame/host.hpp). The key
  // is never answered or written anywhere.
  registry.publish("Cpp_Sign", bind([p = platform.link()](std::optional<std::string_view> source, const Value& form_name) -> Value {
                     if (!source) return {};
                     auto form = source_form(*source, form_name);
                     if (!form) return {};
                     auto text = keyed_source(*source, p->signing_key(), *form);
                     if (!text) return {};
                     return p->digest(*text);
                   }));
}

}  // namespace hall
