// The poker-master table: the object PokerMaster that the poker-master screen
// holds, with the same fields and values as the cowboy table (machine 1 gold
// coins, machine 2 the premium currency) and no area texts. The module
// publishes no entry points and has no release.
#include "frame/host.hpp"
#include "ini/betting_table.hpp"

namespace hall {

void load_pokermaster(ModuleBuilder& m) {
  m.object("PokerMaster");
  betting::put_side_bet_table(m);
}

}  // namespace hall
