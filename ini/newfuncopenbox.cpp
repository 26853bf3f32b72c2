// The notice box shown when a role-playing feature opens: its effects and
// timings, and the light ball that flies from the box to the feature's button.
#include "frame/host.hpp"
#include "frame/record.hpp"

namespace hall {

namespace {

// Each box's settings by field name; times in milliseconds (hidetime <
// closetime), flytype 1 flies to the feature's control, whose id is the
// destination ("" flies to destinationX, destinationY).
constexpr Field kRelicFusion[] = {
    {"bg", ""},           {"dlgeffect", "artifacts_bg3"},       {"img", ""},
    {"hidetime", 1000},   {"closetime", 3000},                  {"balleffect", "artifacts_guangqiu"},
    {"flytime", 1000},    {"flytype", 1},                       {"destination", "130-5228"},
};
constexpr Field kNinjaScroll[] = {
    {"bg", ""},           {"dlgeffect", "artifacts_bg3"},       {"img", ""},
    {"hidetime", 1000},   {"closetime", 3000},                  {"balleffect", "artifacts_guangqiu"},
    {"flytime", 1000},    {"flytype", 1},                       {"destination", ""},
    {"destinationX", 360}, {"destinationY", 165},
};
struct Box {
  std::int64_t id;
  Record fields;
};
constexpr Box kBoxes[] = {{1, kRelicFusion}, {2, kNinjaScroll}};

// The box's field, or the caller's default for a missing box or field.
Value box_info(std::optional<std::int64_t> id, std::optional<std::string_view> field, const Value& dflt) {
  if (!id || !field) return dflt;
  for (const Box& b : kBoxes)
    if (b.id == *id) return field_of(b.fields, field, dflt);
  return dflt;
}

}  // namespace

void load_newfuncopenbox(ModuleBuilder& m) {
  m.prefix("NewFuncOpenBox_");
  m.object("NewFuncOpenBox");
  m.op("GetBoxInfo", box_info);
  // The rows are constants: the getter keeps answering after the release.
  m.op("Unload", [] {});
  m.release("NewFuncOpenBox_Unload");
}

}  // namespace hall
