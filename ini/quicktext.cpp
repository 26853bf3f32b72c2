// The quick phrases of the chat panels: the quick-chat set (laid out in 2
// columns) and the talk set (laid out in 3 lines), ten phrase keys each.
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kPhraseCount = 10;
constexpr std::int64_t kQuickCols = 2;
constexpr std::int64_t kTalkLines = 3;

// Entry n (1 to 10) holds "STR_QUICKTEXT_" followed by n.
TablePtr phrase_list() {
  Table t;
  for (std::int64_t n = 1; n <= kPhraseCount; ++n) t.set(n, "STR_QUICKTEXT_" + std::to_string(n));
  return Table::share(std::move(t));
}

TablePtr phrase_set(std::string_view layout_field, std::int64_t layout, const TablePtr& text) {
  return Table::share(Table{{layout_field, layout}, {"count", kPhraseCount}, {"text", Value(text)}});
}

struct QuickTexts {
  TablePtr quick;  // null once the release dropped it
  TablePtr talk;
};

Value member(const TablePtr& set, const Value& name) { return set ? set->get(name) : Value(); }

// The entry at index of a list member; "" when the member is missing or not
// a list, no value for an index without an entry.
Value member_entry(const TablePtr& set, const Value& name, const Value& index) {
  Value m = member(set, name);
  if (const Table* list = m.table()) return list->get(index);
  return "";
}

}  // namespace

void load_quicktext(ModuleBuilder& m) {
  auto s = std::make_shared<QuickTexts>();
  auto text = phrase_list();
  s->quick = phrase_set("col", kQuickCols, text);
  s->talk = phrase_set("line", kTalkLines, text);

  m.prefix("QuickText_");
  m.object("QuickText");
  m.op("GetQuickText", [s](const Value& name) { return member(s->quick, name); });
  m.op("GetQuickTextEx", [s](const Value& name, const Value& index) { return member_entry(s->quick, name, index); });
  m.op("GetQuickTextTalk", [s](const Value& name) { return member(s->talk, name); });
  m.op("GetQuickTextTalkEx",
       [s](const Value& name, const Value& index) { return member_entry(s->talk, name, index); });
  // Drops the quick-chat set only; the talk set stays.
  m.op("Unload", [s] { s->quick.reset(); });
  m.release("QuickText_Unload");
}

}  // namespace hall
