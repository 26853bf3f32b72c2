// The emoticon codes typed into chat ("#00" to "#07") and the animations the
// chat panel shows in their place.
#include <memory>

#include "frame/host.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

struct EmotionRow {
  std::string_view code;
  std::string_view animation;
};
constexpr EmotionRow kEmotionToAni[] = {
    {"#00", "ICON0"},
    {"#01", "ICON1"},
    {"#02", "ICON2"},
    {"#03", "ICON3"},
    {"#04", "ICON4"},
    {"#05", "ICON5"},
    {"#06", "ICON6"},
    {"#07", "ICON7"},
};

struct Emotions {
  bool loaded = true;  // false once the release dropped the table
};

const EmotionRow* find_row(const Emotions& s, const Value& code) {
  auto c = code.text();
  if (!s.loaded || !c) return nullptr;
  for (const EmotionRow& r : kEmotionToAni)
    if (r.code == *c) return &r;
  return nullptr;
}

}  // namespace

void load_singleemotion(ModuleBuilder& m) {
  auto s = std::make_shared<Emotions>();
  HostLink host = m.host_link();
  m.prefix("SingleEmotion_");
  m.object("SingleEmotion");
  // Writes the code asked for and the animation found (nothing for a code
  // without a row), one line each.
  m.op("GetEmotionToAni", [s, host](const Value& code) {
    const EmotionRow* r = find_row(*s, code);
    Platform& out = host->platform();
    out.out(display_text(code) + "\n");
    out.out((r ? std::string(r->animation) : display_text(Value())) + "\n");
    return r ? r->animation : std::string_view();
  });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("SingleEmotion_Unload");
}

}  // namespace hall
