// Portrait frames and the mobile-native portraits: their art, texts and
// unlock rules, the status icons of the frame dialog and its money icons.
//
// Unlock rules (`openRule`, with `openPram`): 0 or absent, no condition; 1, a
// wagering level (BoYiLev), openPram the level needed; 2, a completed task,
// openPram the task id (the host does not support it yet).
//
// The getters take the row first and the field second. The module object
// PictureFrame holds the operations, each also published as
// PictureFrame_<name>; the portrait getter also stands under the plain name
// GetLookFaceInfo. Release drops the frame table only: the status icons,
// dialog images and portraits stay.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kRuleNone = 0;
constexpr std::int64_t kRuleBoYiLev = 1;

// ------------------------------------------------------------------ frames

struct FrameRow {
  std::int64_t frame;  // from 1
  std::int64_t on_sale;
  std::string_view anisection;
  std::int64_t tag;  // 0 none, 1 hot, 2 new
  std::int64_t open_rule, open_pram;
};
constexpr FrameRow kFrames[] = {
    {1, 1, "txkshouji_ptkpic", 0, kRuleNone, 0},
    {2, 1, "txkshouji_lv10kpic", 0, kRuleBoYiLev, 1},
    {3, 1, "txkshouji_lv30kpic", 0, kRuleBoYiLev, 30},
    {4, 1, "txkshouji_sckpic", 0, kRuleNone, 0},
    {5, 1, "txkshouji_txk1pic", 2, kRuleBoYiLev, 1},
};
// Frames 6 to 17, not on sale, new, open from wagering level 1; their art is
// numbered frame - 4 ("txkshouji_txk2pic" to "txkshouji_txk13pic"). The table
// ends there: the art has no further frame pictures.
constexpr std::int64_t kNumberedFirst = 6, kNumberedLast = 17;

Value frame_record(std::int64_t frame, std::int64_t on_sale, std::string anisection, std::int64_t tag,
                   std::int64_t rule, std::int64_t pram) {
  Table t{{"IsOnSale", on_sale},
          {"Anisection", std::move(anisection)},
          {"Tag", tag},
          {"Name", "STR_PICTURE_FRAME_NAME_" + std::to_string(frame)},
          {"Desc", "STR_PICTURE_FRAME_DESC_" + std::to_string(frame)},
          {"Award", ""}};
  if (rule != kRuleNone) {  // a frame without a condition has neither field
    t.set("openRule", rule);
    t.set("openPram", pram);
  }
  return t;
}

Table build_frames() {
  Table t;
  for (const FrameRow& r : kFrames)
    t.set(r.frame, frame_record(r.frame, r.on_sale, std::string(r.anisection), r.tag, r.open_rule, r.open_pram));
  for (std::int64_t f = kNumberedFirst; f <= kNumberedLast; ++f)
    t.set(f, frame_record(f, 0, "txkshouji_txk" + std::to_string(f - 4) + "pic", 2, kRuleBoYiLev, 1));
  return t;
}

// --------------------------------------------------------------- portraits

// The portraits come in blocks of twelve per profession family, the
// Trojan's first (701 to 712), then the other families in the order below.
// Within a block, all on sale and open from a wagering level (openRule 1):
// places 1 to 8 are new (Tag 2) and open from levels 1, 20, 40, 80, 1, 20,
// 40, 80; places 9 to 12 carry no tag and open from level 1.
constexpr std::int64_t kPortraitFamilies[] = {1, 2, 4, 5, 6, 7, 8, 9, 13, 14, 16};
struct PortraitPlace {
  std::int64_t tag;  // 0 none, 1 hot, 2 new, 4 custom portrait
  std::int64_t open_pram;
};
constexpr PortraitPlace kPortraitBlock[] = {
    {2, 1}, {2, 20}, {2, 40}, {2, 80}, {2, 1}, {2, 20}, {2, 40}, {2, 80}, {0, 1}, {0, 1}, {0, 1}, {0, 1},
};
constexpr std::int64_t kFirstPortrait = 700;  // the text keys number face - 700

Table build_portraits() {
  Table t;
  std::int64_t face = kFirstPortrait;
  for (std::int64_t job : kPortraitFamilies)
    for (const PortraitPlace& p : kPortraitBlock) {
      ++face;
      std::string n = std::to_string(face - kFirstPortrait);
      // Every portrait has an unlock condition, so every one has a
      // description key; a portrait without one would have "".
      t.set(face, Table{{"face", face},
                        {"Tag", p.tag},
                        {"Name", "STR_PICTURE_FACE_NAME_" + n},
                        {"Desc", "STR_PICTURE_FACE_" + n},
                        {"job", job},
                        {"openRule", kRuleBoYiLev},
                        {"openPram", p.open_pram},
                        {"IsOnSale", 1}});
    }
  return t;
}

// ------------------------------------------------------- dialog and status

// The icon shown on a frame by its status: 0 locked, 2 in use; status 1
// (owned, not in use) has none.
Table build_status_icons() {
  Table t;
  t.set(0, Table{{"Anisection", "txkshouji_suopic"}, {"x", 62}, {"y", 35}});
  t.set(2, Table{{"Anisection", "txkshouji_wzsyzpic"}, {"x", 0}, {"y", -6}});
  return t;
}

Table build_images() { return Table{{"MoneyIcon", "vlmtongyong_cmpic"}, {"EMoneyIcon", "vlmmain_zjmtspic"}}; }

// The tables that never change: built once for the process.
struct Shipped {
  TablePtr frames = Table::share(build_frames());
  Table status_icons = build_status_icons();
  Table images = build_images();
  Table portraits = build_portraits();
};
const Shipped& shipped() {
  return kept_for_process([] { return Shipped(); });
}

struct Data {
  TablePtr frames = shipped().frames;  // null once released
  const Table& status_icons = shipped().status_icons;
  const Table& images = shipped().images;
  const Table& portraits = shipped().portraits;
};

// The stored value; where there is none, "" for the text fields named and 0
// for any other field.
Value or_default(const Value& v, const Value& key, std::initializer_list<std::string_view> text_fields) {
  if (!v.is_nil()) return v;
  auto k = key.text();
  for (std::string_view f : text_fields)
    if (k == f) return "";
  return 0;
}

}  // namespace

void load_pictureframe(ModuleBuilder& m) {
  auto d = std::make_shared<Data>();
  m.prefix("PictureFrame_");
  m.object("PictureFrame");

  m.op("GetInfo", [d](const Value& index, const Value& key) {
    return or_default(d->frames ? d->frames->get(index)[key] : Value(), key, {"Name", "Desc"});
  });
  m.op("GetStatusInfo", [d](const Value& index, const Value& key) {
    return or_default(d->status_icons.get(index)[key], key, {"Anisection"});
  });
  m.op("GetImg", [d](const Value& key) { return d->images.get(key); });
  // A portrait's field; -1 where the portrait or the field is missing.
  Value look_face = m.op("GetLookFaceInfo", [d](const Value& index, const Value& key) {
    Value v = d->portraits.get(index)[key];
    return v.is_nil() ? Value(-1) : v;
  });
  m.publish("GetLookFaceInfo", look_face);
  m.op("Unload", [d] { d->frames.reset(); });
  m.release("PictureFrame_Unload");
}

}  // namespace hall
