// The multi-player fruit machine of the mini-game hall (NPC 28295): a wheel
// of 24 car cells around which a light runs, eight bet buttons, a betting
// countdown, a luck bonus, a boss that the players' wins damage, a
// big-or-small guess and a chat room.
//
// Every operation is published as FruitMachine_<name> and held by the module
// object FruitMachine under its short name. The tables are constants built at
// load; release changes nothing the host can observe. The object has no
// GetBossRankRewardData: the host finds no operation for the boss's ranking
// rewards.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "frame/record.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

// ------------------------------------------------------------ settings

// Settings answered by name (field_of): whole numbers and texts.
using fields::num;
using fields::txt;

// ------------------------------------------------------- machine record

constexpr std::int64_t kMachineId = 28295;

struct Machine {
  std::int64_t id;
  std::int64_t type;  // 1 gold coins, 2 the premium currency, 3 items
  std::int64_t rate;
  std::int64_t max_bet;
  std::string_view rate_ani;
  std::int64_t multi_player_machine;
};
constexpr Machine kMachines[] = {
    {kMachineId, 1, 10000, 20000000000, "AuctionMoneyIcon", kMachineId},
};

const Machine* find_machine(std::optional<std::int64_t> id) {
  if (id)
    for (const Machine& m : kMachines)
      if (m.id == *id) return &m;
  return nullptr;
}

// The machines that are multi-player machines.
constexpr std::int64_t kMultiPlayerFruit[] = {kMachineId};

// Wheel cells in wheel order (cell 0 follows cell 23): the picture and the
// control id of the bet button the cell pays (0 for a luck cell).
struct Cell {
  std::string_view icon;
  std::int64_t bet_index;
};
constexpr Cell kCells[] = {
    {"fruitpc_ferrarixpic", 2029},      // 0
    {"fruitpc_infinitipic", 2026},      // 1
    {"fruitpc_ferraripic", 2029},       // 2
    {"fruitpc_maybachpic", 2032},       // 3
    {"fruitpc_maybachxpic", 2032},      // 4
    {"fruitpc_cadillacpic", 2025},      // 5
    {"fruitpc_cadillacxpic", 2025},     // 6
    {"fruitpc_porschepic", 2027},       // 7
    {"fruitpc_maseratipic", 2028},      // 8
    {"fruitpc_maseratixpic", 2028},     // 9
    {"fruitpc_luck2pic", 0},            // 10
    {"fruitpc_cadillacpic", 2025},      // 11
    {"fruitpc_infinitixpic", 2026},     // 12
    {"fruitpc_infinitipic", 2026},      // 13
    {"fruitpc_ferraripic", 2029},       // 14
    {"fruitpc_rollsroycexpic", 2031},   // 15
    {"fruitpc_rollsroycepic", 2031},    // 16
    {"fruitpc_cadillacpic", 2025},      // 17
    {"fruitpc_porschexpic", 2027},      // 18
    {"fruitpc_porschepic", 2027},       // 19
    {"fruitpc_lamborghinipic", 2030},   // 20
    {"fruitpc_lamborghinixpic", 2030},  // 21
    {"fruitpc_luck2pic", 0},            // 22
    {"fruitpc_cadillacpic", 2025},      // 23
};

// The art of bet buttons 0 to 7; button b is control 2025 + b.
constexpr std::string_view kButtons[] = {
    "fruitpc_cadillacbtn", "fruitpc_infinitibtn",    "fruitpc_porschebtn",    "fruitpc_maseratibtn",
    "fruitpc_ferraribtn",  "fruitpc_lamborghinibtn", "fruitpc_rollsroycebtn", "fruitpc_maybachbtn",
};

// Skins of the window's other controls; an empty foreground is none.
struct Skin {
  std::string_view key;
  std::string_view anisection;
  std::string_view fg_image;
};
constexpr Skin kSkins[] = {
    {"subbg1", "Fruits_BG", ""},         {"btnAll", "Fruits_allBtn", "Fruits_TBall"},
    {"btnClear", "Fruits_emptyBtn", ""}, {"btnclose", "Fruits_closeBtn", ""},
    {"btngo", "Fruits_starBtn", ""},     {"btnhelp", "Fruits_wenhaoBtn", ""},
    {"bossbg", "Fruits_BossBG", ""},
};

