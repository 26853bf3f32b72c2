// The domino tournament limits: the rounds and score that end a domino MTT
// game, the score that ends a tower-climbing MTT game, and the entry video.
#include <memory>

#include "frame/host.hpp"

namespace hall {

void load_mttdomino(ModuleBuilder& m) {
  auto config = std::make_shared<Table>(Table{
      {"MaxRound", 3},         // rounds after which a game ends
      {"MaxScore", 50},        // a game ends once a score reaches it
      {"MaxTowerScore", 100},  // a tower-climbing game ends once a score reaches it
      {"Video", "video/dominoenter.mp4"},
  });
  m.prefix("MttDomino_");
  m.object("MttDomino");
  m.op("GetConfig", [config](const Value& key) { return config->get(key); });
  m.op("Unload", [config] { *config = Table(); });
  m.release("MttDomino_Unload");
}

}  // namespace hall
