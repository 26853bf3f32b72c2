// The language table: the languages the client offers with their resource
// files, the mapping of a device language code to a language id, and the
// language number reported to the login and analytics service. Also
// publishes the `writefile` variant that writes "language.log".
#include <memory>
#include <string>

#include "frame/debug_log.hpp"
#include "frame/host.hpp"

namespace hall {

namespace {

// Language ids (E_LANGUAGE) that occur here.
constexpr std::int64_t kArabic = 1;
constexpr std::int64_t kEnglish = 2;
constexpr std::int64_t kUnknown = 6;
constexpr std::int64_t kTagalog = 7;
constexpr std::int64_t kTurkish = 9;
constexpr std::int64_t kIndonesian = 10;

constexpr std::int64_t kCodePage = 65001;

struct LanguageRow {
  std::int64_t id;
  const char* name;
  const char* short_key;
  const char* client_str_res;
  const char* server_str_res;
  const char* server_key_res;
  const char* game_announce_res;
  const char* show_hand_rule_res;
  const char* roulette_rule_res;
  const char* ani_res;
  const char* game_preview_res;
  const char* game_fgui_announce;
  std::int64_t sdk_lang;
};

// Rows 0 to 4 of the list; every row also has CodePage 65001 and Sdk_Font "".
constexpr LanguageRow kLanguages[] = {
    {kEnglish, "STR_E_LANGUAGE_EN", "En", "ini/cn_res_en.ini", "ini/server_en_res.ini", "ini/server_key_en",
     "ini/gameannounce_en.ini", "ini/ShowHandRule_en.ini", "ini/RouletteRule_en.ini", "ani/control_en.ani",
     "ini/gamepreview_en.ini", "ini/gamefannounce_en.ini", 0},
    {kArabic, "STR_E_LANGUAGE_ARB", "Ar", "ini/cn_res_ar.ini", "ini/server_ar_res.ini", "ini/server_key_ar",
     "ini/gameannounce_ar.ini", "ini/ShowHandRule_ar.ini", "ini/RouletteRule_ar.ini", "ani/control_ar.ani",
     "ini/gamepreview_ar.ini", "ini/gamefannounce_ar.ini", 12},
    {kTagalog, "STR_E_LANGUAGE_TA", "Ta", "ini/cn_res_ta.ini", "ini/server_ta_res.ini", "ini/server_key_ta",
     "ini/gameannounce_ta.ini", "ini/ShowHandRule_ta.ini", "ini/RouletteRule_ta.ini", "ani/control_ta.ani",
     "ini/gamepreview_ta.ini", "ini/gamefannounce_ta.ini", 8},
    {kTurkish, "STR_E_LANGUAGE_TUR", "Tur", "ini/cn_res_tur.ini", "ini/server_tur_res.ini", "ini/server_key_tur",
     "ini/gameannounce_tur.ini", "ini/ShowHandRule_en.ini", "ini/RouletteRule_en.ini", "ani/control_tur.ani",
     "ini/gamepreview_tur.ini", "ini/gamefannounce_tur.ini", 0},
    {kIndonesian, "STR_E_LANGUAGE_INDONESIAN", "Id", "ini/cn_res_id.ini", "ini/server_id_res.ini",
     "ini/server_key_id", "ini/gameannounce_id.ini", "ini/ShowHandRule_en.ini", "ini/RouletteRule_en.ini",
     "ani/control_id.ani", "ini/gamepreview_id.ini", "ini/gamefannounce_id.ini", 0},
};

// Device language codes, lower case: the id whose row the host uses and the
// number reported to the login service. Any other code answers 2 and 6.
struct CodeRow {
  const char* code;
  std::int64_t id;
  std::int64_t reported;
};
constexpr CodeRow kCodes[] = {
    {"ar", kArabic, kArabic},
    {"en", kEnglish, kEnglish},
    {"es", kEnglish, kEnglish},
    {"fr", kEnglish, kEnglish},
    {"cn", kEnglish, kEnglish},
    {"zh", kEnglish, kEnglish},
    {"zh_cn", kEnglish, kEnglish},
    {"ta", kTagalog, kEnglish},
    {"tl_ph", kTagalog, kEnglish},
    {"en-ph", kTagalog, kEnglish},
    {"fil", kTagalog, kEnglish},
    {"tl", kTagalog, kEnglish},
    {"tur", kTurkish, kTurkish},
    {"tr", kTurkish, kTurkish},
    {"id", kIndonesian, kIndonesian},
    {"in", kIndonesian, kIndonesian},
};
constexpr CodeRow kUnlistedCode = {"", kEnglish, kUnknown};

Table row_table(const LanguageRow& r) {
  return Table{{"ID", r.id},
               {"Name", r.name},
               {"sKey", r.short_key},
               {"ClientStrRes", r.client_str_res},
               {"ServerStrRes", r.server_str_res},
               {"ServerKeyRes", r.server_key_res},
               {"GameAnnounceRes", r.game_announce_res},
               {"ShowHandRuleRes", r.show_hand_rule_res},
               {"RouletteRuleRes", r.roulette_rule_res},
               {"AniRes", r.ani_res},
               {"GamePreviewRes", r.game_preview_res},
               {"GameFguiAnnounce", r.game_fgui_announce},
               {"CodePage", kCodePage},
               {"Sdk_Lang", r.sdk_lang},
               {"Sdk_Font", ""}};
}

// The language list: rows from 0 with the count `Amount`, and `Info`.
TablePtr build_list() {
  Table list;
  std::int64_t index = 0;
  for (const LanguageRow& r : kLanguages) list.set(index++, row_table(r));
  list.set("Amount", index);
  list.set("Info", Table{{"scroll_enable", false},
                         {"scroll_height", 200},
                         {"select_fontcolor", 0xfff3f9fb},
                         {"select_fontsize", 22},
                         {"select_ani", "yyqiehuan_xxlpic"},
                         {"unselect_fontcolor", 0xfff3f9fb},
                         {"unselect_fontsize", 22},
                         {"unselect_ani", "yyqiehuan_wzlpic"},
                         {"CodePage", kCodePage}});
  return Table::share(std::move(list));
}

// A device code that is not text counts as unlisted; matching is exact after
// lower-casing ASCII letters.
const CodeRow& find_code(const Value& code) {
  auto text = code.text();
  if (!text) return kUnlistedCode;
  std::string lower(*text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const CodeRow& r : kCodes)
    if (lower == r.code) return r;
  return kUnlistedCode;
}

struct LanguageState {
  TablePtr list;  // null once released
};

}  // namespace

void load_language(ModuleBuilder& m) {
  auto s = std::make_shared<LanguageState>(LanguageState{build_list()});
  m.prefix("LanguageCfg_");
  m.object("LanguageCfg");

  m.op("GetLanguageID", [](const Value& code) { return find_code(code).id; });
  m.op("GetLanguageParam",
       [](const Value& code) { return "\"language\":" + std::to_string(find_code(code).reported); });
  m.op("GetLanguageAmount", [s]() -> Value { return s->list ? s->list->get("Amount") : Value(0); });
  // The field of row index (0 to 4, or "Info"); default when the index names
  // no row (the summary key "Amount" included) or the row lacks the field.
  m.op("GetLanguageInfo", [s](const Value& index, const Value& key, const Value& fallback) -> Value {
    const Table* row = s->list ? s->list->get(index).table() : nullptr;
    Value v = row ? row->get(key) : Value();
    return v.is_nil() ? fallback : v;
  });
  // The field of the first row, rows 0 to 4 in order, whose ID is id and
  // which holds the field; else default.
  m.op("GetLanguageInfoByID", [s](const Value& id, const Value& key, const Value& fallback) -> Value {
    if (!s->list || id.is_nil()) return fallback;
    auto amount = s->list->get("Amount").whole().value_or(0);
    for (std::int64_t i = 0; i < amount; ++i) {
      const Table* row = s->list->get(i).table();
      if (!row || !(row->get("ID") == id)) continue;
      Value v = row->get(key);
      if (!v.is_nil()) return v;
    }
    return fallback;
  });
  // Drops the list; the entry points stay and answer their defaults.
  m.op("Unload", [s] { s->list.reset(); });
  m.release("LanguageCfg_Unload");

  m.publish("writefile", file_writer(m.platform(), "language.log"));
}

}  // namespace hall
