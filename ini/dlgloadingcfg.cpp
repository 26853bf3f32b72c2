// The loading screen's settings: which language versions show the loading
// extras, its animations, offsets, the location marker and the loading info.
#include "frame/host.hpp"

namespace hall {

namespace {

// Scans the rows in order and returns the first whose name equals the key exactly, so case
// matters: "english" does not match "English". An absent key or an unlisted name gives null, which
// callers must test before reading the row. Any row type works as long as it has a name member.
template <class Row>
const Row* find(const Row* begin, const Row* end, std::optional<std::string_view> name) {
  if (!name) return nullptr;
  for (const Row* r = begin; r != end; ++r)
    if (r->name == *name) return r;
  return nullptr;
}

struct Version {
  std::string_view name;
  // A listed language with 0 is still a hit: "English" answers 0, and only an unlisted language
  // gets the caller's default.
  std::int64_t shown;
};
constexpr Version kSupportVersions[] = {
    {"中文", 1},
    {"English", 0},
    {"Spanish", 0},
    {"Arabic", 0},
};

struct Text {
  std::string_view name;
  std::string_view value;
};
constexpr Text kAnimations[] = {
    {"BgAni", "loading"},
    {"CloudEffect", "loading_cloud"},
};
constexpr Text kLocationEffects[] = {
    {"中文", "loading_fubiao"},
};

struct Offset {
  std::string_view name;
  std::int64_t x, y;
};
// "CloudEffect" is also a key of kAnimations, so one name gives both the animation,
// "loading_cloud", and its place, 512 by 326.
constexpr Offset kOffsets[] = {
    {"TipOffset", 400, 150},
    {"ProgressOffset", 0, 300},
    {"TextOffset", -360, 350},
    {"CloudEffect", 512, 326},
};
// Keyed by language like kLocationEffects. A language added there without a row here gets its
// effect but the caller's default for both axes.
constexpr Offset kLocationEffectOffsets[] = {
    {"中文", 780, 300},
};

struct Info {
  std::string_view name;
  std::int64_t value;
};
constexpr Info kLoadingInfo[] = {
    {"speed", 2},
    {"fontsize", 18},
};

// Takes the row count from the array's type, so a table can grow without a count to update, then
// hands over to the pointer version above.
template <class Row, std::size_t N>
const Row* find(const Row (&rows)[N], std::optional<std::string_view> name) {
  return find(rows, rows + N, name);
}

// The offset's "x" or "y"; def for a missing name or any other axis.
template <std::size_t N>
Value offset(const Offset (&rows)[N], std::optional<std::string_view> name, std::optional<std::string_view> axis,
             const Value& def) {
  const Offset* r = find(rows, name);
  if (!r || !axis) return def;
  if (*axis == "x") return r->x;
  if (*axis == "y") return r->y;
  return def;
}

}  // namespace

// The getters capture nothing and read only constant tables, so each answer depends on its
// arguments alone.
void load_dlgloadingcfg(ModuleBuilder& m) {
  m.prefix("DlgLoadingCfg_");
  m.object("DlgLoadingCfg");
  m.op("GetSupportVersion", [](std::optional<std::string_view> lang, const Value& def) -> Value {
    const Version* r = find(kSupportVersions, lang);
    return r ? Value(r->shown) : def;
  });
  m.op("GetAniInfo", [](std::optional<std::string_view> name, const Value& def) -> Value {
    const Text* r = find(kAnimations, name);
    return r ? Value(r->value) : def;
  });
  m.op("GetOffset", [](std::optional<std::string_view> name, std::optional<std::string_view> axis,
                       const Value& def) { return offset(kOffsets, name, axis, def); });
  m.op("GetLocationEffect", [](std::optional<std::string_view> lang, const Value& def) -> Value {
    const Text* r = find(kLocationEffects, lang);
    return r ? Value(r->value) : def;
  });
  m.op("GetLocationEffectOffset", [](std::optional<std::string_view> lang, std::optional<std::string_view> axis,
                                     const Value& def) { return offset(kLocationEffectOffsets, lang, axis, def); });
  m.op("GetLoadingInfo", [](std::optional<std::string_view> name, const Value& def) -> Value {
    const Info* r = find(kLoadingInfo, name);
    return r ? Value(r->value) : def;
  });
  // The tables are constants: the release leaves every getter answering.
  m.op("Unload", [] {});
  m.release("DlgLoadingCfg_Unload");
}

}  // namespace hall
