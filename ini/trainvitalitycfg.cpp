// Vitality training: the character trains four vital gates (0 Azure Dragon,
// 1 Vermilion Bird, 2 White Tiger, 3 Black Tortoise), each with a training
// score and a breakthrough; the panel's frame effect follows the training
// experience. The module gives the panel's effects and positions, the score
// and experience steps, the gate art before and after the breakthrough and
// the opening conditions of the training by server type.
//
// Published under "TrainVitalityCfg_"; the object "TrainVitalityCfg" holds
// every operation, the release and the gate art table as the data field
// `TVIconBg`. Every getter answers its `default` (the gate art getter "")
// for a key without an entry. The release drops every table but the effect
// positions and the panel offsets; the dropped ones then answer defaults.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::string_view;

// The server type a joystick server is keyed by. It is no ServerCfg flag:
// the host passes 32 alone for a server of the joystick control kind.
constexpr int64_t kJoystickServer = 32;

constexpr int64_t kGates = 4;

// Gate click effects under keys 1 to 4 (gates 0 to 3 shifted by one).
constexpr string_view kClickEffects[kGates] = {"rf_qldianji", "rf_zqdianji", "rf_bhdianji", "rf_xwdianji"};
constexpr string_view kBaseEffect = "newrefbreathbg";

struct Pos {
  int64_t x, y;
};
constexpr Pos kBackgroundPos{480, 350};
constexpr Pos kBoxPos{500, 400};
constexpr Pos kGatePos[kGates] = {{830, 300}, {460, 585}, {140, 300}, {460, 100}};

// Scores at which a gate's effect changes; gate effect tier t belongs to
// score step t - 1.
constexpr int64_t kScoreSteps[] = {200, 300, 360};
constexpr string_view kGateEffects[kGates][3] = {
    {"shenshou1_2", "shenshou2_2", "shenshou3_2"},
    {"shenshou1_3", "shenshou2_3", "shenshou3_3"},
    {"shenshou1_4", "shenshou2_4", "shenshou3_4"},
    {"shenshou1_1", "shenshou2_1", "shenshou3_1"},
};

// Training experience at which the frame effect changes, and its effects.
constexpr int64_t kExpSteps[] = {100, 200, 300};
constexpr string_view kBoxEffects[] = {"rf_fuwen", "rf_fuwen", "rf_fuwen"};
static_assert(std::size(kBoxEffects) == std::size(kExpSteps));

// Gate art by gate: not yet broken through (state 0), broken through (1).
constexpr string_view kGateArt[kGates][2] = {
    {"newrefbreath_HqinglongPic", "newrefbreath_qinglongPic"},
    {"newrefbreath_HzhuquePic", "newrefbreath_zhuquePic"},
    {"newrefbreath_HbaihuPic", "newrefbreath_baihuPic"},
    {"newrefbreath_HxuanwuPic", "newrefbreath_xuanwuPic"},
};

// Opening conditions by server type key: five slots of three numbers that
// the host reads by position 1 to 3. A new server type gets a row here.
using Slot = int64_t[3];
struct OpenRow {
  int64_t server_type;
  Slot slots[5];
};
constexpr OpenRow kOpenLimits[] = {
    {0, {{1, 110, 0}, {1, 110, 300}, {1, 110, 300}, {2, 110, 300}, {2, 110, 300}}},   // normal
    {8, {{1, 110, 0}, {1, 110, 300}, {1, 110, 300}, {2, 110, 300}, {2, 110, 300}}},   // new
    {16, {{2, 100, 0}, {2, 120, 300}, {2, 120, 300}, {2, 120, 300}, {2, 120, 300}}},  // passion
    {kJoystickServer, {{0, 100, 0}, {0, 100, 300}, {0, 100, 300}, {0, 100, 300}, {0, 100, 300}}},
};

Table position(Pos p) { return Table{{"x", p.x}, {"y", p.y}}; }

// The tables as the getters read them; the release empties the dropped ones.
struct Tables {
  Table click;       // DefaultIcon
  Table positions;   // EffectPos
  Table score;       // TVScoreGrade
  Table effects;     // TVEffect
  Table exp;         // TVLevelGrade
  Table box;         // TVBoxEffect
  Table contrast;    // TVContrastEffect
  Table dlg;         // DlgInfo
  TablePtr art;      // TVIconBg
  Table open;        // OpenLimit
};

