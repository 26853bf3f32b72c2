// The role-selection layout per game server: three texts the host reads as
// the same-named keys of its own role-selection settings.
#include "frame/host.hpp"

namespace hall {

namespace {

// For n shown professions "ViewSort" and "ViewOffset" hold n entries and
// "ViewParam" 2n: the create-role choices, male then female, of each shown
// profession in display order.
struct RoleSelectRow {
  std::int64_t server;
  std::string_view view_sort;
  std::string_view view_offset;
  std::string_view view_param;
};
constexpr RoleSelectRow kRoleSelect[] = {
    {207, "0-1-3", "-70,-95,-120", "0-1-4-5-2-3"},
    {205, "0-1-3-8", "-70,-95,-120,-80", "0-1-4-5-2-3-16-17"},
    {302, "0-1-3-8-9-2-4-5-6-7", "-70,-95,-120,-80,-70,-70,-70,-70,-70,-120", "0-1-4-5-2-3-16-17-20-21-12-13-14-15-10-11-8-9-6-7"},
};

// The text under key for server; "" when the server or the key is missing.
std::string_view info(std::optional<std::string_view> key, std::optional<std::int64_t> server) {
  if (!key || !server) return "";
  for (const RoleSelectRow& r : kRoleSelect) {
    if (r.server != *server) continue;
    if (*key == "ViewSort") return r.view_sort;
    if (*key == "ViewOffset") return r.view_offset;
    if (*key == "ViewParam") return r.view_param;
    return "";
  }
  return "";
}

}  // namespace

void load_roleselect(ModuleBuilder& m) {
  m.prefix("RoleSelect_");
  m.object("RoleSelect");
  m.op("GetInfo", info);
  // The rows are constants: the release leaves the getter answering.
  m.op("Unload", [] {});
  m.release("RoleSelect_Unload");
}

}  // namespace hall
