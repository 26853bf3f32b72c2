// The help-tip module: long help texts in the host's rich-text markup, one
// per numeric id (a window id, or 588 x 100 + profession sort for the chi
// attribute tips).
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr const char* kTitleColor = "0xffdcd1c2";
constexpr const char* kHeadingColor = "0xff11f400";
constexpr const char* kLineStarts[] = {"Attributes: ", "Appication: ", "Advantage: ", "Disadvantage: "};

std::string span(const char* color, const std::string& text) {
  return std::string("<color=") + color + ">" + text + "</color>";
}

// One attribute section: its green heading and its four lines. Only the
// beginnings of the four lines are known; their bodies are left out.
std::string section(const std::string& heading) {
  std::string s = span(kHeadingColor, heading);
  for (const char* start : kLineStarts) s += std::string("\n") + start;
  return s;
}

// The chi attribute tip: the centred title, a blank line, then the sections
// separated by blank lines.
std::string chi_tip(std::initializer_list<std::string> headings) {
  std::string text = std::string(77, ' ') + span(kTitleColor, "Chi Attribute") + "\n";
  for (const std::string& h : headings) text += "\n" + section(h) + "\n";
  text.pop_back();
  return text;
}

struct Tip {
  std::int64_t id;
  std::string text;
};

// Tips 58801 and 58802; the further tips of the table are not known here.
std::vector<Tip> build_tips() {
  return {
      {58801, chi_tip({"[Strike+Immunity]", "[Break+Strike]", "[Anti-break+Strike]", "[Anti-break+Immunity]"})},
      {58802, chi_tip({"Warrior (Attack)\n\n[Strike+Immunity]", "[Break+Strike]", "[Anti-break+Strike]",
                       "[Anti-break+Immunity]", "Warrior (Shield)\n\n[Anti-break+Immunity+P-Damage]"})},
  };
}

}  // namespace

void load_help(ModuleBuilder& m) {
  auto tips = std::make_shared<const std::vector<Tip>>(build_tips());
  m.prefix("Help_");
  m.object("Help");
  // The tip of that id; "" for an id without a row (ids are numbers, so the
  // text "58801" finds none).
  m.op("GetTip", [tips](std::optional<std::int64_t> id) -> std::string_view {
    if (id)
      for (const Tip& t : *tips)
        if (t.id == *id) return t.text;
    return "";
  });
  m.unbound("Help_Unload");
}

}  // namespace hall
