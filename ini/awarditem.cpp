// Award templates: by template id, a list from 1 of reward display ids with
// counts. Tasks, trophies, level-ups and event pages name a template by id.
#include <algorithm>
#include <array>
#include <iterator>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Award {
  std::int64_t id = 0;  // 0 ends the template's list
  std::int64_t count = 0;
};

struct Template {
  std::int64_t id;
  std::array<Award, 5> items;
};

// Sorted by template id. The trophy (1004 to 1010), ladder (2001 to 2030),
// event-task (3007 to 3012, 3028, 9002), sign-in (3014 to 3027) and daily
// (4003 to 4006) templates take the form of the others: coins (reward 4)
// with props (5), a head frame (1) at the end of a trophy chain. A sign-in
// day's template holds the gold the sign-in window shows for that day.
constexpr Template kTemplates[] = {
    {7, {{{4, 1000}, {5, 2}}}},
    {8, {{{4, 500}, {5, 2}}}},
    {9, {{{4, 500}, {5, 2}}}},
    {10, {{{4, 1000}, {5, 2}}}},
    {11, {{{4, 1000}, {5, 3}}}},
    {12, {{{4, 1000}, {5, 2}}}},
    {13, {{{4, 1000}, {5, 2}}}},
    {14, {{{4, 2000}, {5, 2}}}},
    {15, {{{4, 2000}, {5, 2}}}},
    {16, {{{4, 3000}, {5, 2}}}},
    {17, {{{4, 3500}, {5, 2}}}},
    {18, {{{4, 50000}, {5, 2}}}},
    {19, {{{4, 350000}, {5, 2}}}},
    {20, {{{4, 3000000}, {5, 2}}}},
    {21, {{{4, 100}, {5, 2}}}},
    {22, {{{4, 100}, {5, 2}}}},
    {23, {{{4, 100}, {5, 2}}}},
    {24, {{{4, 100}, {5, 2}}}},
    {25, {{{4, 300}, {5, 2}}}},
    {26, {{{4, 500}, {5, 2}}}},
    {27, {{{4, 1000}, {5, 2}}}},
    {28, {{{4, 2000}, {5, 2}}}},
    {29, {{{4, 5000}, {5, 2}}}},
    {30, {{{4, 10000}, {5, 2}}}},
    {31, {{{4, 50000}, {5, 2}}}},
    {32, {{{4, 500}, {5, 2}}}},
    {33, {{{5, 10}}}},
    {34, {{{5, 10}}}},
    {35, {{{4, 2000}, {5, 5}}}},
    {100, {{{4, 600000}, {5, 50}, {1, 1}, {6, 20000}, {17, 400}}}},
    {101, {{{4, 500000}, {5, 10}}}},
    {1001, {{{1, 1}}}},
    {1002, {{{5, 5}}}},
    {1003, {{{5, 5}}}},
    {1004, {{{5, 5}}}},
    {1005, {{{4, 10000}, {5, 5}}}},
    {1006, {{{4, 20000}, {5, 5}}}},
    {1007, {{{4, 50000}, {5, 10}, {1, 1}}}},
    {1008, {{{5, 5}}}},
    {1009, {{{4, 10000}, {5, 5}}}},
    {1010, {{{4, 20000}, {5, 5}}}},
    {2001, {{{4, 1000}, {5, 2}}}},
    {2002, {{{4, 1000}, {5, 2}}}},
    {2003, {{{4, 5000}, {5, 3}}}},
    {2004, {{{4, 5000}, {5, 3}}}},
    {2005, {{{4, 5000}, {5, 3}}}},
    {2006, {{{4, 20000}, {5, 5}}}},
    {2007, {{{4, 20000}, {5, 5}}}},
    {2008, {{{4, 20000}, {5, 5}}}},
    {2009, {{{4, 20000}, {5, 5}}}},
    {2010, {{{4, 100000}, {5, 5}}}},
    {2011, {{{4, 100000}, {5, 5}}}},
    {2012, {{{4, 100000}, {5, 5}}}},
    {2013, {{{4, 100000}, {5, 5}}}},
    {2014, {{{4, 500000}, {5, 10}}}},
    {2015, {{{4, 500000}, {5, 10}}}},
    {2016, {{{4, 500000}, {5, 10}}}},
    {2017, {{{4, 500000}, {5, 10}}}},
    {2018, {{{4, 2000000}, {5, 10}}}},
    {2019, {{{4, 2000000}, {5, 10}}}},
    {2020, {{{4, 2000000}, {5, 10}}}},
    {2021, {{{4, 2000000}, {5, 10}}}},
    {2022, {{{4, 10000000}, {5, 20}}}},
    {2023, {{{4, 10000000}, {5, 20}}}},
    {2024, {{{4, 10000000}, {5, 20}}}},
    {2025, {{{4, 10000000}, {5, 20}}}},
    {2026, {{{4, 50000000}, {5, 20}}}},
    {2027, {{{4, 50000000}, {5, 20}}}},
    {2028, {{{4, 50000000}, {5, 20}}}},
    {2029, {{{4, 50000000}, {5, 20}}}},
    {2030, {{{4, 50000000}, {5, 20}}}},
    {3007, {{{4, 1000000}, {5, 10}}}},
    {3009, {{{4, 2000000}, {5, 10}}}},
    {3010, {{{4, 3000000}, {5, 10}}}},
    {3011, {{{4, 1000000}, {5, 10}}}},
    {3012, {{{4, 2000000}, {5, 10}}}},
    {3014, {{{4, 100000}}}},
    {3015, {{{4, 110000}}}},
    {3016, {{{4, 120000}}}},
    {3017, {{{4, 130000}}}},
    {3018, {{{4, 140000}}}},
    {3019, {{{4, 150000}}}},
    {3020, {{{4, 200000}}}},
    {3021, {{{4, 150000}}}},
    {3022, {{{4, 160000}}}},
    {3023, {{{4, 170000}}}},
    {3024, {{{4, 180000}}}},
    {3025, {{{4, 190000}}}},
    {3026, {{{4, 200000}}}},
    {3027, {{{4, 300000}}}},
    {3028, {{{4, 500000}, {5, 10}}}},
    {4003, {{{4, 10000}, {5, 2}}}},
    {4004, {{{4, 20000}, {5, 2}}}},
    {4005, {{{4, 30000}}}},
    {4006, {{{4, 50000}, {5, 5}}}},
    {9002, {{{4, 100000}, {5, 2}}}},
};
static_assert(std::is_sorted(std::begin(kTemplates), std::end(kTemplates),
                             [](const Template& a, const Template& b) { return a.id < b.id; }));

