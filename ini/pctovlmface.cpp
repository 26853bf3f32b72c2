// Face conversion: the look value of the desktop game, whose face ids number
// the desktop portraits, turned into the look value of the mobile client,
// whose portrait set is smaller. Mobile-native portraits pass unchanged.
//
// LookFace, a look value in decimal, read from the right: three digits of
// body (v mod 1000), one sex digit (floor(v / 1000) mod 10, 2 female, any
// other male), three digits of face id (floor(v / 10000) mod 1000); digits
// above the face id carry nothing read here. Desktop face ids are 1 to 198
// (male) and 201 to 399 (female), mobile ones 1 to 12 and 201 to 212; face ids
// 701 to 998 are the mobile-native portraits.
//
// The module object PCtoVLMface holds the three operations, each also
// published as PCtoVLMface_<name>, and is itself published under its name.
// Its release does nothing and is published under no name: the tables stay
// for the life of the host.
#include <cstdint>
#include <span>

#include "frame/host.hpp"

namespace hall {

namespace {

// The desktop face ids Begin (included) to end (excluded) show as the mobile
// face `mobile`. The segments of one sex are disjoint and cover that sex's
// desktop face ids without a gap.
struct Segment {
  std::int64_t mobile;
  std::int64_t begin, end;
};

constexpr Segment kFemale[] = {
    {201, 201, 202}, {201, 216, 217}, {201, 232, 253},
    {202, 202, 203}, {202, 231, 232}, {202, 326, 345},
    {203, 203, 204}, {203, 217, 231}, {203, 253, 254},
    {204, 204, 205}, {204, 213, 216}, {204, 266, 267},
    {205, 205, 206}, {205, 254, 266}, {205, 294, 295},
    {206, 206, 207}, {206, 267, 294}, {206, 300, 306}, {206, 320, 326},
    {207, 207, 208}, {207, 295, 300}, {207, 345, 355},
    {208, 208, 209}, {208, 306, 320}, {208, 355, 365},
    {209, 209, 210},
    {210, 210, 211}, {210, 375, 400},
    {211, 211, 212},
    {212, 212, 213}, {212, 365, 375},
};

constexpr Segment kMale[] = {
    {1, 1, 2},     {1, 13, 24},
    {2, 2, 3},     {2, 24, 34},   {2, 61, 62},
    {3, 3, 4},     {3, 34, 61},   {3, 62, 63},
    {4, 4, 5},     {4, 64, 104},
    {5, 5, 6},     {5, 104, 114}, {5, 129, 134},
    {6, 6, 7},     {6, 114, 129}, {6, 154, 164},
    {7, 7, 8},     {7, 134, 154}, {7, 164, 174},
    {8, 8, 9},     {8, 63, 64},   {8, 185, 199},
    {9, 9, 10},    {9, 184, 185},
    {10, 10, 11},  {10, 174, 184},
    {11, 11, 12},
    {12, 12, 13},
};

// The mobile face of a face id with no segment.
constexpr std::int64_t kFemaleDefault = 201;
constexpr std::int64_t kMaleDefault = 1;

constexpr std::int64_t kFemaleDigit = 2;
constexpr std::int64_t kNativeFirst = 701;  // mobile-native portraits, both ends included
constexpr std::int64_t kNativeLast = 998;

// The mobile face whose segment holds the face id (any number, compared
// exactly); the default when none does or the id is no number.
std::int64_t mobile_face(std::span<const Segment> segments, std::optional<double> id, std::int64_t fallback) {
  if (!id) return fallback;
  for (const Segment& s : segments)
    if (static_cast<double>(s.begin) <= *id && *id < static_cast<double>(s.end)) return s.mobile;
  return fallback;
}

// floor(n / d) mod m, for d and m above 0; never overflows.
constexpr std::int64_t digits(std::int64_t n, std::int64_t d, std::int64_t m) {
  std::int64_t q = n / d - (n % d < 0 ? 1 : 0);
  std::int64_t r = q % m;
  return r < 0 ? r + m : r;
}

// The mobile look value: a native portrait's value unchanged, else the mobile
// face of the desktop face with the sex digit kept as it was and body 000
// (digits above the face dropped). No value for an argument that is no
// number; a fractional value reads by its whole part, as the digits do.
Value mobile_look(const Value& look) {
  auto v = look.floored();
  if (!v) return {};
  std::int64_t sex = digits(*v, 1000, 10);
  std::int64_t face = digits(*v, 10000, 1000);
  if (face >= kNativeFirst && face <= kNativeLast) return look;
  std::int64_t m = sex == kFemaleDigit ? mobile_face(kFemale, static_cast<double>(face), kFemaleDefault)
                                       : mobile_face(kMale, static_cast<double>(face), kMaleDefault);
  return m * 10000 + sex * 1000;
}

}  // namespace

void load_pctovlmface(ModuleBuilder& m) {
  m.prefix("PCtoVLMface_");
  m.object("PCtoVLMface");
  Table object;
  object.set("GetValue", m.op("GetValue", mobile_look));
  object.set("GetWValue", m.op("GetWValue", [](std::optional<double> id) {
    return mobile_face(kFemale, id, kFemaleDefault);
  }));
  object.set("GetMValue", m.op("GetMValue", [](std::optional<double> id) {
    return mobile_face(kMale, id, kMaleDefault);
  }));
  object.set("Unload", m.object_op("Unload", [] {}));
  m.publish("PCtoVLMface", Table::share(std::move(object)));
}

}  // namespace hall
