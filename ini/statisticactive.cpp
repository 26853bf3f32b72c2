// The savings-rebate page of the card hall's activity panel: the images of
// the saved amount's digits and the savings activity's record, found through
// the activity's type.
//
// One module object Statisticactive holds the operations, each also
// published as Statisticactive_<name>. Release drops the activity records and
// the type-to-id map, after which their getters answer nothing; the digit
// images stay.
#include <memory>
#include <optional>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Digit images (RebateDigit): "%d" takes a digit 0 to 9; "split" is the
// thousands comma.
struct DigitImage {
  string_view key, image;
};
constexpr DigitImage kDigitImages[] = {
    {"num", "huodong_num%d"},
    {"split", "huodong_numdh"},
};

optional<string_view> rebate_digit(optional<string_view> key) {
  if (!key) return {};
  for (const DigitImage& d : kDigitImages)
    if (d.key == *key) return d.image;
  return {};
}

// The savings-progress event id, a numeric field of the savings record.
constexpr int64_t kSavingsProgressEvent = 222;

// Activity records (ActiveData) by activity id. The savings record: its
// type, the entry under the savings-progress event, the progress maximum,
// the request claiming the award, the display period (a date window), the
// claim effect with its offset and sound, the game the page leads to (1
// Texas hold'em, 2 slot machine) and the rate in ten-thousandths.
Table savings_record() {
  Table t{
      {"Type", 0},
      {"MaxProcess", 1000000},
      {"AwardRequestID", 999},
      {"TypeID", 0},
      {"ShowTime", "20200428-20200511"},
      {"Effect", "vlm_jinbi"},
      {"EffOffsetX", 700},
      {"EffOffsetY", 300},
      {"Sound", "sound/levelup.wav"},
      {"GotoGameId", 2},
      {"Percent", 1000},
  };
  t.set(kSavingsProgressEvent, 3);
  return t;
}

struct ActiveTypeId {
  int64_t type, id;
};
// Activity ids by activity type (ActiveTypeId); type 1's activity 3333 has
// no record.
constexpr ActiveTypeId kActiveTypeIds[] = {{0, 111}, {1, 3333}};

// The data the release drops.
struct Records {
  Table active_data;  // activity id -> record
};

Records build_records() {
  Records r;
  r.active_data.set(111, savings_record());
  return r;
}

struct State {
  std::unique_ptr<const Records> records;
};

// The record's field under key (a field name, or the event number 222).
Value active_data(const State& s, optional<int64_t> id, const Value& key) {
  if (!s.records || !id) return {};
  return s.records->active_data.get(*id)[key];
}

Value active_type_id(const State& s, optional<int64_t> type) {
  if (!s.records || !type) return {};
  for (const ActiveTypeId& t : kActiveTypeIds)
    if (t.type == *type) return t.id;
  return {};
}

}  // namespace

void load_statisticactive(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  s->records = std::make_unique<const Records>(build_records());
  m.prefix("Statisticactive_");
  m.object("Statisticactive");
  m.op("GetRebateDigit", rebate_digit);
  m.op("GetActiveData", [s](optional<int64_t> id, const Value& key) { return active_data(*s, id, key); });
  m.op("GetActiveTypeId", [s](optional<int64_t> type) { return active_type_id(*s, type); });
  m.op("Unload", [s] { s->records.reset(); });
  m.release("Statisticactive_Unload");
}

}  // namespace hall
