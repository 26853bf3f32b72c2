// The notice box shown when a role-playing feature opens: its effects and
// timings, and the light ball that flies from the box to the feature's button.
#include "frame/host.hpp"

namespace hall {

namespace {

struct Box {
  std::int64_t id;
  std::string_view bg, dlgeffect, img;
  std::int64_t hidetime, closetime;  // milliseconds; hidetime < closetime
  std::string_view balleffect;
  std::int64_t flytime, flytype;     // milliseconds; 1: fly to the feature's control
  std::string_view destination;      // the target control's id; "" flies to the position
  std::optional<std::int64_t> destination_x, destination_y;
};
constexpr Box kBoxes[] = {
    {1, "", "artifacts_bg3", "", 1000, 3000, "artifacts_guangqiu", 1000, 1, "130-5228", {}, {}},  // relic fusion
    {2, "", "artifacts_bg3", "", 1000, 3000, "artifacts_guangqiu", 1000, 1, "", 360, 165},        // ninja scroll
};

Value field_of(const Box& b, std::string_view field) {
  if (field == "bg") return b.bg;
  if (field == "dlgeffect") return b.dlgeffect;
  if (field == "img") return b.img;
  if (field == "hidetime") return b.hidetime;
  if (field == "closetime") return b.closetime;
  if (field == "balleffect") return b.balleffect;
  if (field == "flytime") return b.flytime;
  if (field == "flytype") return b.flytype;
  if (field == "destination") return b.destination;
  if (field == "destinationX") return b.destination_x;
  if (field == "destinationY") return b.destination_y;
  return {};
}

// The box's field, or the caller's default for a missing box or field.
Value box_info(std::optional<std::int64_t> id, std::optional<std::string_view> field, const Value& dflt) {
  if (!id || !field) return dflt;
  for (const Box& b : kBoxes) {
    if (b.id != *id) continue;
    Value v = field_of(b, *field);
    return v.is_nil() ? dflt : v;
  }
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