Tables build() {
  Tables t;
  for (int64_t g = 0; g < kGates; ++g) t.click.set(g + 1, kClickEffects[g]);
  t.click.set("bgeffect", kBaseEffect);

  t.positions.set("background", position(kBackgroundPos));
  t.positions.set("box", position(kBoxPos));
  for (int64_t g = 0; g < kGates; ++g) t.positions.set(g, position(kGatePos[g]));

  t.score = list_from_0(kScoreSteps, "num");
  for (int64_t g = 0; g < kGates; ++g) {
    Table tiers;
    for (const string_view e : kGateEffects[g]) tiers.push(e);
    t.effects.set(g, std::move(tiers));
  }
  t.exp = list_from_0(kExpSteps, "num");
  for (int64_t i = 0; i < int64_t(std::size(kBoxEffects)); ++i) t.box.set(i, kBoxEffects[i]);

  t.contrast = Table{{"activateeffect", "rf_jihuo"},  // activation
                     {"contrasteffect", "rf_gaofen"},  // high score
                     {"x", 210},
                     {"y", 150},
                     {"Spacex", 450}};
  // The activate button's offset; it becomes the renew button once
  // protection is on.
  t.dlg = Table{{"ActiveBtnX", 120}, {"ActiveBtnY", 70}};

  Table art;
  for (int64_t state = 0; state < 2; ++state) {
    Table by_gate;
    for (int64_t g = 0; g < kGates; ++g) by_gate.set(g, kGateArt[g][state]);
    art.set(state, std::move(by_gate));
  }
  t.art = Table::share(std::move(art));

  for (const OpenRow& r : kOpenLimits) {
    Table slots;
    for (int64_t s = 0; s < 5; ++s) {
      Table numbers;
      for (const int64_t n : r.slots[s]) numbers.push(n);
      slots.set(s, std::move(numbers));
    }
    t.open.set(r.server_type, std::move(slots));
  }
  return t;
}

Value or_default(const Value& v, const Value& def) { return v.is_nil() ? def : v; }

}  // namespace

void load_trainvitalitycfg(ModuleBuilder& m) {
  auto t = std::make_shared<Tables>(build());
  m.prefix("TrainVitalityCfg_");
  m.object("TrainVitalityCfg");
  m.field("TVIconBg", t->art);

  m.op("GetDefaultIcon", [t](const Value& key, const Value& def) { return or_default(t->click.get(key), def); });
  m.op("GetEffectPos", [t](const Value& key, const Value& axis, const Value& def) {
    return or_default(t->positions.get(key)[axis], def);
  });
  m.op("GetTVScoreGrade", [t](const Value& key, const Value& def) { return or_default(t->score.get(key), def); });
  m.op("GetTVEffect", [t](const Value& gate, const Value& tier, const Value& def) {
    return or_default(t->effects.get(gate)[tier], def);
  });
  m.op("GetTVLevelGrade", [t](const Value& key, const Value& def) { return or_default(t->exp.get(key), def); });
  m.op("GetTVBoxEffect", [t](const Value& step, const Value& def) { return or_default(t->box.get(step), def); });
  m.op("GetTVContrastEffect",
       [t](const Value& key, const Value& def) { return or_default(t->contrast.get(key), def); });
  m.op("GetDlgInfo", [t](const Value& key, const Value& def) { return or_default(t->dlg.get(key), def); });
  m.op("GetTVIconBg", [t](const Value& state, const Value& gate) {
    return or_default(t->art->get(state)[gate], "");
  });
  // Server type key, slot, position; `default` at the first absent step.
  m.op("GetOpenLimit", [t](const Value& server_type, const Value& slot, const Value& pos, const Value& def) {
    return or_default(t->open.get(server_type)[slot][pos], def);
  });
  // The effect positions and the panel offsets stay. The object's
  // `TVIconBg` field is the host's frozen copy and stays with the object.
  m.op("Unload", [t] {
    t->click = Table();
    t->score = Table();
    t->effects = Table();
    t->exp = Table();
    t->box = Table();
    t->contrast = Table();
    t->art = Table::share(Table());
    t->open = Table();
  });
  m.release("TrainVitalityCfg_Unload");
}

}  // namespace hall
