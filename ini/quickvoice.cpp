// The quick voices: 86 voiced phrases in three groups (common, lost hand,
// won hand), each with its text key and a sound file per sex and language.
#include <array>
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

// The key groups in index order: the key is the prefix followed by the
// index within the group.
struct VoiceGroup {
  std::string_view prefix;
  std::int64_t size;
};
constexpr VoiceGroup kGroups[] = {
    {"STR_QUICK_VOICE_COMMON_", 24},  // indexes 0 to 23
    {"STR_QUICK_VOICE_LOSE_", 46},    // indexes 24 to 69
    {"STR_QUICK_VOICE_WIN_", 16},     // indexes 70 to 85
};
constexpr std::int64_t kVoiceCount = 86;
static_assert(kGroups[0].size + kGroups[1].size + kGroups[2].size == kVoiceCount);

struct QuickVoices {
  bool loaded = true;  // false once the release dropped the data
  std::array<std::string, kVoiceCount> text;
  // sex -> phrase index -> language -> sound file. The file names and the
  // keys telling sex and language apart are not known here: no rows.
  Table sound;
};

std::string_view voice_text(const QuickVoices& s, std::optional<std::int64_t> i) {
  if (!s.loaded || !i || *i < 0 || *i >= kVoiceCount) return "";
  return s.text[static_cast<std::size_t>(*i)];
}

// Walks sex, phrase, language; "" at the first missing level.
Value voice_sound(const QuickVoices& s, const Value& sex, const Value& phrase, const Value& language) {
  if (!s.loaded) return "";
  const Table* by_phrase = s.sound.get(sex).table();
  if (!by_phrase) return "";
  const Table* by_language = by_phrase->get(phrase).table();
  if (!by_language) return "";
  Value file = by_language->get(language);
  return file.is_nil() ? Value("") : file;
}

}  // namespace

void load_quickvoice(ModuleBuilder& m) {
  auto s = std::make_shared<QuickVoices>();
  std::size_t i = 0;
  for (const VoiceGroup& g : kGroups)
    for (std::int64_t j = 0; j < g.size; ++j) s->text[i++] = std::string(g.prefix) + std::to_string(j);

  m.prefix("QuickVoice_");
  m.object("QuickVoice");
  m.op("GetCount", [s] { return s->loaded ? kVoiceCount : 0; });
  m.op("GetText", [s](std::optional<std::int64_t> i) { return voice_text(*s, i); });
  m.op("GetSound", [s](const Value& sex, const Value& phrase, const Value& language) {
    return voice_sound(*s, sex, phrase, language);
  });
  m.op("Unload", [s] {
    s->loaded = false;
    s->sound = Table();
  });
  m.release("QuickVoice_Unload");
}

}  // namespace hall