const Template* find_template(std::optional<std::int64_t> id) {
  if (!id) return nullptr;
  auto it = std::lower_bound(std::begin(kTemplates), std::end(kTemplates), *id,
                             [](const Template& t, std::int64_t v) { return t.id < v; });
  return (it != std::end(kTemplates) && it->id == *id) ? &*it : nullptr;
}

std::int64_t item_count(const Template& t) {
  return std::count_if(t.items.begin(), t.items.end(), [](const Award& a) { return a.id != 0; });
}

}  // namespace

void load_awarditem(ModuleBuilder& m) {
  m.prefix("awarditem_");
  m.object("AwardItemData");

  // The template's list length; 0 for an id without a template.
  m.op("GetAwardItemCount", [](std::optional<std::int64_t> id) -> std::int64_t {
    const Template* t = find_template(id);
    return t ? item_count(*t) : 0;
  });
  // The item's "id" or "count"; no value for any missing part of the path.
  m.op("GetAwardItem",
       [](std::optional<std::int64_t> id, std::optional<std::int64_t> index,
          std::optional<std::string_view> key) -> Value {
         const Template* t = find_template(id);
         if (!t || !index || !key || *index < 1 || *index > item_count(*t)) return {};
         const Award& a = t->items[static_cast<std::size_t>(*index - 1)];
         if (*key == "id") return a.id;
         if (*key == "count") return a.count;
         return {};
       });
  m.op("Unload", [] {});
  m.release("awarditem_Unload");
}

}  // namespace hall
