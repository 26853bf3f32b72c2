// The panels of the instances (dungeons): the instance records with their
// levels, level targets and prizes by star, the equipment instance's result
// screen, the tip screens that close a tower climb or a sweep, the tracking
// panel and the lookup of the host's own instance interface configuration.
//
// Prizes by star are grouped from the record's normal prize list, or from its
// passion-server list when the passion switch is up, and regrouped whenever
// the server type differs from the one of the last grouping (-1 at load, so
// the first count always groups; no value is a value of its own). Only the
// prize count regroups; a prize field reads the last grouping.
//
// Every getter with a default answers it where a step of the lookup finds
// nothing; a stored false is an answer. The module object InstanceMgr holds
// the operations, each also published as InstanceMgr_<name>. Release drops
// the instance records and with them every grouping; the recorded server
// type and the other tables stay.
#include "ini/instancemgr.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "ini/profession.hpp"

namespace hall {

namespace {

// ----------------------------------------- instance records (T_Instatnce)

// The shipped instances; each record holds only New = false, so the level,
// target and prize getters answer their defaults.
constexpr std::int64_t kInstanceIds[] = {2,   11,  13,  16,  33,  52,  80,  81,  82,  94,  101, 135,
                                         136, 137, 187, 188, 189, 190, 191, 226, 227, 228, 229};

Table shipped_records() {
  Table t;
  for (std::int64_t id : kInstanceIds) t.set(id, Table{{"New", false}});
  return t;
}

// ------------------------------------ equipment results (EquipResultData)

constexpr std::int64_t kEffTime = 200;         // ms between the star effects
constexpr std::int64_t kMask = 0x66000000;     // the backdrop's 0xAARRGGBB
constexpr std::int64_t kMale = 1, kFemale = 2;  // the sex digit of a key

// Result-screen backgrounds by profession family, under the keys
// Profession x 10 + sex digit for every grade 0 to 49: "..Nan" for male,
// "..Nv" for female. The art has the backgrounds of family 1 only, so the
// other families keep no keys and answer the empty text, the host's default
// background.
struct ResultBackground {
  std::int64_t family;
  std::string_view male, female;
};
constexpr ResultBackground kResultBackgrounds[] = {
    {1, "Settlement_YsNan", "Settlement_YsNv"},
};

Table build_equip_results() {
  Table::Entries e{{"EffTime", kEffTime}, {"mask", kMask}};
  for (const ResultBackground& b : kResultBackgrounds)
    for (std::int64_t lev = 0; lev <= profession::kLastTierGrade; ++lev) {
      std::int64_t key = profession::make_profession(b.family, lev) * 10;
      e.emplace_back(key + kMale, b.male);
      e.emplace_back(key + kFemale, b.female);
    }
  return Table::from_entries(std::move(e));
}

// -------------------------------------------------- tip screens (TipData)

// DualLayoutPos: a widget's place in the 1024-wide ("Big") and the 800-wide
// ("Small") layout.
Value pos(std::int64_t x_big, std::int64_t y_big, std::int64_t x_small, std::int64_t y_small) {
  return Table{{"xBig", x_big}, {"yBig", y_big}, {"xSmall", x_small}, {"ySmall", y_small}};
}

// The reward icons of a won climb and of a sweep, the same in both layouts.
void put_icons(Table& screen) {
  constexpr std::int64_t kIconX[] = {445, 530, 610, 679};
  constexpr std::int64_t kIconY = 290;
  for (int i = 0; i < 4; ++i) screen.set(Value("Icon" + std::to_string(i)), pos(kIconX[i], kIconY, kIconX[i], kIconY));
}

// CountType: what the end of the countdown (CountTime) does.
constexpr std::int64_t kCountLeave = 0;     // leave the instance
constexpr std::int64_t kCountContinue = 1;  // continue the challenge

Table build_tips() {
  // Field names as the screens read them, misspellings included.
  Table tower_win{{"Bg", "100Tower_cgBG"},
                  {"Bg2", "100Tower_WZSTJL"},
                  {"Title", "100Tower_WZCG"},
                  {"CountTime", 10},
                  {"CountType", kCountContinue},
                  {"BtnExitAni", "JiuGong_neworangeBtn"},
                  {"BtnExit", pos(390, 400, 390, 400)},
                  {"BtnExitText", "STR_INSTANCE_TIP_2"},
                  {"BtnContinuAni", "JiuGong_newredBtn"},
                  {"BtnCotinue", pos(560, 400, 560, 400)},
                  {"BtnCotinueText", "STR_INSTANCE_TIP_4"}};
  put_icons(tower_win);
  Table sweep{{"Bg", "100Tower_cgBG"},
              {"Bg2", "100Tower_WZSDJL"},
              {"Title", "100Tower_WZSD"},
              {"BtnExitAni", "JiuGong_newredBtn"},
              {"BtnExit", pos(460, 400, 460, 400)},
              {"BtnExitText", "STR_INSTANCE_TIP_6"},
              {"Text", "STR_INSTANCE_SWEEP_TIP"},
              {"TextPos", pos(370, 280, 370, 350)}};
  put_icons(sweep);
  // The text of STR_INSTANCE_TIP_5 may hold one clickable span.
  Table tower_lose{{"Bg", "100Tower_sbBG"},
                   {"Title", "100Tower_WZSB"},
                   {"CountTime", 10},
                   {"CountType", kCountLeave},
                   {"BtnExitAni", "JiuGong_neworangeBtn"},
                   {"BtnExit", pos(390, 400, 390, 400)},
                   {"BtnExitText", "STR_INSTANCE_TIP_2"},
                   {"BtnContinuAni", "JiuGong_newredBtn"},
                   {"BtnCotinue", pos(560, 400, 560, 400)},
                   {"BtnCotinueText", "STR_INSTANCE_TIP_3"},
                   {"Text", "STR_INSTANCE_TIP_5"},
                   {"TextPos", pos(370, 280, 370, 350)}};
  // "%d" in the two texts is the amount gained; the host fills it.
  return Table{{"MoneyIcon", "EquipmentCopy_GoldCoin"},
               {"ExpIcon", "EquipmentCopy_Experience"},
               {"MoneyTip", "Silver: %d"},
               {"ExpTip", "EXP: %d"},
               {"TowerWin", std::move(tower_win)},
               {"InstanceSweep", std::move(sweep)},
               {"TowerLose", std::move(tower_lose)}};
}

// --------------------------------- tracking panel (T_InstanceTrackConfig)

// Instance types: 1 equipment, 2 tower climb, 3 horse thieves, 4 gems,
// 5 martial arts, 6 divine runes, 7 star meteorites, 8 divine-rune trial
// tower.
constexpr std::int64_t kInstanceTypes = 8;

struct KeyText {
  std::int64_t key;
  std::string_view text;
};
struct KeyNumber {
  std::int64_t key, value;
};

// The host's activity key of an instance -> its instance type.
constexpr KeyNumber kActivityKeys[] = {{9, 1}, {13, 2}, {14, 3}, {15, 4}, {16, 5}, {17, 6}, {18, 7}, {19, 8}};
constexpr KeyText kInsTypeNames[] = {{0, "STR_EQUINS_TRACK_NAME"}, {1, "STR_EQUINS_TRACK_NAME"},
                                     {2, "STR_TOWINS_TRACK_NAME"}, {3, "STR_NO_ALREADY_TASK"},
                                     {4, "STR_TASK_NUM_TIP"},      {8, "STR_AUTOMAPSEEK_FAILED"}};
constexpr KeyText kInsBg[] = {{1, "EquipmentCopy_jdbg"}, {2, "100Tower_RWZZBG"}, {3, "EquipmentCopy_jdbg"},
                              {4, "EquipmentCopy_jdbg"}, {8, "100Tower_RWZZBG"}};
constexpr KeyText kTitles[] = {{1, "EquipmentCopy_WZzbfb"}, {2, "100Tower_WZBLT"}, {3, "EquipmentCopy_WZzbfb"},
                               {4, "100Tower_WZBLT"},       {8, "EquipmentCopy_WZzbfb"}};

Table keyed(std::span<const KeyText> rows) {
  Table t;
  for (const KeyText& r : rows) t.set(r.key, r.text);
  return t;
}
Table keyed(std::span<const KeyNumber> rows) {
  Table t;
  for (const KeyNumber& r : rows) t.set(r.key, r.value);
  return t;
}

Table build_track_config() {
  Table ins_type;
  for (std::int64_t i = 1; i <= kInstanceTypes; ++i) ins_type.set(i, i);
  // 0xAARRGGBB colours.
  Table colors{{"Red", 0xffff0000},  // an opaque red
               {"Green", 0xff61ef5e},
               {"RoundColor", 0xffffa800},
               {"Target", 0xff938d70},
               {"Default", 0xffffa800}};
  return Table{{"InsType", std::move(ins_type)},
               {"ActivityKey", keyed(kActivityKeys)},
               {"Color", std::move(colors)},
               {"InsTypeName", keyed(kInsTypeNames)},
               {"ControlPos", Table{{"Pos", 20}}},
               {"InsBg", keyed(kInsBg)},
               {"Title", keyed(kTitles)}};
}

// ------------------------------------------------------------------ state

constexpr std::string_view kHostInterfaceConfig = "T_InstanceInterFaceConfig";

// The tables that never change: built once for the process.
struct Shipped {
  Table equip_results = build_equip_results();
  Table tips = build_tips();
  Table track = build_track_config();
};
const Shipped& shipped() {
  return kept_for_process([] { return Shipped(); });
}

struct State {
  Table records;            // instance id -> record; emptied by the release
  Value grouped_for = -1;   // the server type of the last grouping
  const Shipped& fixed = shipped();
  Table reference;          // T_InstanceReference: key -> index -> instance id; empty as shipped
};

Value or_default(const Value& v, const Value& fallback) { return v.is_nil() ? fallback : v; }

// A value a table can be keyed by (a boolean, a number other than NaN, a
// text); a prize whose star is none of these joins no group.
bool is_key(const Value& v) {
  if (v.is_bool() || v.is_text()) return true;
  auto n = v.number();
  return n && !std::isnan(*n);
}

// The prizes of a list from 1 grouped by star: star -> list from 1, in list
// order.
Table group_by_star(const Value& prizes) {
  std::map<Value, Table, KeyLess> groups;
  if (const Table* list = prizes.table()) {
    const std::int64_t n = list->length();
    for (std::int64_t i = 1; i <= n; ++i) {
      Value prize = list->get(i);
      Value star = prize["star"];
      if (is_key(star)) groups[star].push(std::move(prize));
    }
  }
  Table t;
  for (auto& [star, group] : groups) t.set(star, std::move(group));
  return t;
}

// Every record's grouping rebuilt from the list the passion switch chooses.
void regroup(State& s, Host& host) {
  auto passion = host.call("UserData_IsPassionServer", {});
  const char* source = passion && passion->is_true() ? "prizeInfoPassion" : "prizeInfo";
  Table records;
  for (const auto& [id, record] : s.records.entries()) {
    const Table* r = record.table();
    if (!r) {
      records.set(id, record);
      continue;
    }
    Table regrouped = *r;
    regrouped.set("prizeSortInfo", group_by_star(r->get(source)));
    records.set(id, std::move(regrouped));
  }
  s.records = std::move(records);
}

Value prize_num(State& s, Host& host, const Value& id, const Value& star, const Value& fallback) {
  Value type = host.call("UserData_GetServerType", {}).value_or(Value());
  if (!(type == s.grouped_for)) {
    regroup(s, host);
    s.grouped_for = type;
  }
  const Table* group = s.records.get(id)["prizeSortInfo"][star].table();
  return group ? Value(group->length()) : fallback;
}

Value prize_info(const State& s, const Value& id, const Value& star, const Value& index, const Value& field,
                 const Value& fallback) {
  auto i = index.whole();
  if (!i || *i == INT64_MAX) return fallback;
  return or_default(s.records.get(id)["prizeSortInfo"][star][*i + 1][field], fallback);
}

}  // namespace

void load_instancemgr_records(ModuleBuilder& m, Table records) {
  auto s = std::make_shared<State>();
  s->records = std::move(records);
  HostLink host = m.host_link();
  m.prefix("InstanceMgr_");
  m.object("InstanceMgr");

  m.op("GetInfo", [s](const Value& id, const Value& field, const Value& fallback) {
    return or_default(s->records.get(id)[field], fallback);
  });
  m.op("GetLevelInfo", [s](const Value& id, const Value& level, const Value& field, const Value& fallback) {
    return or_default(s->records.get(id)["levelInfo"][level][field], fallback);
  });
  // The target index is used as given, not shifted.
  m.op("GetLevelMulInfo", [s](const Value& id, const Value& level, const Value& target, const Value& field,
                              const Value& fallback) {
    return or_default(s->records.get(id)["levelInfo"][level]["target"][target][field], fallback);
  });
  m.op("GetPrizeNum", [s, host](const Value& id, const Value& star, const Value& fallback) {
    return prize_num(*s, *host, id, star, fallback);
  });
  // Index from 0 into the group of the last grouping; never regroups.
  m.op("GetPrizeInfo", [s](const Value& id, const Value& star, const Value& index, const Value& field,
                           const Value& fallback) { return prize_info(*s, id, star, index, field, fallback); });
  m.op("GetEquipResultInfo", [s](const Value& key) { return or_default(s->fixed.equip_results.get(key), ""); });
  // A screen name answers the screen's whole record.
  m.op("GetTipInfoSingle", [s](const Value& key, const Value& fallback) {
    return or_default(s->fixed.tips.get(key), fallback);
  });
  m.op("GetTipInfo", [s](const Value& screen, const Value& field, const Value& fallback) {
    return or_default(s->fixed.tips.get(screen)[field], fallback);
  });
  m.op("GetTipWidgetInfo", [s](const Value& screen, const Value& widget, const Value& coord, const Value& fallback) {
    return or_default(s->fixed.tips.get(screen)[widget][coord], fallback);
  });
  // No value for a section or an index without an entry (the background and
  // title of instance types 5 to 7 among them).
  m.op("GetTrackConfig", [s](const Value& section, const Value& index) { return s->fixed.track.get(section)[index]; });
  // The host's own table, read as it stands at each call.
  RegistryLink registry = m.registry_link();
  m.op("GetInterFaceConfig", [registry](const Value& index, const Value& key) {
    return or_default(registry->lookup(kHostInterfaceConfig)[index][key], "");
  });
  m.op("GetInstanceId", [s](const Value& key, const Value& index, const Value& fallback) {
    return or_default(s->reference.get(key)[index], fallback);
  });
  m.op("Unload", [s] { s->records = Table(); });
  m.release("InstanceMgr_Unload");
}

void load_instancemgr(ModuleBuilder& m) { load_instancemgr_records(m, shipped_records()); }

}  // namespace hall
