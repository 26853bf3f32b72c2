// The treasure bowl: where its icon stands, the key frames of its opening
// animation, the cap, multiplier and upgrade prices of its ten capacity
// levels, the income speed and next speed step for a wagering level, its
// level pictures and the catalogue of tasks shown in the bowl.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/anchored_pos.hpp"
#include "frame/host.hpp"
#include "frame/record.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

// Icons by place: 1 the main screen, 2 the Texas table.
struct Icon {
  std::int64_t place;
  AnchoredPos pos;  // x, y, base
  std::int64_t w, h;
  std::string_view effect;
  std::int64_t effect_offset_x, effect_offset_y;
};
constexpr Icon kIcons[] = {
    {1, {560, 0, 3}, 117, 103, "jbphqsy_ksjtx", 56, 48},
    {2, {1236, 117, 3}, 80, 70, "jbphqsy_pzzcm", 38, 40},
};

// Key frames of the opening animation.
constexpr std::int64_t kFrame1 = 70;  // unfolding: where the next animation is added
constexpr std::int64_t kFrame2 = 42;  // moving: where the panel is shown
constexpr std::int64_t kFrameMissing = 1;

// Capacity levels 1 to 10. Caps and multipliers are stored apart: level 1's
// multiplier is not the ratio of the first two caps.
struct Capacity {
  std::int64_t level;
  std::int64_t cap;
  std::optional<std::int64_t> mult;
  std::int64_t price;
  std::int64_t price_dis;
};
constexpr Capacity kCapacity[] = {
    {1, 2000, 10, 0, 0},
    {2, 600000, 5, 12, 6},
    {3, 3000000, 4, 60, 27},
    {4, 12000000, 3, 240, 107},
    {5, 36000000, 2, 720, 318},
    {6, 72000000, 2, 1440, 631},
    {7, 144000000, 2, 2880, 1252},
    {8, 288000000, 2, 5760, 2482},
    {9, 576000000, 2, 11520, 4923},
    {10, 1152000000, std::nullopt, 23040, 9762},
};
constexpr std::int64_t kMultMissing = 1;

// Income speed by wagering level: these steps are the wagering level's
// unlock thresholds of type 0. Below the first step the speed is 2.
struct SpeedStep {
  std::int64_t from_level;
  std::int64_t speed;
};
constexpr SpeedStep kSpeedSteps[] = {
    {2, 40}, {20, 80}, {30, 200}, {50, 480}, {75, 800}, {110, 1400}, {145, 2400}, {210, 4000}, {275, 8000},
};
constexpr std::int64_t kSpeedBelowSteps = 2;

constexpr std::string_view kIconImage = "jvbaopensj_lv7pic";
constexpr std::string_view kLevelImagePrefix = "jvbaopensj_zcmlv";  // + level + "pic"
constexpr std::string_view kLevelImageSuffix = "pic";

// Task types of the card hall's task catalogue.
constexpr std::int64_t kNewbie = 2;
constexpr std::int64_t kDaily = 3;
constexpr std::int64_t kAchievement = 1000;

// The task catalogue, a list from 1; the larger the order, the higher the
// task ranks (orders 1014 and 1015 occur twice).
struct Task {
  std::int64_t task_type, task_id, lv_min, order;
};
constexpr Task kTasks[] = {
    {kDaily, 7, 1, 4002},
    {kDaily, 8, 1, 4001},
    {kDaily, 9, 1, 4005},
    {kDaily, 10, 1, 4004},
    {kDaily, 35, 1, 4003},
    {kNewbie, 11, 1, 5009},
    {kNewbie, 12, 1, 3013},
    {kNewbie, 13, 1, 3012},
    {kNewbie, 14, 1, 3011},
    {kNewbie, 15, 1, 3010},
    {kNewbie, 16, 1, 3009},
    {kNewbie, 17, 1, 3008},
    {kNewbie, 18, 1, 3003},
    {kNewbie, 19, 1, 3002},
    {kNewbie, 20, 1, 3001},
    {kNewbie, 21, 1, 3020},
    {kNewbie, 22, 1, 3019},
    {kNewbie, 23, 1, 3018},
    {kNewbie, 24, 1, 3017},
    {kNewbie, 25, 1, 3016},
    {kNewbie, 26, 1, 3015},
    {kNewbie, 27, 1, 3014},
    {kNewbie, 28, 1, 3007},
    {kNewbie, 29, 1, 3006},
    {kNewbie, 30, 1, 3005},
    {kNewbie, 31, 1, 3004},
    {kNewbie, 32, 1, 5010},
    {kNewbie, 33, 1, 5007},
    {kNewbie, 34, 1, 5006},
    {kAchievement, 9001, 1, 1000},
    {kAchievement, 9002, 1, 1026},
    {kAchievement, 9003, 1, 1025},
    {kAchievement, 9004, 1, 1024},
    {kAchievement, 9005, 1, 1023},
    {kAchievement, 9006, 1, 1022},
    {kAchievement, 9007, 1, 1021},
    {kAchievement, 9008, 1, 1020},
    {kAchievement, 9009, 1, 1019},
    {kAchievement, 9010, 1, 1001},
    {kAchievement, 9011, 1, 5004},
    {kAchievement, 9012, 1, 5003},
    {kAchievement, 9013, 1, 1014},
    {kAchievement, 9014, 2, 1009},
    {kAchievement, 9015, 3, 1006},
    {kAchievement, 9016, 10, 1005},
    {kAchievement, 9017, 1, 1004},
    {kAchievement, 9018, 1, 1003},
    {kAchievement, 9019, 4, 1002},
    {kAchievement, 9020, 1, 1015},
    {kAchievement, 9021, 1, 5002},
    {kAchievement, 9022, 1, 5099},
    {kAchievement, 9023, 1, 1018},
    {kAchievement, 9024, 1, 1017},
    {kAchievement, 9025, 1, 1016},
    {kAchievement, 9026, 1, 1015},
    {kAchievement, 9027, 1, 1014},
    {kAchievement, 9028, 1, 1013},
};
constexpr std::int64_t kTaskMissing = -1;

