// The promotion video pushed to new characters: the video file by server
// type, the reward for watching it and the place it leads to, the push
// conditions, and the look of the video button.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Video file (VideoName), by raw server type.
constexpr string_view kVideoFile = "video/RorudEvOzer.mp4";
constexpr int64_t kVideoTypes[] = {0, 8, 20, 28};

// Reward and destination (VideoRewardInfo), by raw server type (not 20).
struct Destination {
  int64_t server_type, map_id, pos_x, pos_y;
};
constexpr Destination kDestinations[] = {
    {0, 1002, 350, 440},
    {8, 1002, 350, 440},
    {28, 1036, 193, 181},
};
constexpr int64_t kRewardItem = 3304317;
constexpr int64_t kRewardAmount = 1;
constexpr int64_t kPanelId = 0;  // no panel to open
constexpr int64_t kRunTargetId = 1;
constexpr int64_t kRunRadius = 2;
constexpr int64_t kRunNpcId = 6297;
constexpr int64_t kRewardHeroLev = 0;

Table reward_records() {
  Table t;
  for (const Destination& d : kDestinations) {
    Table run{{"id", kRunTargetId}, {"mapid", d.map_id}, {"posx", d.pos_x},
              {"posy", d.pos_y},    {"radius", kRunRadius}, {"npcid", kRunNpcId}};
    Table rec{{"Item0", kRewardItem},
              {"ItemAmount0", kRewardAmount},
              {"PanelID", Table{{"ID", kPanelId}}},
              {"RunInfoId", std::move(run)},
              {"HeroLev", kRewardHeroLev}};
    t.set(d.server_type, std::move(rec));
  }
  return t;
}

// Push conditions (VideoPushCondition).
Value push_condition(optional<string_view> key) {
  if (key == "HeroLev") return 0;
  if (key == "Metepsychosis") return 0;
  if (key == "PROFSORT_WARRIOR") return "1,2,3,4,5,6,7,8,9,10,13,14,16";
  return {};
}

// The video button (VideoData), button id 1.
constexpr int64_t kVideoButtonId = 1;
Table video_button() {
  return Table{{"ImgAni", "VideoFP_MainBtn"}, {"ImgAniOffsetX", 0},  {"ImgAniOffsetY", 0},
               {"FGAni", ""},                 {"FGAniOffsetX", 35},  {"FGAniOffsetY", 0},
               {"FGEffect", "VideoFP_btn"},   {"FGEffectLoop", 1},   {"FGEffectOffsetX", 30},
               {"FGEffectOffsetY", 20},       {"TextOffsetX", 0},    {"TextOffsetY", 0},
               {"CountAni", "CountB%c"},      {"CountSize", 40},     {"CountScaleX", 0.3},
               {"CountScaleY", 0.25},         {"CountOffsetX", 0},   {"CountOffsetY", 10}};
}

Value button_field(const Table& button, optional<int64_t> id, const Value& field) {
  if (id != kVideoButtonId) return 0;
  Value v = button.get(field);
  if (!v.is_nil()) return v;
  auto f = field.text();
  if (f == "ImgAni" || f == "FGAni" || f == "FGEffect") return "";
  return 0;
}

struct State {
  bool has_video_files = true;  // the release drops the video file table
  Value rewards;                // frozen: server type -> reward record
  Value button;                 // frozen: the video button's row
};

optional<string_view> video_name(const State& s, const Value& type) {
  auto t = type.whole();
  if (!s.has_video_files || !t) return {};
  for (int64_t k : kVideoTypes)
    if (k == *t) return kVideoFile;
  return {};
}

// A field of a reward record, 0 when there is none.
Value or_zero(Value v) { return v.is_nil() ? Value(0) : v; }

// The raw server type the user data holds now, as a key.
Value current_type(Host& host) {
  auto t = host.call("UserData_GetServerType", {});
  return t ? *t : Value();
}

Value sub_field(const Value& record_field, const Value& sub) {
  if (!record_field.is_table()) return 0;
  return or_zero(record_field[sub]);
}

}  // namespace

void load_video(ModuleBuilder& m) {
  m.prefix("Video_");
  m.object("Video");
  auto s = std::make_shared<State>();
  s->rewards = Value(reward_records());
  s->button = Value(video_button());
  HostLink host = m.host_link();

  m.op("GetVideoName", [s](const Value& type) { return video_name(*s, type); });
  m.op("GetVideoPushCondition", push_condition);
  m.op("GetInfo", [s](const Value& type) { return s->rewards[type]; });
  m.op("GetInfoId", [s](const Value& type, const Value& field) { return or_zero(s->rewards[type][field]); });
  m.op("GetMyVideoInfo", [s, host](const Value& field) { return or_zero(s->rewards[current_type(*host)][field]); });
  m.op("GetMyVideoInfoId", [s, host](const Value& field, const Value& sub) {
    return sub_field(s->rewards[current_type(*host)][field], sub);
  });
  m.op("GetVideoData", [s](optional<int64_t> id, const Value& field) {
    return button_field(*s->button.table(), id, field);
  });
  // Drops the video file table; the other tables stay.
  m.op("Unload", [s] { s->has_video_files = false; });
  m.release("Video_Unload");
}

}  // namespace hall