// The entry of field `field` of machine id's record: a cell's picture or
// control id, a button's picture, a skin's Anisection or FgImage. Nil when
// the machine, the field or the entry is missing; the record's single values
// (Type, Rate, ...) have no entries. The record has no ItemID group (an item
// machine would list its cells' items there).
Value icon_entry(std::optional<std::int64_t> id, std::optional<std::string_view> field, const Value& entry) {
  if (!find_machine(id) || !field) return {};
  if (*field == "Icon") {
    const Cell* c = row_from_0(kCells, entry.whole());
    return c ? Value(c->icon) : Value();
  }
  if (*field == "IconBetIndex") {
    const Cell* c = row_from_0(kCells, entry.whole());
    return c ? Value(c->bet_index) : Value();
  }
  if (*field == "Btn") {
    const std::string_view* b = row_from_0(kButtons, entry.whole());
    return b ? Value(*b) : Value();
  }
  for (const Skin& s : kSkins) {
    if (s.key != *field) continue;
    auto part = entry.text();
    if (part == "Anisection") return s.anisection;
    if (part == "FgImage" && !s.fg_image.empty()) return s.fg_image;
    return {};
  }
  return {};
}

// ---------------------------------------------------- decorative effects

// Effects of the machines, by NPC id; 28295's list serves every machine that
// has none. Only rows 0 to Amount - 1 are shown (at most 7), and Amount is 0.
struct Effect {
  std::string_view name;
  std::int64_t x, y;  // position on the design screen
};
struct EffectList {
  std::int64_t id;
  std::int64_t amount;
  std::span<const Effect> rows;
};
constexpr Effect kEffects28295[] = {
    {"777_win", 667, 140},        // the flashing spin-to-win sign
    {"777_biankuang", 667, 375},  // marquee lights around the wheel
    {"777_gl", 420, 375},         // a glow, placed twice
    {"777_gl", 914, 375},
};
constexpr EffectList kEffectInfo[] = {
    {kMachineId, 0, kEffects28295},
};

const EffectList& effects_of(std::optional<std::int64_t> id) {
  if (id)
    for (const EffectList& l : kEffectInfo)
      if (l.id == *id) return l;
  return kEffectInfo[0];
}

Value effect_field(const Effect& e, std::optional<std::string_view> item) {
  if (item == "Effect") return e.name;
  if (item == "OffsetX") return e.x;
  if (item == "OffsetY") return e.y;
  return {};
}

// ------------------------------------------- light, wins and countdown

// Times in milliseconds unless said otherwise.
constexpr Field kMoveEffect[] = {
    num("MinMoveTime", 50),                // one cell at full speed
    num("MaxMoveTime", 300),               // one cell at the slowest
    num("MoveStep", 5),                    // cells of speeding up and of slowing down (at most 12)
    num("MoveCount", 3),                   // laps at full speed (at least 2)
    num("MoveEffAlpha", 250),              // fade base of the trail: the larger, the longer
    num("MoveEffAlphaColor", 0x01010101),  // ArgbColor step of the trail's transparency
    num("MoveEffStandTime", 1000),         // how long the moving light's effect stays
    num("PassEffectMoveTime", 10),         // one cell when the player skips the show
};

// Layout values of the win number are on the 1334 x 750 design screen.
constexpr Field kWinNumEff[] = {
    num("ShowTime", 300),
    num("LoopTime", 14),  // tenths of a second
    txt("Money", "AuctionMoneyIcon"),
    txt("EMoney", "AuctionEMoneyIcon"),
    num("StepX", 26),
    num("StartX", 600),
    num("StartY", 360),
    num("MultiStartX", 560),
    num("MultiStartY", 330),
};

constexpr Field kItemAward[] = {
    num("ShowTime", 1000),
    num("Hide", 10),  // fade-out speed
    num("Col", 5),
    txt("Money", "AuctionMoneyIcon"),
    txt("EMoney", "AuctionEMoneyIcon"),
    num("MoneyLimit", 9999900000000),  // the most gold coins a player can hold
};

