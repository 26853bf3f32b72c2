// The client settings module: settings of the client screens that have no
// configuration module of their own. This file holds the module's frame;
// the card-hall settings are in info_cardhall.cpp.
#include "frame/host.hpp"
#include "ini/info_cardhall.hpp"

namespace hall {

void load_info(ModuleBuilder& m) {
  m.prefix("Info_");
  m.object("Info");
  info::publish_card_hall(m);
}

}  // namespace hall
