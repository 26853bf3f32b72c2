// Comic slide shows: the settings shared by every comic (the effect played
// before it, how long the buttons stay without mouse movement, the time
// between pictures, the mask colour, the close button's place) and per comic
// its number of pictures and their names, numbered from 0.
//
// One table holds the settings under their names and the comics under their
// numbers. The module object Cartoon holds the operations, each also
// published as Cartoon_<name>. Release drops the table: the getters answer
// their defaults from then on.
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::string_view kStartEffect = "CartoonDisplay";
constexpr std::int64_t kTimeMouseMove = 1500;   // ms without mouse movement before the buttons hide
constexpr std::int64_t kTimeInterval = 3000;    // ms before the next picture
constexpr std::int64_t kMaskColor = 0xFF000000;  // ArgbColor
constexpr std::int64_t kCloseButtonX = 100;     // on the full screen, from its top right corner
constexpr std::int64_t kCloseButtonY = 40;

// Pictures stem + first to stem + (first + amount - 1).
struct Comic {
  std::int64_t id;
  bool skip_head;  // skiphead 1: no start effect, the first picture at once
  std::string_view stem;
  std::int64_t first, amount;
};
constexpr Comic kComics[] = {
    {1, false, "ComicsRedo", 1, 5},
    {2, false, "ComicsRedo", 6, 6},
    {3, false, "ComicsRedo", 12, 7},
    {4, false, "NoviceGuide_WarriorMainline", 1, 4},
    // The profession comics: comic 10 + i belongs to choice i of the
    // role-creation screen (CreateRolePro).
    {10, true, "ComicsRedo", 1, 5},
    {11, true, "ComicsRedo", 6, 6},
    {12, true, "ComicsRedo", 12, 7},
};

Table build() {
  Table t{{"StartEffect", kStartEffect},   {"TimeMouseMove", kTimeMouseMove}, {"TimeInterval", kTimeInterval},
          {"MaskColor", kMaskColor},       {"closebtnx", kCloseButtonX},      {"closebtny", kCloseButtonY}};
  for (const Comic& c : kComics) {
    Table comic;
    if (c.skip_head) comic.set("skiphead", 1);
    comic.set("Amount", c.amount);
    for (std::int64_t i = 0; i < c.amount; ++i) comic.set(i, std::string(c.stem) + std::to_string(c.first + i));
    t.set(c.id, std::move(comic));
  }
  return t;
}

}  // namespace

void load_cartoon(ModuleBuilder& m) {
  // The table; null once released.
  auto table = std::make_shared<std::shared_ptr<const Table>>(Table::share(build()));
  m.prefix("Cartoon_");
  m.object("Cartoon");

  // A field of a comic, also a picture by its number; the default also for a
  // setting's name or a number without a comic.
  m.op("GetCartInfo", [table](const Value& comic, const Value& field, const Value& fallback) {
    Value v = *table ? (*table)->get(comic)[field] : Value();
    return v.is_nil() ? fallback : v;
  });
  // A setting by its name, or a comic's whole record by its number.
  m.op("GetCartoonInfo", [table](const Value& axis) { return *table ? (*table)->get(axis) : Value(); });
  m.op("GetCartoonAmount", [table](const Value& index) {
    return *table ? (*table)->get(index)["Amount"] : Value();
  });
  // A picture's name by its number from 0.
  m.op("GetCartoonTitle", [table](const Value& index, const Value& frame) -> Value {
    if (!*table || !frame.is_number()) return {};
    return (*table)->get(index)[frame];
  });
  m.op("Unload", [table] { table->reset(); });
  m.release("Cartoon_Unload");
}

}  // namespace hall