constexpr Field kCountDownEffect[] = {
    txt("Name", "fruit_djs"),
    num("OffsetX", 667),
    num("OffsetY", 120),
    num("Second", 13),  // seconds of betting
};

// Urges a player who has not bet in the countdown's last five seconds.
constexpr Field kBetEffect[] = {
    txt("AddBet", "Ygobtn"),
};

// ------------------------------------------------------------ luck bonus

// Keyed by the number of cells the bonus draws (22: every cell but the two
// luck cells). Rows 0 and 1 hold only their video.
struct LuckVideo {
  std::int64_t draws;
  std::string_view video;
};
constexpr LuckVideo kLuckVideos[] = {
    {0, "video/fruits_normal.mp4"}, {1, "video/fruits_one.mp4"},   {3, "video/fruits_three.mp4"},
    {5, "video/fruits_five.mp4"},   {7, "video/fruits_seven.mp4"}, {22, "video/fruits_all.mp4"},
};

// Background, effect and attack on the boss, on this machine and on the
// multi-player one; train 1 when the bonus runs the train of lights.
struct LuckLook {
  std::int64_t draws;
  std::string_view ani, eff, attack;
  std::int64_t train;
  std::string_view multi_ani, multi_eff, multi_attack;
};
constexpr LuckLook kLuckLooks[] = {
    {3, "Fruits_WZSYJD", "paoche_win1", "Fruits_syjdgj", 0, "Lfruits_luckBG", "Fruits_syjd", "Fruits_syjdgj"},
    {5, "Fruits_WZWZDK", "paoche_win2", "Fruits_wzdkgj", 0, "Lfruits_luckBG", "Fruits_wzdk", "Fruits_wzdkgj"},
    {7, "Fruits_WZJXGZ", "paoche_win3", "Fruits_jxgzgj", 0, "Lfruits_luckBG", "Fruits_jxgz", "Fruits_jxgzgj"},
    {22, "Fruits_WZXHC", "paoche_win3", "Fruits_xhcgj", 1, "Lfruits_luckBG", "Fruits_xhc", "Fruits_xhcgj"},
};

// Music of the bonus's prize, the prize sound ("" for none) and the sound of
// the attack on the boss.
struct LuckSound {
  std::int64_t draws;
  std::string_view music, sound, attack_sound;
};
constexpr LuckSound kLuckSounds[] = {
    {3, "sound/fruit_machine_boss_sanyuanjidi_prize.mp3", "sound/slot_cars_zhongjiang.mp3",
     "sound/fruit_machine_boss_sanyuanjidi_atk.mp3"},
    {5, "sound/fruit_machine_boss_wuzidengke_prize.mp3", "sound/slot_cars_zhongjiang.mp3",
     "sound/fruit_machine_boss_wuzidengke_atk.mp3"},
    {7, "sound/fruit_machine_boss_jixinggaozhao_prize.mp3", "sound/slot_cars_zhongjiang.mp3",
     "sound/fruit_machine_boss_jixinggaozhao_atk.mp3"},
    {22, "sound/fruit_machine_boss_xiaohuoche_prize.mp3", "", "sound/fruit_machine_boss_xiaohuoche_atk.mp3"},
};

template <class Row>
const Row* find_draws(std::span<const Row> rows, std::optional<std::int64_t> draws) {
  if (draws)
    for (const Row& r : rows)
      if (r.draws == *draws) return &r;
  return nullptr;
}

// A field of a luck row: 0 for a missing Train, "" for any other missing field.
Value luck_field(std::optional<std::int64_t> draws, std::optional<std::string_view> field) {
  if (!field) return "";
  const LuckVideo* video = find_draws<LuckVideo>(kLuckVideos, draws);
  const LuckLook* look = find_draws<LuckLook>(kLuckLooks, draws);
  const LuckSound* sound = find_draws<LuckSound>(kLuckSounds, draws);
  if (*field == "Train") return look ? look->train : 0;
  if (*field == "Video") return video ? video->video : "";
  if (look) {
    if (*field == "Ani") return look->ani;
    if (*field == "Eff") return look->eff;
    if (*field == "Attack") return look->attack;
    if (*field == "MultiAni") return look->multi_ani;
    if (*field == "MultiEff") return look->multi_eff;
    if (*field == "MultiAttack") return look->multi_attack;
  }
  if (sound) {
    if (*field == "Music") return sound->music;
    if (*field == "Sound") return sound->sound;
    if (*field == "AttackSound") return sound->attack_sound;
  }
  return "";
}

