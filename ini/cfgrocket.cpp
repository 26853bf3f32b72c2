// The rocket game: the object Rocket that the rocket screen holds. The player
// stakes a chip and takes out the multiplier the rocket has reached. The
// module publishes no entry points and has no release.
#include <array>

#include "frame/host.hpp"

namespace hall {

namespace {

// Multipliers in fixed point x10000 (10000 = x1): x1.1 to x1.9, x2 to x9,
// x10 to x90, x100 to x900, then x1000.
constexpr std::int64_t kRateNum = 36;
constexpr std::array<std::int64_t, kRateNum> rate_datas() {
  std::array<std::int64_t, kRateNum> r{};
  std::size_t i = 0;
  for (std::int64_t v = 11000; v <= 19000; v += 1000) r[i++] = v;
  for (std::int64_t v = 20000; v <= 90000; v += 10000) r[i++] = v;
  for (std::int64_t v = 100000; v <= 900000; v += 100000) r[i++] = v;
  for (std::int64_t v = 1000000; v <= 9000000; v += 1000000) r[i++] = v;
  r[i++] = 10000000;
  return r;
}
constexpr auto kRateDatas = rate_datas();
static_assert(kRateDatas[0] == 11000 && kRateDatas[17] == 100000 && kRateDatas[34] == 9000000 &&
              kRateDatas[35] == 10000000);
constexpr std::int64_t kNoRate = 10000;  // x1, for an index outside 1 to 36

constexpr std::int64_t kBetDatas[] = {10000, 100000, 1000000, 5000000, 10000000, 50000000, 100000000};
constexpr std::int64_t kRepeatDatas[] = {5, 10, 20, 30, 50, 100, -1};  // -1 repeats without limit

// The history bands: lower bound x10000, caption and caption colour.
struct RoadBand {
  std::int64_t from;
  std::string_view caption;
  std::int64_t r, g, b;
};
constexpr RoadBand kRoadBands[] = {
    {10000, "x1.00-x1.99", 23, 214, 255},
    {20000, "x2.00-x9.99", 24, 255, 0},
    {100000, "x10.00-x99.99", 255, 23, 220},
    {1000000, "x100.00-x1000.00", 255, 176, 23},
};

template <class T>
Value list(std::span<const T> values) {
  Table t;
  for (const T& v : values) t.push(v);
  return Value(std::move(t));
}

}  // namespace

void load_cfgrocket(ModuleBuilder& m) {
  m.object("Rocket");

  m.field("RateNum", kRateNum);
  m.field("RateDatas", list<std::int64_t>(kRateDatas));
  m.field("BetDatas", list<std::int64_t>(kBetDatas));
  m.field("RepeatDatas", list<std::int64_t>(kRepeatDatas));
  Table range, txt, color;
  for (const RoadBand& b : kRoadBands) {
    range.push(b.from);
    txt.push(b.caption);
    color.push(Value(Table{{"r", b.r}, {"g", b.g}, {"b", b.b}}));
  }
  m.field("RoadRange", Value(std::move(range)));
  m.field("RoadRangeTxt", Value(std::move(txt)));
  m.field("RoadRangeTxtColor", Value(std::move(color)));

  m.object_op("GetRate", [](std::optional<std::int64_t> index) {
    if (!index || *index < 1 || *index > kRateNum) return kNoRate;
    return kRateDatas[static_cast<std::size_t>(*index - 1)];
  });
}

}  // namespace hall
