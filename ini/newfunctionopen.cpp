// Level-unlocked features of the main hall: the wagering level at which a
// feature opens and the button animation that announces it.
#include "frame/host.hpp"

namespace hall {

namespace {

struct Feature {
  std::int64_t id;
  std::int64_t boyilevel;
  std::string_view ani;
};
constexpr Feature kFeatures[] = {
    {1, 2, "vlmmain_fruitbtn"},  // fruit machine
    {2, 2, "vlmmain_fruitbtn"},  // sic bo
};

constexpr std::int64_t kEffectShowTime = 2000;  // milliseconds

// The feature's field; "" for a feature without a row or another field.
Value new_function_data(std::optional<std::int64_t> id, std::optional<std::string_view> field) {
  if (!id || !field) return "";
  for (const Feature& f : kFeatures) {
    if (f.id != *id) continue;
    if (*field == "boyilevel") return f.boyilevel;
    if (*field == "ani") return f.ani;
    break;
  }
  return "";
}

}  // namespace

void load_newfunctionopen(ModuleBuilder& m) {
  m.prefix("NewFunctionOpen_");
  m.object("NewFunctionOpen");
  m.op("GetEffectShowTime", [] { return kEffectShowTime; });
  m.op("GetNewFunctionData", new_function_data);
  // The rows are constants: the getters keep answering after the release.
  m.op("Unload", [] {});
  m.release("NewFunctionOpen_Unload");
}

}  // namespace hall
