// The role-playing activity centre: the daily pages of the panel's list, the
// regular gameplay (recurring world events with a weekly schedule, rewards
// to preview and a path-finding target), the wonderful activities (event
// pages whose button path-finds at once) and the panel's two text colours.
//
// Every getter answers the stored field by row index and field name, or the
// list's default for that field; the host decides from each row's `Show`
// whether the player's server sees it and tests the dates and hours itself.
// The lists never change and the module has no release operation.
//
// The Chinese button texts are stored in the GBK code page, as the host
// expects them.
#include <array>
#include <memory>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::string_view;

// Show: 0 hidden, 1 every server, 2 old servers, 3 new servers, 4 passion servers.
constexpr int64_t kShowAll = 1;
constexpr int64_t kShowOld = 2;
constexpr int64_t kShowPassion = 4;

constexpr string_view kTitleAni = "ActivityCenter_Title";

// ------------------------------------------------------------ daily pages

// Page keys: 0 wonderful activities, 1 first top-up gift, 2 announcement,
// 3 login reward, 4 online reward, 5 activeness tasks, 6 daily sign-in,
// 8 boss home, 9 equipment instance, 10 regular gameplay.
struct DailyRow {
  string_view text;  // ListBtnText = ListBtnTextNew (GBK)
  int64_t key;
  int64_t show;
};
constexpr DailyRow kDaily[] = {
    {"\xb8\xfc\xd0\xc2\xb9\xab\xb8\xe6", 2, kShowAll},   // update notes
    {"\xc8\xd5\xb3\xa3\xc7\xa9\xb5\xbd", 6, kShowAll},   // daily sign-in
    {"\xbb\xee\xd4\xbe\xb8\xa3\xc0\xfb", 5, kShowAll},   // activity welfare
    {"\xb3\xa3\xb9\xe6\xcd\xe6\xb7\xa8", 10, kShowAll},  // regular gameplay
    {"\xc4\xa7\xcd\xb7\xd7\xb7\xbc\xa9", 8, kShowAll},   // demon hunt
};

// ------------------------------------------------------- regular gameplay

// Every row runs all through "20120113-20900113", the whole day, with
// radius 0 and no window.
constexpr string_view kNormalYear = "20120113-20900113";
constexpr string_view kNormalHower = "00002359";

struct NormalRow {
  int64_t show;
  string_view bg;     // InsideBgAni
  string_view items;  // ItemType
  string_view wday;   // WDay
  int64_t map, x, y, npc;
};
constexpr NormalRow kNormalPlay[] = {
    {kShowOld, "ActivityCenter_WZjzmc", "3008058,3008059,3200326,790001,723087", "1,3,5", 1002, 275, 484, 3215},
    {kShowOld, "ActivityCenter_WZqmds", "3312884,3312886", "1,2,3,4,5", 1002, 392, 472, 6001},
    {kShowPassion, "ActivityCenter_WZqmds", "3312884,3312886", "1,2,3,4,5", 1036, 283, 251, 6001},
    {kShowOld, "ActivityCenter_WZzqzbs", "3312887", "6", 1002, 317, 318, 380},
    {kShowPassion, "ActivityCenter_WZzqzbs", "3312887", "6", 10364, 222, 237, 380},
    {kShowOld, "ActivityCenter_WZzcsd", "3312888", "2,4,6", 1002, 260, 442, 10123},
    {kShowOld, "ActivityCenter_WZkfrw", "3600029,3200000,3200004,3200001,3200005", "1,2,3,4,5,6,7", 1002, 395, 344,
     17400},
    {kShowPassion, "ActivityCenter_WZkfrw", "3600029,3200000,3200004,3200001,3200005", "1,2,3,4,5,6,7", 10364, 283,
     291, 17400},
    {kShowOld, "ActivityCenter_WZbpzbs", "3312887", "7", 1002, 323, 251, 4362},
    {kShowPassion, "ActivityCenter_WZbpzbs", "3312887", "7", 10364, 295, 239, 4362},
    {kShowOld, "ActivityCenter_WZszsld", "3312888", "7", 1002, 275, 467, 9998},
    {kShowOld, "ActivityCenter_WZbtzhy", "3302997,3008733,3008970,3008727", "7", 1002, 246, 469, 19127},
    {kShowOld, "ActivityCenter_WZglsj", "3303520,3303521,3303527,3303975,3307086", "7", 10137, 453, 480, 20823},
    {kShowOld, "ActivityCenter_WZkdmx", "3007530,3007531,3007532,3007533", "7", 1002, 208, 373, 1152},
};

