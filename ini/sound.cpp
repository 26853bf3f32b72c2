// The sound files of hall and card-table events and the scenes' background
// music, by event key, and the Texas table's turn-reminder time.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

// Scene keys are "scene" or "scenesub" and the host's scene number; the
// sub-scenes 10 to 12 are the lobby game types of domino, gaple and qiuqiu.
// File names stay as they are, the two ".bgm" ones included.
struct SoundRow {
  std::string_view key;
  std::string_view file;
};
constexpr SoundRow kSoundName[] = {
    {"friendapply", "sound/holdem_beep.mp3"},
    {"chat_privvate", "sound/holdem_beep.mp3"},
    {"mail_new", "sound/holdem_beep.mp3"},
    {"trade_apply", "sound/holdem_beep.mp3"},
    {"betslider", "sound/holdem_slider.mp3"},
    {"texas_win", "sound/holdem_win.mp3"},
    {"texas_lose", "sound/holdem_lose.mp3"},
    {"texas_remind", "sound/holdem_remind.mp3"},
    {"texas_use_prop", "sound/vlm_toys_click.mp3"},
    {"select_table", "sound/holdem_table_sliding.mp3"},
    {"dealtcard", "sound/holdem_deal.mp3"},
    {"flipcard", "sound/holdem_flip.mp3"},
    {"laycard", "sound/holdem_flip.mp3"},
    {"cardshowup", "sound/holdem_showup.mp3"},
    {"winchipin", "sound/holdem_chipin.mp3"},
    {"scene2", "sound/login_bgm.mp3"},
    {"scene5", "sound/main_bgm.mp3"},
    {"scenesub10", "sound/gaple_game.bgm.mp3"},
    {"scenesub11", "sound/gaple_game_bgm.ogg"},
    {"scenesub12", "sound/qiuqiu_game_bgm.ogg"},
    {"scenesub13", "sound/domino_game.bgm.ogg"},
    {"scenesub14", "sound/domino_game.bgm.ogg"},
};

// Seconds of turn left below which the Texas table plays "texas_remind".
constexpr std::int64_t kTexasRemind = 5;

struct Sounds {
  bool loaded = true;  // false once the release dropped the file table
};

std::optional<std::string_view> sound_name(const Sounds& s, std::optional<std::string_view> key) {
  if (!s.loaded || !key) return std::nullopt;
  for (const SoundRow& r : kSoundName)
    if (r.key == *key) return r.file;
  return std::nullopt;
}

}  // namespace

void load_sound(ModuleBuilder& m) {
  auto s = std::make_shared<Sounds>();
  m.prefix("Sound_");
  m.object("Sound");
  m.op("GetSoundName", [s](std::optional<std::string_view> key) { return sound_name(*s, key); });
  // The reminder time stays after the release.
  m.op("GetTexasRemind", [] { return kTexasRemind; });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("Sound_Unload");
}

}  // namespace hall
