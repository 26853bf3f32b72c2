// The notice bar: where its text and the bar stand on each screen, how long
// and how often messages show, the message sound and the horn effect.
#include <memory>

#include "frame/host.hpp"
#include "frame/record.hpp"

namespace hall {

namespace {

struct PosRow {
  std::string_view key;
  std::int64_t x, y;
};
constexpr PosRow kPosData[] = {
    {"OnelinePos", 10, 20},      // text in the bar, one line
    {"TwolinePos", 10, 35},      // text in the bar, two lines
    {"MainPos", 200, 111100},    // the bar on the main screen
    {"SelectPos", 200, 4000},    // the bar on the table-select screen
    {"GamingPos", 200, 4000},    // the bar inside a game
    {"WindowHeight", 54, 82},    // bar height: x one line, y two lines
};

constexpr Field kShowData[] = {
    {"NoticeMsgTime", std::int64_t{4000}},         // ms a notice stays
    {"NoticeMsgCount", std::int64_t{3}},           // times a notice shows
    {"NoticeMsgIntervalTime", std::int64_t{1000}}, // ms between two messages
    {"NormalMsgTime", std::int64_t{4000}},         // ms an ordinary message stays
    {"MsgTipSound", std::string_view("sound/music.mp3")},
    {"HornEffect", std::string_view("vlm_laba")},
};

struct Bulletin {
  bool loaded = true;  // false once the release dropped both tables
};

std::int64_t pos(const Bulletin& s, std::optional<std::string_view> key, std::optional<std::string_view> axis) {
  if (!s.loaded || !key || !axis) return 0;
  for (const PosRow& r : kPosData) {
    if (r.key != *key) continue;
    if (*axis == "x") return r.x;
    if (*axis == "y") return r.y;
    return 0;
  }
  return 0;
}

Value show_data(const Bulletin& s, std::optional<std::string_view> key) {
  return s.loaded ? field_of(kShowData, key, 0) : Value(0);
}

}  // namespace

void load_bulletin(ModuleBuilder& m) {
  auto s = std::make_shared<Bulletin>();
  m.prefix("Bulletin_");
  m.object("Bulletin");
  m.op("GetPos", [s](std::optional<std::string_view> key, std::optional<std::string_view> axis) {
    return pos(*s, key, axis);
  });
  m.op("GetShowData", [s](std::optional<std::string_view> key) { return show_data(*s, key); });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("Bulletin_Unload");
}

}  // namespace hall
