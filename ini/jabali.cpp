// Companions: tailed-beast companions that level up by feeding on upgrade
// materials and wear one of nine coats, the one-tail to nine-tail looks. The
// module gives the materials and the experience each gives, the level-up
// presentation by level band, the hold-to-feed timers, the coats' art and
// names, the panel's colours and buttons and the damage number position.
//
// Published under "Jabali_"; the object "Jabali" holds every operation and
// the release `Unload`, which no entry point publishes (the host finds no
// release and skips it). The release drops the materials list, the level-up
// presentation and timers, the coats and the damage number position; the
// materials' experience and the panel colours stay. Getters answer no value
// for a key without an entry, the coat getter its `default`.
#include <cmath>
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::string;
using std::string_view;

// Upgrade materials in list order and the experience each gives.
struct Material {
  int64_t item_type;
  int64_t exp;
};
constexpr Material kMaterials[] = {
    {3009100, 100}, {3009101, 300}, {3009102, 1000}, {3009103, 3000}, {3009104, 10000},
};

// Level-up presentation by level band: the effect, the time of the level-up
// presentation and the time of the progress presentation.
struct Band {
  int64_t top_level;  // the band's highest level; the last band has none
  string_view effect;
  int64_t lev_time, exp_time;
};
constexpr Band kBands[] = {
    {1, "Jabali_star1", 50, 5},
    {3, "Jabali_star2-3", 20, 2},
    {6, "Jabali_star4-6", 10, 1},
    {INT64_MAX, "Jabali_star7", 1, 1},
};

// Levels up to 1 (0 and below included) are band 0, 2 to 3 band 1, 4 to 6
// band 2, anything higher band 3.
int64_t band_of(double level) {
  int64_t band = 0;
  while (band + 1 < int64_t(std::size(kBands)) && level > double(kBands[band].top_level)) ++band;
  return band;
}

// Coats 1 to 9 (the n-tail looks) follow one naming rule; only the coat 1
// has a look, and the coat 5's battle box art is named apart.
constexpr int64_t kTailCoats = 9;
constexpr int64_t kNoCoat = 0;
constexpr int64_t kClosedCoat = 10;
constexpr int64_t kFirstCoatLook = 46450;
constexpr string_view kCoat5BattleAni = "Jabali_5tailBattleBoxnPic";

Table tail_coat(int64_t n) {
  const string tail = "Jabali_" + std::to_string(n) + "tail";
  Table c{{"Name", "STR_JABALI_COAT_NAME_" + std::to_string(n)},
          {"PicAni", tail + "Pic"},
          {"ModelAni", tail + "Bg"},
          {"BattleAni", n == 5 ? string(kCoat5BattleAni) : tail + "BattleBoxPic"},
          {"RuneBtnAni", tail + "ShinmonPic"},
          {"RuneBgAni", tail + "Shinmonbg"},
          {"ActiveEffect", n == 1 ? string("Jabali_show") : "Jabali_show" + std::to_string(n)},
          {"PlayerEffect", "_p_31_jabali_vb" + std::to_string(n)}};
  if (n == 1) c.set("Look", kFirstCoatLook);
  return c;
}

struct Tables {
  Table materials;  // ViceItem, a list from 0
  Table exp;        // ViceItemExp by item type
  Table show;       // UpgradeShow: the bands by index and the feeding timers
  Table look_face;  // JabaliLookFace: top-level settings, the Default row, coats by index
  Table attr;       // JabaliAttr
  Table hurt;       // JabaliHurtShow
};

Tables build() {
  Tables t;
  int64_t i = 0;
  for (const Material& mat : kMaterials) {
    t.materials.set(i++, mat.item_type);
    t.exp.set(mat.item_type, mat.exp);
  }
  i = 0;
  for (const Band& b : kBands)
    t.show.set(i++, Table{{"Effect", b.effect}, {"LevTime", b.lev_time}, {"ExpTime", b.exp_time}});
  t.show.set("TimeTips", 3000);   // ms between the messages reporting the experience gained
  t.show.set("TimeUse", 500);     // ms between two feeds while the button is held
  t.show.set("TimeUseCount", 3);  // feeds before the hold feeds several at once
  t.show.set("TimeUseNum", 5);    // materials fed at once from then on

  Table& lf = t.look_face;
  lf.set("EffectIntervalTime", 10000);  // ms between two showings of the pursuit effect
  lf.set("LookX", 180);
  lf.set("LookY", 345);
  lf.set("LookScale", 105);
  lf.set("Amount", 10);
  lf.set("Default", Table{{"BattleOffX", -9}, {"BattleOffY", -7}, {"RuneBgOffX", -90}, {"RuneBgOffY", -80}});
  lf.set(kNoCoat, Table{{"BattleAni", "Jabali_1tailBattleBoxPic"},
                             {"BattleOffX", 0},
                             {"BattleOffY", 0},
                             {"RuneBtnAni", "Fuwens_ZbfuwenPic"},
                             {"RuneBgAni", ""}});
  for (int64_t n = 1; n <= kTailCoats; ++n) lf.set(n, tail_coat(n));
  lf.set(kClosedCoat, Table{{"Name", "STR_JABALI_COAT_NAME_CLOSE"},
                                 {"PicAni", "Jabali_NotOpenPic"},
                                 {"ModelAni", ""},
                                 {"BattleAni", ""},
                                 {"RuneBtnAni", ""},
                                 {"RuneBgAni", ""}});
  t.attr = Table{{"ActiveColor", 0xFF00FF00LL},    // an active attribute
                 {"UnActiveColor", 0xFFFF0000LL},  // an inactive attribute
                 {"TipsColor", 0xFFFFFFFFLL},
                 {"PreviewBtnAni", "Jabali_PreviewPic"},
                 {"UseBtnAni", "Jabali_SIllusionBtn"}};
  t.hurt = Table{{"HurtShowPosX", 0}, {"HurtShowPosY", 30}, {"HurtShowSize", 15}};
  return t;
}

}  // namespace

void load_jabali(ModuleBuilder& m) {
  auto t = std::make_shared<Tables>(build());
  m.prefix("Jabali_");
  m.object("Jabali");

  m.op("GetViceItem", [t](const Value& index) { return t->materials.get(index); });
  m.op("GetViceItemExp", [t](const Value& item_type) { return t->exp.get(item_type); });
  // The band's field; no value for a level that is no number.
  m.op("GetUpgradeShow", [t](std::optional<double> level, const Value& field) -> Value {
    if (!level || std::isnan(*level)) return {};
    return t->show.get(band_of(*level))[field];
  });
  // The entry of the level-up table under the key: a timer, or a band's record.
  m.op("GetUpgradeShowTime", [t](const Value& key) { return t->show.get(key); });
  // The coat's own field, else the Default row's, else `default`; an index
  // without a coat (or whose entry is a plain setting) starts at the Default row.
  m.op("GetJabaliLookFace", [t](const Value& coat, const Value& field, const Value& def) {
    Value v = t->look_face.get(coat)[field];
    if (v.is_nil()) v = t->look_face.get("Default")[field];
    return v.is_nil() ? def : v;
  });
  // The entry of the coat table under the key: a setting, the Default row or a coat.
  m.op("GetJabaliLookFaceMount", [t](const Value& key) { return t->look_face.get(key); });
  m.op("GetJabaliAttrData", [t](const Value& key) { return t->attr.get(key); });
  m.op("GetJabaliHurtShow", [t](const Value& key) { return t->hurt.get(key); });
  m.object_op("Unload", [t] {
    t->materials = Table();
    t->show = Table();
    t->look_face = Table();
    t->hurt = Table();
  });
}

}  // namespace hall
