// The card hall's reward display table: per reward id its icon, name key,
// description key, tournament-ticket flag and coin worth. An id without a row
// answers the fields of row 999999. These ids are the card hall's own reward
// ids, not game item type ids.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kDefaultRow = 999999;

// One display row. A null text is a field the row does not have; value 0
// means the row has no `value` (a ticket without one is worth 1,000,000).
struct ItemRow {
  std::int64_t id = 0;
  const char* icon = nullptr;
  const char* name = nullptr;
  const char* desc = nullptr;
  bool mtt = false;
  std::int64_t value = 0;
};

// The rows given one by one; the numbered ranges are built in build_rows().
constexpr ItemRow kItems[] = {
    {1, "txkshouji_txk19pic", "STR_WUPINGNAME_HEADFRAME", "STR_WUPINGDESC_HEADFRAME"},
    {2, "qpk1pic", "STR_WUPINGNAME_CHATSKIN", "STR_WUPINGDESC_CHATSKIN"},
    {3, "hdshouchong_chuxvjin", "STR_WUPINGNAME_JVBAOPENG", "STR_WUPINGDESC_JVBAOPENG"},
    {4, "tyfgui_jinbi1", "STR_WUPINGNAME_SLIVER", "STR_WUPINGDESC_SLIVER"},
    {5, "kuangjia_daojv1", "STR_WUPINGNAME_PROP", "STR_WUPINGDESC_PROP"},
    {6, "kuangjia_jingyan", "STR_WUPINGNAME_BETEXP", "STR_WUPINGDESC_BETEXP"},
    {7, "tyfgui_jinbi1", "STR_WUPINGNAME_SLIVER", "STR_WUPINGDESC_SLIVER"},
    {16, "dzzp_iconjifen", "STR_WUPINGNAME_SCORE", "STR_WUPINGDESC_SCORE"},
    {17, "jifenstore_jifenb", "", "STR_WUPINGNAME_JIFEN"},
    {18, "tyfgui_vip", "", "STR_WUPINGNAME_VIP"},
    {19, "liaotianfgui_qp26you", "", "STR_WUPINGNAME_JINGJISAI"},
    {20, "liaotianfgui_qp27you", "", "STR_WUPINGNAME_JINGJISAI"},
    {21, "rpshop_xiaomiA1", "", "STR_RP_SHOP_AWARD1"},
    {36, "mttzjm_iconmenpiao", "", "STR_MTT_REWARD_DESC1", true, 1000000},
    {591013, "mttzjm_shiwu1", "", "STR_MTT_REWARD_DESC2", true},
    {591014, "mttzjm_iconmianfei2", "STR_MTT_REWARD_NAME1", "STR_MTT_REWARD_DESC3", true},
    {591017, "txkshouji_txk15pic", "", "STR_PICTURE_FRAME_DESC_19"},
    {591018, "liaotianfgui_qp12you", "", "STR_DLG_COLLECT_CHAT_INFO12"},
    {591033, "mttzjm_iconmianfei2", "STR_MTT_REWARD_NAME1", "STR_MTT_REWARD_DESC3", true},
    {591034, "tyfgui_jinbi1", "", "STR_WUPINGDESC_SLIVER"},
    {591036, "tyfgui_jinbi1", "", "STR_WUPINGDESC_SLIVER"},
    {591163, "tyfgui_jinbi1", "", "STR_WUPINGDESC_SLIVER"},
    {kDefaultRow, "dmnzptc_box"},
};

// Texts of the rows given one by one refer to their literals; those of the
// numbered ranges are built.
struct Item {
  Value icon;
  Value name = Value();
  Value desc = Value();
  bool mtt = false;
  std::optional<std::int64_t> value = std::nullopt;
};

using Rows = std::map<std::int64_t, Item>;

Value text_field(const char* t) {
  if (!t) return {};
  return Value::static_text(t);
}

std::string numbered(std::string_view stem, std::int64_t n, std::string_view tail = "") {
  return std::string(stem) + std::to_string(n) + std::string(tail);
}

