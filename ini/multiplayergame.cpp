// The carousel of multi-player games in the mini-game hall: the games in
// carousel order, the hot places and the entry pictures.
#include <memory>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Client game types.
constexpr int64_t kTexas = 1;
constexpr int64_t kOmaha = 2;
constexpr int64_t kFruitLobby = 3;
constexpr int64_t kNewSlot = 4;
constexpr int64_t kBetDice = 5;

// Carousel index 0 to 4 -> game type.
constexpr int64_t kCarousel[] = {kBetDice, kFruitLobby, kTexas, kOmaha, kNewSlot};
constexpr int64_t kGameSize = std::size(kCarousel);
// Hot index 1 and 2 -> carousel index.
constexpr int64_t kHotGames[] = {0, 1};
// Only the first places of the carousel are searched by type.
constexpr int64_t kSearchedPlaces = 2;

struct Picture {
  int64_t type;
  string_view ani;
};
constexpr Picture kPictures[] = {{kFruitLobby, "vlmmain_fruitbtn"}, {kBetDice, "toubao_rkbtn"}};

// Whether the picture and carousel tables are still held; the release drops
// them.
struct State {
  bool loaded = true;
};

string_view game_ani(const State& s, optional<int64_t> type) {
  if (s.loaded && type)
    for (const Picture& p : kPictures)
      if (p.type == *type) return p.ani;
  return "";
}

int64_t hot_game_index(optional<int64_t> hot) {
  const int64_t* game = row_from_1(kHotGames, hot);
  return game ? *game : -1;
}

int64_t type_by_index(const State& s, optional<int64_t> index) {
  if (!s.loaded || !index || *index < 0 || *index >= kGameSize) return -1;
  return kCarousel[*index];
}

int64_t index_by_type(const State& s, optional<int64_t> type) {
  if (!s.loaded || !type) return -1;
  for (int64_t i = 0; i < kSearchedPlaces; ++i)
    if (kCarousel[i] == *type) return i;
  return -1;
}

}  // namespace

void load_multiplayergame(ModuleBuilder& m) {
  m.prefix("MultiPlayerGame_");
  m.object("MultiPlayerGame");
  auto s = std::make_shared<State>();
  m.op("GetGameSize", [] { return kGameSize; });
  m.op("GetMultiPlayerGameAni", [s](optional<int64_t> type) { return game_ani(*s, type); });
  m.op("GetHotGameIndex", hot_game_index);
  m.op("GetGameTypeByIndex", [s](optional<int64_t> index) { return type_by_index(*s, index); });
  m.op("GetGameIndexByType", [s](optional<int64_t> type) { return index_by_type(*s, type); });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("MultiPlayerGame_Unload");
}

}  // namespace hall