// --------------------------------------------------- wonderful activities

// The first button of the wonderful list; its text differs on new servers.
constexpr string_view kRebateText = "\xbe\xab\xb2\xca\xbb\xee\xb6\xaf";     // wonderful activities
constexpr string_view kRebateTextNew = "\xd0\xc2\xb7\xfe\xd7\xa8\xcf\xed";  // new-server exclusive

// Every row has the page button "ActivityCenter_ActivityBtn" reading
// "path-find now", radius 1, no window, and the same rectangle in both
// layouts. Activity id 2 is not used.
constexpr string_view kWonderfulBtnAni = "ActivityCenter_ActivityBtn";
constexpr string_view kWonderfulBtnText = "\xc1\xa2\xbc\xb4\xd1\xb0\xc2\xb7";  // path-find now
constexpr std::array<int64_t, 4> kWonderfulBtnRect = {555, 435, 135, 45};   // x, y, w, h

struct WonderfulRow {
  int64_t id;
  string_view text;  // ListBtnText = ListBtnTextNew (GBK)
  int64_t show;
  string_view bg;  // InsideBgAni
  int64_t map, x, y, npc;
};
constexpr string_view kFated = "\xc3\xfc\xd6\xd0\xd7\xa2\xb6\xa8\xce\xd2\xb0\xae\xc4\xe3";  // fated to love you
constexpr string_view kSurvival = "\xc9\xfa\xb4\xe6\xcc\xf4\xd5\xbd\xc8\xfc";              // survival challenge
constexpr WonderfulRow kWonderful[] = {
    {1, kFated, kShowOld, "ActivityCenter_TrojanMoonBG", 1002, 326, 435, 0},
    {3, kFated, kShowPassion, "ActivityCenter_TrojanMoonBG", 1036, 264, 263, 0},
    {4, kSurvival, kShowOld, "ActivityCenter_JulyEatChicken", 1002, 314, 435, 24407},
    {5, kSurvival, kShowPassion, "ActivityCenter_JulyEatChicken", 1036, 243, 184, 24407},
};

// ----------------------------------------------------------------- colours

constexpr int64_t kOverFontColor = 0xff7fff00;   // completed activity-welfare entries
constexpr int64_t kOtherFontColor = 0xfff7f6ab;  // the other entries

// ------------------------------------------------------------ the records

Value rect() {
  return Table{{"x", kWonderfulBtnRect[0]}, {"y", kWonderfulBtnRect[1]}, {"w", kWonderfulBtnRect[2]},
               {"h", kWonderfulBtnRect[3]}};
}

Value daily_record(const DailyRow& r) {
  return Table{{"DlgTitleAni", kTitleAni}, {"DlgTitleNewAni", kTitleAni}, {"TitleOffsetX", 0},
               {"TitleOffsetY", 0},        {"ListBtnText", r.text},     {"ListBtnTextNew", r.text},
               {"Show", r.show},           {"Key", r.key}};
}

Value normal_record(const NormalRow& r) {
  Value time = Table{{"Year", kNormalYear}, {"WDay", r.wday}, {"Hower", kNormalHower}};
  return Table{{"Show", r.show}, {"InsideBgAni", r.bg}, {"ItemType", r.items}, {"Time", time},
               {"MapID", r.map}, {"MapX", r.x},         {"MapY", r.y},         {"NpcID", r.npc},
               {"Radius", 0},    {"GUIID", 0}};
}

Value wonderful_record(const WonderfulRow& r) {
  return Table{{"ID", r.id},
               {"DlgTitleAni", kTitleAni},
               {"DlgTitleNewAni", kTitleAni},
               {"TitleOffsetX", 0},
               {"TitleOffsetY", 0},
               {"ListBtnText", r.text},
               {"ListBtnTextNew", r.text},
               {"Show", r.show},
               {"InsideBgAni", r.bg},
               {"InsideBtnAni", kWonderfulBtnAni},
               {"InsideBtnText", kWonderfulBtnText},
               {"InsideBtnGUIBig", rect()},
               {"InsizeBtnGUISmall", rect()},
               {"MapID", r.map},
               {"MapX", r.x},
               {"MapY", r.y},
               {"Radius", 1},
               {"NpcID", r.npc},
               {"GUIID", 0}};
}