Rows build_rows() {
  Rows rows;
  for (const ItemRow& r : kItems)
    rows[r.id] = {text_field(r.icon), text_field(r.name), text_field(r.desc), r.mtt,
                  r.value ? std::optional<std::int64_t>(r.value) : std::nullopt};
  // Head frames 8 to 15: the icon number is the id + 1.
  for (std::int64_t id = 8; id <= 15; ++id)
    rows[id] = {numbered("txkshouji_txk", id + 1, "pic"), "STR_WUPINGNAME_HEADFRAME", "STR_WUPINGDESC_HEADFRAME"};
  // Peak-contest frames 38 to 61, in blocks of four (ids 4k+38 .. 4k+41)
  // whose icon and description numbers run rotated by one: icons 4k+2, 4k+3,
  // 4k+4, 4k+1 and descriptions 4k+39, 4k+40, 4k+41, 4k+38.
  for (std::int64_t k = 0; k <= 5; ++k) {
    for (std::int64_t j = 0; j < 4; ++j) {
      std::int64_t turn = (j + 1) % 4;
      rows[4 * k + 38 + j] = {numbered("jifenjinji_txk", 4 * k + 1 + turn), "",
                              numbered("STR_PICTURE_FRAME_DESC_", 4 * k + 38 + turn)};
    }
  }
  // New-player sign-in boxes 1708 to 1713: BOX1 to BOX6.
  for (std::int64_t id = 1708; id <= 1713; ++id)
    rows[id] = {"tyfgui_jinbi1", "", numbered("STR_WUPINGNAME_XINREN_QIANDAO_BOX", id - 1707)};
  // Points-shop prizes 591025 to 591032.
  for (std::int64_t id = 591025; id <= 591032; ++id)
    rows[id] = {"jifenstore_jifens", "", "STR_WUPINGNAME_POINTS_SHOP"};
  // Tournament badges 591037 to 591039: icon only.
  for (std::int64_t id = 591037; id <= 591039; ++id) rows[id] = {numbered("mtticon_aibang", id - 591036)};
  return rows;
}

// The rows for the process with an index by id; built once and never
// changed or freed, so their texts are held and answered by reference.
struct KeptRows {
  static constexpr std::int64_t kSmallIds = 2048;
  std::vector<Item> items;
  std::vector<std::int32_t> small;  // position in items by id below kSmallIds; -1 for none
  Table position;                   // the other ids -> position in items
  std::deque<std::string> texts;    // the built texts the rows refer to
};
const KeptRows& kept_rows() {
  static const KeptRows* rows = [] {
    auto* r = new KeptRows;
    auto keep = [r](Value& v) {
      if (auto t = v.text()) v = Value::static_text(r->texts.emplace_back(*t));
    };
    r->small.assign(KeptRows::kSmallIds, -1);
    for (auto& [id, item] : build_rows()) {
      const auto at = static_cast<std::int32_t>(r->items.size());
      if (id >= 0 && id < KeptRows::kSmallIds) r->small[static_cast<std::size_t>(id)] = at;
      else r->position.set(id, std::int64_t{at});
      keep(item.icon);
      keep(item.name);
      keep(item.desc);
      r->items.push_back(std::move(item));
    }
    return r;
  }();
  return *rows;
}

const Item* find_row(const KeptRows& rows, std::int64_t id) {
  if (static_cast<std::uint64_t>(id) < static_cast<std::uint64_t>(KeptRows::kSmallIds)) {
    const std::int32_t at = rows.small[static_cast<std::size_t>(id)];
    return at < 0 ? nullptr : &rows.items[static_cast<std::size_t>(at)];
  }
  const Value& at = rows.position.lookup(id);
  return at.is_nil() ? nullptr : &rows.items[static_cast<std::size_t>(*at.whole())];
}

Value field(const Item& row, std::string_view key) {
  if (key == "icon") return row.icon;
  if (key == "name") return row.name;
  if (key == "desc") return row.desc;
  if (key == "mtt") return row.mtt ? Value(true) : Value();
  if (key == "value") return row.value;
  return {};
}

}  // namespace

void load_itemcfg(ModuleBuilder& m) {
  const KeptRows* rows = &kept_rows();
  HostLink host = m.host_link();
  m.prefix("ItemCfg_");
  m.object("ItemCfg");

  // The row's field; an id without a row reads row 999999. No value when
  // either argument is absent or the row lacks the field.
  m.op("GetCfg", [rows](const Value& index, std::optional<std::string_view> key) -> Value {
    if (index.is_nil() || !key) return {};
    auto id = index.whole();
    const Item* row = id ? find_row(*rows, *id) : nullptr;
    if (!row) row = find_row(*rows, kDefaultRow);
    return field(*row, *key);
  });
  // Withdraws exactly its own two entry points; the table stays for the
  // module object.
  m.op("Unload", [host] {
    host->registry().withdraw("ItemCfg_Unload");
    host->registry().withdraw("ItemCfg_GetCfg");
  });
  m.release("ItemCfg_Unload");
}

}  // namespace hall
