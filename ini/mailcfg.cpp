// The mail attachment table: by the action id of a mailed tournament or
// points prize, the icon and count the mail shows and the reward display id
// that gives its name and description. An action id without a row answers
// the fields of row 999999.
#include <algorithm>
#include <iterator>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kDefaultRow = 999999;

struct MailRow {
  std::int64_t action;
  const char* icon;
  std::int64_t num;
  std::int64_t id;  // the row in the reward display table
};

// Sorted by action id. 591056 names display id 591056, which has no display
// row: the display table answers its default row for it.
constexpr MailRow kMail[] = {
    {591007, "mttzjm_iconmenpiao", 10, 36},
    {591008, "mttzjm_iconmenpiao", 5, 36},
    {591009, "mttzjm_iconmenpiao", 4, 36},
    {591010, "mttzjm_iconmenpiao", 3, 36},
    {591011, "mttzjm_iconmenpiao", 2, 36},
    {591012, "mttzjm_iconmenpiao", 1, 36},
    {591013, "mttzjm_shiwu1", 1, 591013},
    {591014, "mttzjm_iconmianfei2", 1, 591014},
    {591025, "jifenstore_jifenb", 200000, 591025},
    {591026, "jifenstore_jifenb", 50000, 591026},
    {591027, "jifenstore_jifenb", 30000, 591027},
    {591028, "jifenstore_jifenb", 10000, 591028},
    {591029, "jifenstore_jifenb", 5000, 591029},
    {591030, "jifenstore_jifenb", 2000, 591030},
    {591031, "jifenstore_jifenb", 1000, 591031},
    {591032, "jifenstore_jifenb", 500, 591032},
    {591033, "mttzjm_iconmianfei2", 1, 591033},
    {591037, "mtticon_aibang1", 1, 591037},
    {591038, "mtticon_aibang2", 1, 591038},
    {591039, "mtticon_aibang3", 1, 591039},
    {591056, "jifenstore_jifenb", 20000, 591056},
    {kDefaultRow, "dmnzptc_box", 1, kDefaultRow},
};

const MailRow& find_row(std::optional<std::int64_t> action) {
  auto by_action = [](const MailRow& r, std::int64_t v) { return r.action < v; };
  std::int64_t key = action.value_or(kDefaultRow);
  auto it = std::lower_bound(std::begin(kMail), std::end(kMail), key, by_action);
  if (it == std::end(kMail) || it->action != key)
    it = std::lower_bound(std::begin(kMail), std::end(kMail), kDefaultRow, by_action);
  return *it;
}

}  // namespace

void load_mailcfg(ModuleBuilder& m) {
  HostLink host = m.host_link();
  m.prefix("MailCfg_");
  m.object("MailCfg");

  // The row's `icon`, `num` or `id`; an action id without a row reads row
  // 999999. No value when either argument is absent or the key is another.
  m.op("GetCfg", [](const Value& index, std::optional<std::string_view> key) -> Value {
    if (index.is_nil() || !key) return {};
    const MailRow& row = find_row(index.whole());
    if (*key == "icon") return row.icon;
    if (*key == "num") return row.num;
    if (*key == "id") return row.id;
    return {};
  });
  // Withdraws exactly its own two entry points; the object keeps its operations.
  auto unload = bind([host] {
    host->registry().withdraw("mailcfg_Unload");
    host->registry().withdraw("MailCfg_GetCfg");
  });
  m.field("Unload", unload);
  m.publish("mailcfg_Unload", unload);
  m.release("mailcfg_Unload");
}

}  // namespace hall
