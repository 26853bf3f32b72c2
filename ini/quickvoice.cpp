// The quick voices: 86 voiced phrases in three groups (common, lost hand,
// won hand), each with its text key and a sound file per sex and language.
#include <array>
#include <memory>
#include <string>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

// The key groups in index order: the key is the prefix followed by the
// index within the group; `file` names the group in the sound files.
struct VoiceGroup {
  std::string_view prefix;
  std::int64_t size;
  std::string_view file;
};
constexpr VoiceGroup kGroups[] = {
    {"STR_QUICK_VOICE_COMMON_", 24, "common"},  // indexes 0 to 23
    {"STR_QUICK_VOICE_LOSE_", 46, "lose"},      // indexes 24 to 69
    {"STR_QUICK_VOICE_WIN_", 16, "win"},        // indexes 70 to 85
};
constexpr std::int64_t kVoiceCount = 86;
static_assert(kGroups[0].size + kGroups[1].size + kGroups[2].size == kVoiceCount);

// The sound table's keys: sex 1 male, 2 female (as in a look value); the
// language by its E_LANGUAGE id, for the five languages the client speaks.
struct VoiceSex {
  std::int64_t key;
  std::string_view file;
};
constexpr VoiceSex kSexes[] = {{1, "m"}, {2, "f"}};
struct VoiceLanguage {
  std::int64_t key;
  std::string_view folder;
};
constexpr VoiceLanguage kLanguages[] = {{1, "ar"}, {2, "en"}, {7, "ta"}, {9, "tu"}, {10, "id"}};

struct QuickVoices {
  bool loaded = true;  // false once the release dropped the data
  std::array<std::string, kVoiceCount> text;
};

std::string_view voice_text(const QuickVoices& s, std::optional<std::int64_t> i) {
  const std::string* text = s.loaded ? row_from_0(s.text, i) : nullptr;
  return text ? std::string_view(*text) : std::string_view();
}

template <class Row, std::size_t N>
const Row* find_key(const Row (&rows)[N], const Value& key) {
  const auto k = key.whole();
  if (!k) return nullptr;
  for (const Row& r : rows)
    if (r.key == *k) return &r;
  return nullptr;
}

// Walks sex, phrase, language; "" at the first missing level. Every phrase
// is voiced for both sexes in every language, in the file
// "sound/quickvoice/<language>/<sex>_<group>_<number>.mp3", the group and
// number being those of the phrase's text key.
Value voice_sound(const QuickVoices& s, const Value& sex_key, const Value& phrase, const Value& language_key) {
  if (!s.loaded) return "";
  const VoiceSex* sex = find_key(kSexes, sex_key);
  if (!sex) return "";
  auto index = phrase.whole();
  if (!index || *index < 0 || *index >= kVoiceCount) return "";
  const VoiceLanguage* language = find_key(kLanguages, language_key);
  if (!language) return "";
  std::int64_t n = *index;
  const VoiceGroup* group = kGroups;
  while (n >= group->size) n -= group++->size;
  return "sound/quickvoice/" + std::string(language->folder) + "/" + std::string(sex->file) + "_" +
         std::string(group->file) + "_" + std::to_string(n) + ".mp3";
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
  m.op("Unload", [s] { s->loaded = false; });
  m.release("QuickVoice_Unload");
}

}  // namespace hall