// ------------------------------------------------------- music and sounds

struct IdText {
  std::int64_t id;
  std::string_view text;
};

std::string_view text_of(std::span<const IdText> rows, std::optional<std::int64_t> id) {
  if (id)
    for (const IdText& r : rows)
      if (r.id == *id) return r.text;
  return "";
}

constexpr IdText kMusicData[] = {
    {1, "sound/fruit_machine_bgm.mp3"},                // normal play
    {2, "sound/slot_cars_kaijiang.mp3"},               // while the wheel draws
    {3, "sound/fruit_machine_bgm.mp3"},                // the big-or-small guess
    {4, "sound/fruit_machine_bigger_or_smaller.mp3"},  // while the guess draws
};

// Event sounds; id 5 has none.
constexpr IdText kSoundData[] = {
    {1, "sound/fruit_machine_boss_win.mp3"},       // guess won
    {2, "sound/fruit_machine_boss_lose.mp3"},      // guess lost
    {3, "sound/fruit_machine_boss_hit.mp3"},       // boss hit
    {4, "sound/fruit_machine_boss_dead.mp3"},      // boss dies
    {6, "sound/fruit_machine_boss_atk.mp3"},       // attack of the guess
    {7, "sound/fruit_machine_boss_recovery.mp3"},  // boss recovers health
    {8, "sound/slot_cars_zhongjiang.mp3"},         // prize won
};

constexpr std::int64_t kTaiSaiShowTime = 1300;  // ms of the big-or-small guess

// ------------------------------------------------------------------ boss

// Bosses by the id the server sends: their look and reward.
struct Boss {
  std::int64_t id;
  std::int64_t look;
  std::int64_t reward;
};
constexpr Boss kBossIDData[] = {
    {1, 275, 0}, {2, 275, 0}, {3, 275, 0}, {4, 275, 0}, {5, 275, 0}, {6, 276, 0}, {7, 276, 0}, {8, 276, 0}, {9, 275, 0},
};

struct Position {
  std::int64_t x, y, z;
};

// A boss look: where the model stands and where its numbers show (layout
// values of the window); the rest is the same for every look.
struct BossLook {
  std::int64_t look;
  Position model;
  std::int64_t scale;
  Position number;
};
constexpr BossLook kBossLookData[] = {
    {275, {0, -40, 0}, 70, {0, 160, 0}},
    {276, {0, -20, 0}, 40, {0, 120, 0}},
};

// The host's number style of number kinds 0 health regained, 1 damage on a
// coin machine, 2 on a premium-currency machine, 3 on an item machine.
constexpr std::int64_t kNumType[] = {6, 4, 5, 5};

// The number colour is 0x00FFFFFF, alpha byte 0, in every style.
Table number_style(const Position& at, std::int64_t num_type) {
  return Table{{"NumX", at.x},       {"NumY", at.y},        {"NumZ", at.z},     {"NumColor", 0x00FFFFFF},
               {"NumMultiple", 1},   {"Delay", 300},        {"RandOffset", 30}, {"ShowWay", 0},
               {"JabaliHurt", 0},    {"NumType", num_type}};
}

// Look -> record with the named fields and number kinds 0 to 3 -> style.
Table boss_looks() {
  Table looks;
  for (const BossLook& b : kBossLookData) {
    Table t{
        {"x", b.model.x}, {"y", b.model.y}, {"z", b.model.z}, {"rotatez", 0}, {"scale", b.scale},
        {"stand", 100},   {"attack", 310},  {"die", 330},     {"lie", 331},
    };
    for (std::size_t kind = 0; kind < std::size(kNumType); ++kind)
      t.set(static_cast<std::int64_t>(kind), Value(number_style(b.number, kNumType[kind])));
    looks.set(b.look, Value(std::move(t)));
  }
  return looks;
}

