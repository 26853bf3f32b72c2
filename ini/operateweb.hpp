// The event page rows of the operations event window, and a load of the
// module over rows of the caller's choosing (the shipped rows are none).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "frame/module.hpp"

namespace hall {

// One event page. url is an address template: its "%d"/"%s" take, in order,
// the game type 104, the server id, the area number, the account, the local
// time (14 digits) and the character id, as many as it has; "%%" is a "%",
// and the first "%%s" is the slot the sign goes into.
struct EventPage {
  std::int64_t id;  // the event's data1 in the game server's kz_config
  std::string_view title;
  std::string_view ani_section;
  std::string_view url;
};

void load_operateweb_pages(ModuleBuilder& m, std::span<const EventPage> pages);

}  // namespace hall
