// The nine lookups as plain C++, as a host engineer would write them for
// the same rows: flat arrays indexed by id, a hashed map with transparent
// lookup for text keys, std::to_chars for numbers. They live in their own
// source file, so each is a function call from the bench's loop, as a
// host's configuration code is called from the rest of the host.
#pragma once

#include <cstdint>
#include <string_view>

namespace bench::plain {

int blind_class(std::int64_t big_blind);
double ad_interval();
bool is_fb_task(std::int64_t id);
// The field of the reward's row (row 999999 for an id without one); empty
// when the row lacks it.
std::string_view item_field(std::int64_t id, std::string_view key);
// The text of a server key; the key itself when no table holds it.
std::string_view key_text(std::string_view key);

struct Announce {
  std::string_view title, contentfile;
};
// The announcement record at index i of the property; null for none.
const Announce* announce(std::string_view property, std::int64_t i);

struct Pair {
  std::int64_t first, second;
};
// The pair field of a goal's display row; null for none.
const Pair* goal_pair(std::int64_t id, std::string_view field);

// The chair position at seat count, seat and field; -1 when none.
std::int64_t chair(std::int64_t seats, std::int64_t seat, std::string_view field);

// A check-code source written into the caller's buffer; size 0 when it
// does not fit (a name over 32 bytes). Page type 1 keeps the fields it signed.
struct CheckCode {
  char text[192];
  std::size_t size;
};
void check_code(CheckCode& out, std::int64_t type, std::int64_t account, std::int64_t character,
                std::int64_t server, std::string_view name, std::int64_t number, std::int64_t area);

}  // namespace bench::plain
