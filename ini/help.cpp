// The help-tip module: long help texts in the host's rich-text markup, one
// per numeric id (a window id, or 588 x 100 + profession sort for the chi
// attribute tips).
#include <string>

#include "frame/host.hpp"
#include "ini/profession.hpp"

namespace hall {

namespace {

constexpr const char* kTitleColor = "0xffdcd1c2";
constexpr const char* kHeadingColor = "0xff11f400";
constexpr const char* kLineStarts[] = {"Attributes: ", "Appication: ", "Advantage: ", "Disadvantage: "};

// An attribute combination: its heading and the bodies of its four lines.
struct Combination {
  const char* heading;
  const char* lines[4];
};
constexpr Combination kStrikeImmunity = {
    "[Strike+Immunity]",
    {"Strike, Immunity", "duels and solo fights", "heavy critical hits while taking few of them",
     "falls behind against opponents strong in Break"}};
constexpr Combination kBreakStrike = {
    "[Break+Strike]",
    {"Break, Strike", "fights against well-defended opponents", "pierces defences and lands critical hits",
     "takes more critical hits than the other combinations"}};
constexpr Combination kAntiBreakStrike = {
    "[Anti-break+Strike]",
    {"Anti-break, Strike", "team fights and sieges", "resists Break while still landing critical hits",
     "less damage against opponents strong in Immunity"}};
constexpr Combination kAntiBreakImmunity = {
    "[Anti-break+Immunity]",
    {"Anti-break, Immunity", "guarding and long fights", "the best survival of the four combinations",
     "the lowest damage of the four combinations"}};
constexpr Combination kWarriorShield = {
    "[Anti-break+Immunity+P-Damage]",
    {"Anti-break, Immunity, P-Damage", "holding the front line with a shield",
     "survives long fights and still deals physical damage", "slow to defeat an opponent"}};

std::string span(const char* color, const std::string& text) {
  return std::string("<color=") + color + ">" + text + "</color>";
}

// One attribute section: its green heading (after an optional stance line)
// and its four lines.
std::string section(const Combination& c, const char* stance = nullptr) {
  std::string heading = stance ? std::string(stance) + "\n\n" + c.heading : std::string(c.heading);
  std::string s = span(kHeadingColor, heading);
  for (std::size_t i = 0; i < std::size(kLineStarts); ++i) s += std::string("\n") + kLineStarts[i] + c.lines[i];
  return s;
}

// The chi attribute tip: the centred title, a blank line, then the sections
// separated by blank lines.
std::string chi_tip(std::initializer_list<std::string> sections) {
  std::string text = std::string(77, ' ') + span(kTitleColor, "Chi Attribute") + "\n";
  for (const std::string& sec : sections) text += "\n" + sec + "\n";
  text.pop_back();
  return text;
}

std::string four_combinations() {
  return chi_tip({section(kStrikeImmunity), section(kBreakStrike), section(kAntiBreakStrike),
                  section(kAntiBreakImmunity)});
}

struct Tip {
  std::int64_t id;
  std::string text;
};

// Chi attribute tips by profession family: 588 x 100 + ProSort. The Warrior
// (2) has a second, shield stance; every other family shows the four
// combinations alone.
constexpr std::int64_t kChiTipBase = 58800;
constexpr std::int64_t kWarrior = 2;

std::vector<Tip> build_tips() {
  std::vector<Tip> tips;
  for (std::int64_t family : profession::kFamilies) {
    if (family == kWarrior) {
      tips.push_back({kChiTipBase + family,
                      chi_tip({section(kStrikeImmunity, "Warrior (Attack)"), section(kBreakStrike),
                               section(kAntiBreakStrike), section(kAntiBreakImmunity),
                               section(kWarriorShield, "Warrior (Shield)")})});
    } else {
      tips.push_back({kChiTipBase + family, four_combinations()});
    }
  }
  return tips;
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
