// The client settings module: settings of the client screens that have no
// configuration module of their own. This file holds the module's frame
// (prefix, module object, release); the card-hall settings are in
// info_cardhall.cpp.
#include "frame/host.hpp"
#include "ini/info_cardhall.hpp"

namespace hall {

void load_info(ModuleBuilder& m) {
  m.prefix("Info_");
  m.object("Info");
  auto drop_card_hall = info::publish_card_hall(m);

  // The release drops the tables it names and leaves every entry point bound;
  // the getters of dropped tables then answer their defaults.
  m.op("Unload", [drop_card_hall] { drop_card_hall(); });
  m.release("Info_Unload");
}

}  // namespace hall
