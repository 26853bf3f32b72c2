// The rebate shop: the grade and description key of each good, and the
// price factor of a server (1 the full price, a discount a factor between 0
// and 1). The host passes the server id.
//
// The operations are published as Rebateshop_<name> and held by the object
// Rebateshop. The module has no release operation.
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

enum class Grade { normal, rare };

struct Good {
  int64_t item_type;
  Grade grade;
};

constexpr Grade N = Grade::normal;
constexpr Grade R = Grade::rare;

// RebateshopData; 3009100 to 3009104 are the companions' upgrade materials.
// The last row holds the further materials: refining and strengthening
// materials, the palace's breaking charms and the artifacts' material.
constexpr Good kRebateshopData[] = {
    {3200349, N}, {3301163, N}, {3323481, N}, {3323482, N}, {3323483, N}, {3323484, N},
    {3323485, N}, {3323486, N}, {3323487, N}, {711083, N},  {711903, N},  {720128, N},
    {723725, N},  {3005675, N}, {3008221, N}, {3008223, N}, {3008225, R}, {3009100, N},
    {3009101, N}, {3009102, R}, {3009103, R}, {3009104, R}, {3301809, N}, {3306510, N},
    {3311641, N}, {3311748, N}, {3311820, N}, {3311821, N}, {3321108, N}, {3321574, N},
    {3321107, N}, {3321098, N}, {3327534, N}, {3327535, N}, {3327536, R}, {3306885, N},
};
static_assert(std::size(kRebateshopData) == 36);

// A good's description key is this stem followed by its item type.
constexpr string_view kDescStem = "STR_INI_LUA_REBATESHOP_ITEMDESC_";

const Good* find_good(optional<int64_t> item_type) {
  if (item_type)
    for (const Good& g : kRebateshopData)
      if (g.item_type == *item_type) return &g;
  return nullptr;
}

// Field [1] the grade text, [2] the description key; no value for an item
// without a row or another index.
Value rebateshop_item(optional<int64_t> item_type, optional<int64_t> index) {
  const Good* g = find_good(item_type);
  if (!g || !index) return {};
  if (*index == 1) return g->grade == Grade::rare ? "rare" : "normal";
  if (*index == 2) return std::string(kDescStem) + std::to_string(g->item_type);
  return {};
}

struct Discount {
  int64_t server_id;
  DataNumber rate;
};
// The price factor by server id; a server without a row sells at full price.
constexpr int64_t kFullPrice = 1;
constexpr Discount kDiscount[] = {{0, 1}};

Value discount(optional<int64_t> server_id) {
  if (server_id)
    for (const Discount& d : kDiscount)
      if (d.server_id == *server_id) return d.rate;
  return kFullPrice;
}

}  // namespace

void load_rebateshop(ModuleBuilder& m) {
  m.prefix("Rebateshop_");
  m.object("Rebateshop");
  m.op("GetRebateshopItem", rebateshop_item);
  m.op("GetDiscount", discount);
}

}  // namespace hall
