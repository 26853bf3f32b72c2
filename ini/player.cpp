// How the host dresses a role on screen: the status icons, the name, the
// wings and the trace-monster marker are placed by offsets from the role's
// screen base point; a guild flag's hit points are labelled and its bar
// coloured by scans of two colour tables; the armour shown in immortal mode
// follows the mode's level.
//
// The module object Player holds the operations, each also published as
// Player_<name>. Release drops the immortal-mode armour table (the armour
// getter then answers 189885 for every level) and withdraws six names: the
// status-icon, name-offset, bar-colour, flag-label and number-colour getters
// and the release itself. The wing, trace-marker and armour getters stay.
#include <cmath>
#include <iterator>
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

// ------------------------------------------------------------------ offsets

// Status icons are 30 x 30: icon i sits at x = 30 i - 70, every icon at
// y = -100 (its height plus a top margin of 70, above the base point).
constexpr std::int64_t kIconSize = 30;
constexpr std::int64_t kIconLeft = -70;
constexpr std::int64_t kIconTop = -100;

Value status_icon_offset(std::optional<std::string_view> axis, std::optional<double> index) {
  if (axis == "y") return kIconTop;
  if (axis == "x" && index && std::isfinite(*index)) return whole_or_real(static_cast<double>(kIconSize) * *index + kIconLeft);
  return 0;
}

// The NPC types (the server's NPC table's `type`) whose name is raised.
constexpr std::int64_t kRaisedNameTypes[] = {110, 115};
constexpr std::int64_t kRaisedNameY = 25;  // a positive y moves the name up

std::int64_t name_offset(std::optional<std::int64_t> npc_type, std::optional<std::string_view> axis) {
  if (!npc_type || axis != "y") return 0;
  for (std::int64_t t : kRaisedNameTypes)
    if (t == *npc_type) return kRaisedNameY;
  return 0;
}

// Wing kinds 5 to 8 are shifted; other kinds have no offset.
constexpr std::int64_t kFirstShiftedWing = 5;
constexpr std::int64_t kLastShiftedWing = 8;

Value wing_offset(std::optional<std::int64_t> kind, std::int64_t offset) {
  if (!kind || *kind < kFirstShiftedWing || *kind > kLastShiftedWing) return {};
  return offset;
}

Value trace_monster_offset(std::optional<std::string_view> axis) {
  if (axis == "x") return 20;
  if (axis == "y") return -10;
  return {};
}

// ------------------------------------------------------- guild-flag colours

// Number colours by the percent of hit points left: the first row whose
// Percent lies strictly below the percent.
struct NumColour {
  std::int64_t percent;
  std::int64_t colour;  // 0xAARRGGBB
};
constexpr NumColour kNumColours[] = {
    {40, 0xFF00FF00},
    {20, 0xFFFFFF00},
    {-1, 0xFFFF0000},
};
constexpr std::int64_t kNoNumColour = 0xFFFF0000;

// Bar colours by the hit points left: the first row whose BarLimit lies
// strictly below them.
struct BarColour {
  std::int64_t limit;
  std::int64_t colour;
};
constexpr BarColour kBarColours[] = {
    {100000001, 0xFF00FF00},
    {80000001, 0xFFFBB803},
    {60000001, 0xFF95FC03},
    {40000001, 0xFF03F9FC},
    {20000001, 0xFFFFDE00},
    {0, 0xFFFF0000},
};
constexpr std::int64_t kNoBarColour = 0xFF00FF00;

// The guild-flag label: its offset from the first hit-point bar, its font,
// the colours of the total and of the "/" between current and total, and
// the number colours as a list from 0 counted by ColorNum.
Table synflag_info() {
  Table t{
      {"OffsetX", -70},
      {"OffsetY", -170},
      {"FontSize", 20},
      {"FontWidth", 10},
      {"MaxLifeColor", 0xFF00FF00},
      {"SignColor", 0xFFFAF706},
      {"ColorNum", static_cast<std::int64_t>(std::size(kNumColours))},
  };
  for (std::size_t i = 0; i < std::size(kNumColours); ++i) {
    const NumColour& row = kNumColours[i];
    t.set(static_cast<std::int64_t>(i), Table{{"Percent", row.percent}, {"NumColor", row.colour}});
  }
  return t;
}

// Scans of rows whose bound lies strictly below the value; a value that is
// no number matches no row.
template <class Row, std::size_t N>
std::int64_t first_below(const Row (&rows)[N], std::int64_t Row::*bound, std::optional<double> value,
                         std::int64_t none) {
  if (value)
    for (const Row& r : rows)
      if (static_cast<double>(r.*bound) < *value) return r.colour;
  return none;
}

// ------------------------------------------------------------ immortal mode

struct ModeArmour {
  std::int64_t first_level;
  std::int64_t last_level;
  std::int64_t armour;
};
constexpr ModeArmour kModeArmours[] = {
    {1, 3, 189915},
    {4, 6, 189925},
    {7, 10, 189935},
};
constexpr std::int64_t kDefaultModeArmour = 189885;

constexpr const char* kWithdrawnAtRelease[] = {"Player_GetStatusIconOffset", "Player_GetNameOffset",
                                               "Player_GetBarColorInfo",     "Player_GetSynflagInfo",
                                               "Player_GetTextColorInfo",    "Player_Unload"};

}  // namespace

void load_player(ModuleBuilder& m) {
  auto synflag = Table::share(synflag_info());
  // Whether the immortal-mode armour table is still there.
  auto armours = std::make_shared<bool>(true);
  HostLink host = m.host_link();
  m.prefix("Player_");
  m.object("Player");

  m.op("GetStatusIconOffset", status_icon_offset);
  m.op("GetNameOffset", name_offset);
  m.op("GetWingOffsetY", [](std::optional<std::int64_t> kind) { return wing_offset(kind, 25); });
  m.op("GetWingOffsetZ", [](std::optional<std::int64_t> kind) { return wing_offset(kind, -32); });
  m.op("GetTraceMosterOffset", trace_monster_offset);
  // A setting by name or a number-colour row by its number 0 to 2; 0 for
  // any other key.
  m.op("GetSynflagInfo", [synflag](const Value& key) -> Value {
    Value v = synflag->get(key);
    return v.is_nil() ? Value(0) : v;
  });
  m.op("GetTextColorInfo", [](std::optional<double> percent) {
    return first_below(kNumColours, &NumColour::percent, percent, kNoNumColour);
  });
  m.op("GetBarColorInfo", [](std::optional<double> life) {
    return first_below(kBarColours, &BarColour::limit, life, kNoBarColour);
  });
  // The armour argument does not change the answer.
  m.op("GetImmortalModeArmor", [armours](std::optional<std::int64_t> level, const Value& /*armor*/) {
    if (*armours && level)
      for (const ModeArmour& a : kModeArmours)
        if (*level >= a.first_level && *level <= a.last_level) return a.armour;
    return kDefaultModeArmour;
  });
  m.op("Unload", [host, armours] {
    *armours = false;
    for (const char* n : kWithdrawnAtRelease) host->registry().withdraw(n);
  });
  m.release("Player_Unload");
}

}  // namespace hall