template <class Row, std::size_t N>
Table list_of(const Row (&rows)[N], Value (*record)(const Row&)) {
  std::array<Value, N> records;
  for (std::size_t i = 0; i < N; ++i) records[i] = record(rows[i]);
  return list_from_0(records, "Count");
}

struct Lists {
  Value daily;
  Value normal_play;  // NoramlPlay
  Value wonderful;    // rows from 0, Count and Rebate
  Value other;
};

Lists build() {
  Lists l;
  l.daily = list_of(kDaily, daily_record);
  l.normal_play = list_of(kNormalPlay, normal_record);
  Table wonderful = list_of(kWonderful, wonderful_record);
  wonderful.set("Rebate", Table{{"ListBtnText", kRebateText}, {"ListBtnTextNew", kRebateTextNew}, {"Show", kShowAll}});
  l.wonderful = Value(std::move(wonderful));
  l.other = Table{{"OverFontColor", kOverFontColor}, {"OtherFontColor", kOtherFontColor}};
  return l;
}

// ---------------------------------------------------------------- getters

bool one_of(const Value& field, std::initializer_list<string_view> names) {
  auto f = field.text();
  if (!f) return false;
  for (string_view n : names)
    if (*f == n) return true;
  return false;
}

// Row `row` of a list, or nil; only record rows count (not the count field).
Value row_of(const Value& list, const Value& row) {
  Value r = list[row];
  return r.is_table() ? r : Value();
}

Value daily_default(const Value& field) {
  if (one_of(field, {"TitleOffsetX", "TitleOffsetY"})) return 0;
  if (one_of(field, {"Key"})) return -1;
  return "";
}

Value normal_default(const Value& field) {
  if (one_of(field, {"MapID", "Radius", "MapX", "MapY", "NpcID", "GUIID"})) return 0;
  return "";
}

Value wonderful_default(const Value& field) {
  if (one_of(field, {"TitleOffsetX", "TitleOffsetY", "MapID", "Radius", "MapX", "MapY", "NpcID", "GUIID"})) return 0;
  if (one_of(field, {"Show"})) return kShowAll;
  return "";
}

Value or_else(Value v, Value def) { return v.is_nil() ? def : v; }

Value count_of(const Value& list) { return or_else(list["Count"], 0); }

}  // namespace

void load_activity(ModuleBuilder& m) {
  m.prefix("Activity_");
  m.object("Activity");
  auto l = std::make_shared<const Lists>(build());

  m.op("GetNormalPlayInfo", [l](const Value& row, const Value& field) {
    return or_else(row_of(l->normal_play, row)[field], normal_default(field));
  });
  m.op("GetNormalPlayCount", [l] { return count_of(l->normal_play); });
  m.op("GetNormalPlayTime", [l](const Value& row, const Value& field) {
    Value v = row_of(l->normal_play, row)["Time"][field];
    return v.is_text() ? v : Value("");
  });
  m.op("GetDailyInfo", [l](const Value& row, const Value& field) {
    return or_else(row_of(l->daily, row)[field], daily_default(field));
  });
  m.op("GetDailyCount", [l] { return count_of(l->daily); });
  m.op("GetWonderfulInfo", [l](const Value& row, const Value& field) {
    return or_else(row_of(l->wonderful, row)[field], wonderful_default(field));
  });
  m.op("GetWonderfulCount", [l] { return count_of(l->wonderful); });
  m.op("GetWonderfulBtnGUI", [l](const Value& row, const Value& layout, const Value& coord) {
    return or_else(row_of(l->wonderful, row)[layout][coord], 0);
  });
  // "NewEffect" is no colour of the record and answers no value.
  m.op("GetOtherInfo", [l](const Value& field) -> Value {
    if (field.text() == "NewEffect") return {};
    return or_else(l->other[field], 0);
  });
  // No release: the host finds no operation under this name.
  m.unbound("Activity_Unload");
}

}  // namespace hall
