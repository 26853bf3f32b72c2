// The sellers of the higher weapon-spirit stones: for normal and for passion
// servers, the stone each seller sells and where the seller stands.
//
// The server kind is this module's own two-valued code, passed by the host:
// 0 a normal server, 1 a passion server (not a ServerType). The module
// object DragonSoulShop holds the operations under their short names, each
// also published as DragonSoulShop_<name>. Release drops both seller lists.
#include <memory>
#include <optional>

#include "frame/host.hpp"
#include "ini/auto_run_target.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// DragonSoulShopInfo and PassionDragonSoulShopInfo: lists from 0 of eight
// rows; row i sells the stone 4200012 + i from one seller, the same on every
// row of a list (a target without a radius).
constexpr int64_t kRows = 8;
constexpr int64_t kFirstStone = 4200012;
constexpr AutoRunTarget kNormalSeller{1002, 355, 419, 23745, std::nullopt};
constexpr AutoRunTarget kPassionSeller{1036, 309, 259, 23745, std::nullopt};

constexpr int64_t kNormalKind = 0;
constexpr int64_t kPassionKind = 1;

// The row's field: "itemtype" or a field of its seller's target.
optional<int64_t> row_field(const AutoRunTarget& seller, int64_t row, string_view name) {
  if (name == "itemtype") return kFirstStone + row;
  return seller.field(name);
}

struct State {
  bool released = false;  // both lists dropped
};

}  // namespace

void load_dragonsoulshop(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  m.prefix("DragonSoulShop_");
  m.object("DragonSoulShop");

  // The list by server kind, then the row, then the field; the default at the
  // first step that has no value.
  m.op("GetDragonSoulShopInfo",
       [s](optional<int64_t> kind, optional<int64_t> row, optional<string_view> name, const Value& dflt) -> Value {
         if (s->released || !kind || !row || !name || *row < 0 || *row >= kRows) return dflt;
         const AutoRunTarget* seller = *kind == kNormalKind    ? &kNormalSeller
                                       : *kind == kPassionKind ? &kPassionSeller
                                                               : nullptr;
         auto v = seller ? row_field(*seller, *row, *name) : std::nullopt;
         return v ? Value(*v) : dflt;
       });
  m.op("Unload", [s] { s->released = true; });
  m.release("DragonSoulShop_Unload");
}

}  // namespace hall
