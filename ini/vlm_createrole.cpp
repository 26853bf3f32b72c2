// The create-role screen: the spacing of the role heads and the rows of
// head animation and create-role choice (even male, odd female).
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kSpaceX = 30;

struct RoleRow {
  std::string_view face_ani;
  std::int64_t pro;
};
// Rows 0 to 19, a male and a female row per profession. Choices 18 and 19
// are not offered: rows 18 and 19 carry 20 and 21.
constexpr RoleRow kRoles[] = {
    {"Face9", 0},  {"Face209", 1},
    {"Face2", 2},  {"Face202", 3},
    {"Face4", 4},  {"Face204", 5},
    {"Face3", 6},  {"Face203", 7},
    {"Face5", 8},  {"Face205", 9},
    {"Face6", 10}, {"Face206", 11},
    {"Face7", 12}, {"Face207", 13},
    {"Face8", 14}, {"Face208", 15},
    {"Face12", 16}, {"Face212", 17},
    {"Face10", 20}, {"Face210", 21},
};
constexpr std::int64_t kAmount = std::ssize(kRoles);
static_assert(kAmount == 20);

struct Roles {
  bool loaded = true;  // false once the release dropped the rows
  const RoleRow* row(std::optional<std::int64_t> i) const {
    if (!loaded || !i || *i < 0 || *i >= kAmount) return nullptr;
    return &kRoles[*i];
  }
};

}  // namespace

void load_vlm_createrole(ModuleBuilder& m) {
  auto s = std::make_shared<Roles>();
  m.prefix("vlm_createrole_");
  m.object("vlm_createrole");
  m.op("GetRoleSpaceX", [s] { return s->loaded ? kSpaceX : 0; });
  m.op("GetRoleAmount", [s] { return s->loaded ? kAmount : 0; });
  // A row that does not exist answers "" and -1 (no choice).
  m.op("GetRoleFaceAni", [s](std::optional<std::int64_t> i) {
    const RoleRow* r = s->row(i);
    return r ? r->face_ani : std::string_view();
  });
  m.op("GetRolePro", [s](std::optional<std::int64_t> i) -> std::int64_t {
    const RoleRow* r = s->row(i);
    return r ? r->pro : -1;
  });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("vlm_createrole_Unload");
}

}  // namespace hall
