// A host of the installed library: loads the catalogue, sets the server
// type and asks two entry points.
#include <hallcfg/catalogue.hpp>
#include <hallcfg/host.hpp>
#include <iostream>

int main() {
  hall::Host host;
  host.platform().send_output_to(std::cerr);  // the modules' diagnostic lines
  host.load_all();
  host.call("UserData_SetServerType", {24});
  std::optional<hall::Value> passion = host.call("UserData_IsPassionServer", {});
  std::optional<hall::Value> icon = host.call("ItemCfg_GetCfg", {4, "icon"});
  std::cout << "modules: " << host.modules().size() << " of " << hall::catalogue().size() << "\n"
            << "passion server: " << (passion && passion->is_true() ? "yes" : "no") << "\n"
            << "icon of item 4: " << (icon ? icon->text().value_or("") : "") << "\n";
}
