// The Android permissions the client requests: a list from 0 whose count
// (1) leaves the camera row unrequested.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

struct PermissionRow {
  std::string_view text;
  std::string_view permission;
};
constexpr PermissionRow kPermissions[] = {
    {"STR_PERMISSION_READ_PHONE_STATE", "android.permission.READ_PHONE_STATE"},
    {"STR_PERMISSION_CAMERA", "android.permission.CAMERA"},
};
// The host requests rows 0 to kAmount - 1 only.
constexpr std::int64_t kAmount = 1;

struct Permissions {
  bool loaded = true;  // false once the release dropped the list
  const PermissionRow* row(std::optional<std::int64_t> i) const {
    if (!loaded || !i || *i < 0 || *i >= std::ssize(kPermissions)) return nullptr;
    return &kPermissions[*i];
  }
};

}  // namespace

void load_permission(ModuleBuilder& m) {
  auto s = std::make_shared<Permissions>();
  m.prefix("permission_");
  m.object("permission");
  m.op("GetPermissonAmount", [s] { return s->loaded ? kAmount : 0; });
  // A row the list does not hold answers "".
  m.op("GetPermissonTextByIndex", [s](std::optional<std::int64_t> i) {
    const PermissionRow* r = s->row(i);
    return r ? r->text : std::string_view();
  });
  m.op("GetPermissonByIndex", [s](std::optional<std::int64_t> i) {
    const PermissionRow* r = s->row(i);
    return r ? r->permission : std::string_view();
  });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("permission_Unload");
}

}  // namespace hall