constexpr std::int64_t kBoYiLimit = 0;

const Capacity* find_capacity(std::optional<std::int64_t> level) {
  for (const Capacity& c : kCapacity)
    if (level && c.level == *level) return &c;
  return nullptr;
}

// The highest step the level reaches; a missing level is below every step.
const SpeedStep* reached_step(std::optional<double> level) {
  const SpeedStep* reached = nullptr;
  for (const SpeedStep& s : kSpeedSteps)
    if (level && *level >= static_cast<double>(s.from_level)) reached = &s;
  return reached;
}

std::int64_t award_speed(std::optional<double> level) {
  const SpeedStep* s = reached_step(level);
  return s ? s->speed : kSpeedBelowSteps;
}

// The step after the one reached; the last step answers itself.
std::int64_t next_award_level(std::optional<double> level) {
  const SpeedStep* s = reached_step(level);
  if (!s) return kSpeedSteps[0].from_level;
  if (s + 1 == std::end(kSpeedSteps)) return s->from_level;
  return (s + 1)->from_level;
}

// The level picture for a whole level; "" for a missing or non-whole one.
std::string level_image(std::optional<std::int64_t> level) {
  if (!level) return "";
  return std::string(kLevelImagePrefix) + std::to_string(*level) + std::string(kLevelImageSuffix);
}

// A row's fields by name, as the host reads them.
std::array<Field, 8> icon_fields(const Icon& i) {
  return {{{"x", i.pos.x},
           {"y", i.pos.y},
           {"w", i.w},
           {"h", i.h},
           {"base", i.pos.base},
           {"effect", i.effect},
           {"effectOffsetX", i.effect_offset_x},
           {"effectOffsetY", i.effect_offset_y}}};
}
std::array<Field, 4> task_fields(const Task& k) {
  return {{{"taskType", k.task_type}, {"taskid", k.task_id}, {"lvmin", k.lv_min}, {"order", k.order}}};
}

// The icon of a place; 0 for a missing place, no value for a missing field.
Value icon_info(const Value& place, const Value& field) {
  const auto at = place.whole();
  for (const Icon& i : kIcons)
    if (at && i.place == *at) return field_of(icon_fields(i), field.text());
  return 0;
}

// A task of the catalogue by its row, from 1; kTaskMissing for a missing
// row, no value for a missing field.
Value task_info(const Value& row, const Value& field) {
  const Task* k = row_from_1(kTasks, row);
  return k ? field_of(task_fields(*k), field.text()) : Value(kTaskMissing);
}

}  // namespace

void load_jvbaopen(ModuleBuilder& m) {
  m.prefix("JvBaoPen_");
  m.object("JvBaoPen");
  // Every entry point is noted, so that the release can withdraw them all.
  auto names = std::make_shared<std::vector<std::string>>();
  auto op = [&m, names](std::string_view name, auto f) {
    m.op(name, std::move(f));
    names->push_back("JvBaoPen_" + std::string(name));
  };

  op("GetIconInfo", icon_info);
  op("GetEffectFrame", [](std::optional<std::string_view> name) {
    if (name == "frame1") return kFrame1;
    if (name == "frame2") return kFrame2;
    return kFrameMissing;
  });
  op("GetCapacityBase", [] { return kCapacity[0].cap; });
  op("GetCapacityMult", [](std::optional<std::int64_t> level) {
    const Capacity* c = find_capacity(level);
    return c && c->mult ? *c->mult : kMultMissing;
  });
  op("GetCapacityMax", [](std::optional<std::int64_t> level) {
    const Capacity* c = find_capacity(level);
    return c ? c->cap : 0;
  });
  op("GetCapacityPrice", [](std::optional<std::int64_t> level) {
    const Capacity* c = find_capacity(level);
    return c ? c->price : 0;
  });
  op("GetCapacityPriceDis", [](std::optional<std::int64_t> level) {
    const Capacity* c = find_capacity(level);
    return c ? c->price_dis : 0;
  });
  op("GetTaskSummeryAmount", [] { return static_cast<std::int64_t>(std::size(kTasks)); });
  op("GetTaskSummery", task_info);
  op("GetAwardSpeed", award_speed);
  op("GetNextAwardLevel", next_award_level);
  op("GetIconImage", [] { return kIconImage; });
  op("GetLevelImage", level_image);
  op("GetBoYiLimit", [] { return kBoYiLimit; });

  // The release withdraws every entry point of the module, itself included;
  // the module object keeps answering.
  HostLink host = m.host_link();
  op("Unload", [host, names] {
    for (const std::string& n : *names) host->registry().withdraw(n);
  });
  m.release("JvBaoPen_Unload");
}

}  // namespace hall
