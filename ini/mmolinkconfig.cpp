// The link kinds of role-playing chat that the mobile client does not offer
// as links: the identifier, whether the link's text stays visible, and the
// number of parameters such a link carries.
#include <memory>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

// Rows 1 to 11. Keys are the English identifiers and case-sensitive.
struct SkipLinkRow {
  std::string_view key;
  bool show;
  std::int64_t num;
};
constexpr SkipLinkRow kSkipLink[] = {
    {"Item", true, 3},
    {"item", true, 3},
    {"Wardrobe", false, 4},
    {"Team", false, 4},
    {"CTF", false, 4},
    {"Guild War", false, 4},
    {"HW", false, 5},
    {"Prize", false, 3},
    {"Achievement-", false, 3},
    {"Name-", false, 3},
    {"Good-", false, 3},
};
constexpr std::int64_t kSkipLinkCount = std::ssize(kSkipLink);

struct SkipLinks {
  bool loaded = true;  // false once the release dropped the list
};

// A row's field; a missing row or field answers "" for key, false for show
// and 0 for every other field (colorIndex included: no row carries one).
Value skip_link(const SkipLinks& s, std::optional<std::int64_t> row, const Value& field) {
  const SkipLinkRow* r = s.loaded ? row_from_1(kSkipLink, row) : nullptr;
  auto f = field.text();
  if (f && *f == "key") return r ? r->key : std::string_view();
  if (f && *f == "show") return r ? r->show : false;
  if (f && *f == "num" && r) return r->num;
  return 0;
}

}  // namespace

void load_mmolinkconfig(ModuleBuilder& m) {
  auto s = std::make_shared<SkipLinks>();
  m.prefix("MMOLinkConfig_");
  m.object("MMOLinkConfig");
  m.op("GetSkipLinkCount", [s] { return s->loaded ? kSkipLinkCount : 0; });
  m.op("GetSkipLink", [s](std::optional<std::int64_t> row, const Value& field) { return skip_link(*s, row, field); });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("MMOLinkConfig_Unload");
}

}  // namespace hall