// A field of a look by name, or a number kind's record by number; nil when
// missing.
Value look_member(const Table& looks, std::optional<std::int64_t> look, const Value& id) {
  if (!look || !(id.is_text() || id.whole())) return {};
  return looks.get(*look)[id];
}

constexpr Field kBossRewardData[] = {
    num("Show", 1),  // 0 would hide the final-prize bubble
    num("TipShowTime", 30000),
    num("TipHideTime", 30000),
};

constexpr Field kBossDmgTimes[] = {
    num("BossDmgMaxTipShowTime", 8000),  // the tip on the greatest damage
    num("BossDmgShowTime", 3000),        // the damage dealt
};

// ------------------------------------------------------------------ chat

constexpr Field kChatInfo[] = {
    num("ChatNum", 40),     // chat records held
    num("ChatWidth", 387),  // width of one displayed line
};

// Emoticons 1 to 8 stand for codes "&128&" to "&135&" in a chat text.
constexpr std::int64_t kChatIcons = 8;
constexpr std::int64_t kFirstChatIcon = 128;

// Quick phrases 0 to 10: "STR_FRUIT_QUICK_TALK_" + (index + 1).
constexpr std::int64_t kQuickTalkCount = 11;

// Situation phrases after a big losing bet and after a big win. The host
// draws a number from 1 to Count and says the string key
// "STR_FRUIT_BET_QUICK_TALK_<n>" or "STR_FRUIT_AWARD_QUICK_TALK_<n>".
constexpr Field kBetQuickTalk[] = {num("Money", 500000), num("Count", 1)};
constexpr Field kAwardQuickTalk[] = {num("Money", 500000), num("Count", 1)};

// The frame effect of a round from the player's number of bets and gold won;
// both bounds of a band inclusive. Missing or non-numeric values meet no band.
std::string_view frame_effect(std::optional<double> bets, std::optional<double> won) {
  if (bets && won) {
    if (*bets >= 5 && *won >= 20000) return "fruit_kuang1";
    if (*bets >= 2 && *won >= 10000) return "fruit_kuang2";
  }
  return "fruit_kuang0";
}

}  // namespace

