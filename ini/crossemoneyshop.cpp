// The cross-server premium-currency shop: its shop id and its pages of
// goods, the weapon-spirit stones, each with a coloured name, a description,
// a price in the premium currency and an effect title drawn over its icon.
//
// The operations are published as CrossEmoneyShop_<name> and held by the
// object CrossEmoneyShop. CrossEmoneyShop_Unload drops the pages; the page
// getter then answers the caller's default.
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "ini/item_list_page.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::string_view;

constexpr int64_t kShopId = 25210;

struct Good {
  int64_t item_type;
  string_view name;  // shown inside the yellow colour tag
  int64_t emoney_price;
  string_view effect;  // a title of the host's 3D effect list
};

constexpr string_view kHot = "status_emoney_hot";
constexpr string_view kNew = "status_emoney_new";

// "~" stands for a blank.
constexpr string_view kStoneDesc =
    "The~precious~stone~contains~everlasting~vital~power,~and~can~be~embedded~into~your~weapon~or~equipment.";

constexpr Good kPage1[] = {
    {4200011, "P11~Anima", 5121, kHot}, {4200010, "P10~Anima", 2561, kHot}, {4200009, "P9~Anima", 1281, kHot},
    {4200008, "P8~Anima", 641, kHot},   {4200007, "P7~Anima", 321, kHot},   {4200006, "P6~Anima", 161, kHot},
    {4200005, "P5~Anima", 81, kHot},    {4200004, "P4~Anima", 41, kHot},    {4200003, "P3~Anima", 21, kHot},
};
constexpr Good kPage2[] = {
    {4200002, "P2~Anima", 11, kNew},
    {4200001, "P1~Anima", 6, kNew},
};
static_assert(std::size(kPage1) == 9 && std::size(kPage2) == 2);

std::string yellow(string_view text) { return "<color=0xffffff00>" + std::string(text) + "</color>"; }

// A page with the pages its first, previous, next and last buttons open.
TablePtr page(string_view caption, int64_t first, int64_t up, int64_t down, int64_t last, std::span<const Good> goods) {
  ItemListPage p(caption);
  p.button("PageFirst", first).button("PageUp", up).button("PageDown", down).button("PageLast", last);
  for (const Good& g : goods)
    p.item({{"Item", g.item_type},
            {"Name", yellow(g.name)},
            {"Desc", kStoneDesc},
            {"EmoneyPrice", g.emoney_price},
            {"Effect", g.effect}});
  return p.share();
}

// PageInfo, keyed by page number from 1.
Value page_info() {
  return list_from_1({page("1/2", 0, 0, 2, 2, kPage1), page("2/2", 1, 1, 0, 0, kPage2)});
}

}  // namespace

void load_crossemoneyshop(ModuleBuilder& m) {
  auto pages = std::make_shared<Value>(page_info());
  m.prefix("CrossEmoneyShop_");
  m.object("CrossEmoneyShop");

  m.op("GetShopId", [] { return kShopId; });
  // The page's field; the caller's default when the page or the field is
  // absent. A stored 0 (a hidden button) is a value.
  m.op("GetPageInfo", [pages](const Value& page, const Value& field, const Value& dflt) {
    Value v = page_field(*pages, page, field);
    return v.truthy() ? v : dflt;
  });
  m.op("Unload", [pages] { *pages = Value(); });
  m.release("CrossEmoneyShop_Unload");
}

}  // namespace hall