void load_fruitmachine(ModuleBuilder& m) {
  auto looks = Table::share(boss_looks());
  m.prefix("FruitMachine_");
  m.object("FruitMachine");

  // ---- machine record, routing and effects
  m.op("GetIconData", [](std::optional<std::int64_t> id, std::optional<std::string_view> key, const Value& num) {
    Value v = icon_entry(id, key, num);
    return v.is_nil() ? Value("") : v;
  });
  m.op("GetIconResId", [](std::optional<std::int64_t> id, std::optional<std::string_view> type, const Value& key) {
    return icon_entry(id, type, key);
  });
  m.op("GetMachineType", [](std::optional<std::int64_t> id) -> std::int64_t {
    const Machine* r = find_machine(id);
    return r ? r->type : 0;
  });
  m.op("GetMachineRate", [](std::optional<std::int64_t> id) -> std::int64_t {
    const Machine* r = find_machine(id);
    return r ? r->rate : 0;
  });
  m.op("GetMachineRateAni", [](std::optional<std::int64_t> id) -> std::string_view {
    const Machine* r = find_machine(id);
    return r ? r->rate_ani : "";
  });
  m.op("GetMachineGift", [](std::optional<std::int64_t>) { return 0; });  // no record has a gift
  m.op("GetMachineMaxBet", [](std::optional<std::int64_t> id) -> std::int64_t {
    const Machine* r = find_machine(id);
    return r ? r->max_bet : 0;
  });
  m.op("GetGoMultiMachineId", [](std::optional<std::int64_t> cur) -> std::int64_t {
    const Machine* r = find_machine(cur);
    return r ? r->multi_player_machine : 0;
  });
  m.op("GetMultiDlgId", [](std::optional<std::int64_t> npc) {
    if (npc)
      for (std::int64_t id : kMultiPlayerFruit)
        if (id == *npc) return true;
    return false;
  });
  m.op("GetMultiFruitEffect", [] { return "Yliaotian"; });
  m.op("GetMachineOnlyID", [] { return kMachineId; });
  m.op("GetEffectAmount", [](std::optional<std::int64_t> id) { return effects_of(id).amount; });
  m.op("GetEffectInfo",
       [](std::optional<std::int64_t> id, std::optional<std::int64_t> index, std::optional<std::string_view> item) {
         const Effect* e = row_from_0(effects_of(id).rows, index);
         return e ? effect_field(*e, item) : Value();
       });

  // ---- settings by name
  m.op("GetMoveEffect", [](std::optional<std::string_view> key) { return field_of(kMoveEffect, key, 0); });
  m.op("GetWinNumEff", [](std::optional<std::string_view> key) { return field_of(kWinNumEff, key, 0); });
  m.op("GetItemAward", [](std::optional<std::string_view> key) { return field_of(kItemAward, key, 0); });
  m.op("GetCountDownEffect", [](std::optional<std::string_view> key) { return field_of(kCountDownEffect, key, 0); });
  m.op("GetBetEffect", [](std::optional<std::string_view> key) { return field_of(kBetEffect, key, ""); });

  // ---- luck bonus, music and sounds
  m.op("GetLuckGameData", [](std::optional<std::int64_t> draws, std::optional<std::string_view> field) {
    return luck_field(draws, field);
  });
  m.op("GetMusic", [](std::optional<std::int64_t> id) { return text_of(kMusicData, id); });
  m.op("GetSound", [](std::optional<std::int64_t> id) { return text_of(kSoundData, id); });
  m.op("GetTaiSaiShowTime", [] { return kTaiSaiShowTime; });

  // ---- boss
  m.op("GetBossLook", [](std::optional<std::int64_t> id, std::optional<std::string_view> key) -> std::int64_t {
    if (id)
      for (const Boss& b : kBossIDData) {
        if (b.id != *id) continue;
        if (key == "Look") return b.look;
        if (key == "Reward") return b.reward;
      }
    return 0;
  });
  m.op("GetBossData", [looks](std::optional<std::int64_t> look, const Value& id) {
    Value v = look_member(*looks, look, id);
    return v.is_nil() ? Value(0) : v;
  });
  m.op("GetBossDataNumber", [looks](std::optional<std::int64_t> look, std::optional<std::int64_t> kind,
                                    std::optional<std::string_view> field) {
    if (!kind || !field) return Value(0);
    Value v = look_member(*looks, look, *kind)[*field];
    return v.is_nil() ? Value(0) : v;
  });
  m.op("GetBossRewardData", [](std::optional<std::string_view> key) { return field_of(kBossRewardData, key, 0); });
  m.op("GetBossDmgMaxShowTime", [](std::optional<std::string_view> key) { return field_of(kBossDmgTimes, key, 0); });

  // ---- chat room and frame effect
  m.op("GetChatInfo",
       [](std::optional<std::string_view> type, const Value& fallback) { return field_of(kChatInfo, type, fallback); });
  m.op("GetIconId", [](std::optional<std::int64_t> index) -> Value {
    if (!index || *index < 1 || *index > kChatIcons) return {};
    return "&" + std::to_string(kFirstChatIcon + *index - 1) + "&";
  });
  m.op("GetQuickTalk", [](const Value& index) -> Value {
    if (index.text() == "Count") return kQuickTalkCount;
    auto i = index.whole();
    if (!i || *i < 0 || *i >= kQuickTalkCount) return "";
    return "STR_FRUIT_QUICK_TALK_" + std::to_string(*i + 1);
  });
  m.op("GetBetQuickTalk", [](std::optional<std::string_view> key) { return field_of(kBetQuickTalk, key, 0); });
  m.op("GetAwardQuickTalk", [](std::optional<std::string_view> key) { return field_of(kAwardQuickTalk, key, 0); });
  m.op("GetMoveEff",
       [](std::optional<double> times, std::optional<double> money) { return frame_effect(times, money); });

  // Release keeps every table and name: the host may go on calling.
  m.op("Unload", [] {});
  m.release("FruitMachine_Unload");
}

}  // namespace hall
