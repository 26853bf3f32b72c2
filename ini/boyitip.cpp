// The wagering level module (BoYiTip): the experience of each level, the
// amount limits and slot machine types a level allows in the four wagering
// games, the games and features a level opens, the level-up show and the
// level badge; beside them the poker rank ladder, its tier pictures, the
// blind classes and the tier gift packs.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/host.hpp"
#include "frame/rows.hpp"
#include "frame/stakes.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// ---------------------------------------------------------------------------
// Experience to the next level (BoYiTotalLevExp)

constexpr int64_t kMaxLev = 249;
constexpr int64_t kDefaultExp = 954300000;  // above Max and for a level without a row
constexpr int64_t kMoneyScale = 1;
constexpr int64_t kEMoneyScale = 56000;

constexpr int64_t kFirstExp[] = {
    210000,   720000,   1480000,  2490000,  3720000,  5170000,  6820000,  8680000,  10730000,
    12970000, 15390000, 18000000, 20790000, 23760000, 26900000, 30210000, 33700000, 37350000,
    41170000, 51380000, 61650000, 71930000, 82200000, 92480000, 102750000,
};  // levels 1 to 25

// Levels after the given ones: the previous level's value times 1.01,
// rounded to the nearest multiple of 100000, halves upward. In hundredths:
// value * 101, rounded to a multiple of 100000 * 100.
constexpr std::array<int64_t, kMaxLev + 1> make_exp_table() {
  std::array<int64_t, kMaxLev + 1> t{};  // index = level; [0] unused
  constexpr int64_t kUnit = 100000 * 100;
  for (std::size_t l = 1; l <= std::size(kFirstExp); ++l) t[l] = kFirstExp[l - 1];
  for (std::size_t l = std::size(kFirstExp) + 1; l <= kMaxLev; ++l)
    t[l] = (t[l - 1] * 101 + kUnit / 2) / kUnit * 100000;
  return t;
}
constexpr auto kExp = make_exp_table();
static_assert(kExp[kMaxLev] == kDefaultExp, "the fallback is level 249's experience");

// A level's experience, or a scale for its key. "EMoneyScake" is the key the
// host asks with; the field's own spelling answers the same. Any other text,
// like any level without a row, answers the fallback.
Value total_lev_exp(const Value& level) {
  if (auto key = level.text()) {
    if (*key == "MoneyScale") return kMoneyScale;
    if (*key == "EMoneyScake" || *key == "EMoneyScale") return kEMoneyScale;
    return kDefaultExp;
  }
  auto l = level.whole();
  if (!l || *l < 1 || *l > kMaxLev) return kDefaultExp;
  return kExp[static_cast<std::size_t>(*l)];
}

// ---------------------------------------------------------------------------
// Game conditions (BoYiGameCondition): games 1 slot machine, 2 fruit
// machine, 3 Texas hold'em, 4 Omaha; limits by MoneyType 0 gold, 1 premium.

constexpr int64_t kMoreThanLev = 90;
constexpr int64_t kTradeCondition = 0;
constexpr int64_t kTotalLevAmount = 249;

struct GameEntry {
  int64_t level, game, gold_limit, premium_limit;
  optional<int64_t> probability_m, probability_e;
};
constexpr GameEntry kConditions[] = {
    {1, 1, 100000000, 100000000, 3, 3},
    {1, 2, 100000000, 100000000, {}, {}},
    {1, 3, 5000000000, 5000000000, {}, {}},
    {1, 4, 50000000, 50000000, {}, {}},
    {2, 1, 100000000, 100000000, {}, {}},
    {2, 2, 100000000, 100000000, {}, {}},
    {2, 3, 5000000000, 5000000000, {}, {}},
    {2, 4, 50000000, 50000000, {}, {}},
    {3, 1, 100000000, 100000000, {}, {}},
    {3, 2, 100000000, 100000000, {}, {}},
    {3, 3, 5000000000, 5000000000, {}, {}},
    {3, 4, 50000000, 50000000, {}, {}},
    {4, 1, 100000000, 100000000, {}, {}},
    {4, 2, 100000000, 100000000, {}, {}},
    {4, 3, 5000000000, 5000000000, {}, {}},
    {4, 4, 50000000, 50000000, {}, {}},
};

// Levels 5 to 249 in runs of equal rows: the limits step up where the
// wagering level's nine unlock tiers do (20, 30, 50, 75, 110, 145, 210), the
// same for gold and the premium currency. These rows carry no machine types,
// so they play level 1's.
struct ConditionRun {
  int64_t first, last;
  int64_t limit[4];  // games 1 slot machine, 2 fruit machine, 3 Texas hold'em, 4 Omaha
};
constexpr ConditionRun kConditionRuns[] = {
    {5, 19, {100000000, 100000000, 5000000000, 50000000}},
    {20, 29, {200000000, 200000000, 10000000000, 100000000}},
    {30, 49, {500000000, 500000000, 25000000000, 250000000}},
    {50, 74, {1000000000, 1000000000, 50000000000, 500000000}},
    {75, 109, {2000000000, 2000000000, 100000000000, 1000000000}},
    {110, 144, {5000000000, 5000000000, 250000000000, 2500000000}},
    {145, 209, {10000000000, 10000000000, 500000000000, 5000000000}},
    {210, 249, {20000000000, 20000000000, 1000000000000, 10000000000}},
};
static_assert(kConditionRuns[std::size(kConditionRuns) - 1].last == kTotalLevAmount, "every level has a row");
constexpr int64_t kFallbackConditionLev = 3;  // a level without a row reads row 3

bool has_condition_row(optional<int64_t> level) { return level && *level >= 1 && *level <= kTotalLevAmount; }

// The level's entry for the game; nothing for a game without one.
optional<GameEntry> find_game(int64_t level, optional<int64_t> game) {
  if (!game) return {};
  for (const GameEntry& e : kConditions)
    if (e.level == level && e.game == *game) return e;
  for (const ConditionRun& r : kConditionRuns)
    if (r.first <= level && level <= r.last) {
      const int64_t* limit = row_from_1(r.limit, game);
      if (!limit) return {};
      return GameEntry{level, *game, *limit, *limit, {}, {}};
    }
  return {};
}

Value game_condition(optional<int64_t> level, optional<int64_t> game, optional<int64_t> money) {
  auto e = find_game(has_condition_row(level) ? *level : kFallbackConditionLev, game);
  if (!e || !money) return {};
  if (*money == 0) return e->gold_limit;
  if (*money == 1) return e->premium_limit;
  return {};
}

// The entry's machine type for the money type, else level 1's of the game.
Value game_probability_type(optional<int64_t> level, optional<int64_t> game, optional<int64_t> money) {
  auto first = find_game(1, game);
  if (!first) return {};
  if (has_condition_row(level) && money && (*money == 0 || *money == 1)) {
    auto e = find_game(*level, game);
    if (*money == 0) return e && e->probability_m ? e->probability_m : first->probability_m;
    return e && e->probability_e ? e->probability_e : first->probability_e;
  }
  return first->probability_m;
}

// ---------------------------------------------------------------------------
// Game names (BoYiGameType), by game 1 to 4 and MoneyType.

struct GameName {
  string_view gold, premium;
};
constexpr GameName kGameNames[] = {
    {"STR_BOYI_TYPE_LHJ_MONEY", "STR_BOYI_TYPE_LHJ_EMONEY"},
    {"STR_BOYI_TYPE_SGJ_MONEY", "STR_BOYI_TYPE_SGJ_EMONEY"},
    {"STR_BOYI_TYPE_DZ_MONEY", "STR_BOYI_TYPE_DZ_EMONEY"},
    {"STR_BOYI_TYPE_AOMAHA_MONEY", "STR_BOYI_TYPE_AOMAHA_EMONEY"},
};

optional<string_view> game_type(optional<int64_t> game, optional<int64_t> money) {
  const GameName* n = row_from_1(kGameNames, game);
  if (!n || !money) return {};
  if (*money == 0) return n->gold;
  if (*money == 1) return n->premium;
  return {};
}

// ---------------------------------------------------------------------------
// Level-up show (BoYiTotalLevelUp), with the (empty) reward rows by level.

constexpr int64_t kLevelUpRewardLevels[] = {2, 4, 6, 8, 10, 13, 15, 17, 19};

Table level_up_show() {
  Table t{
      {"HeroSmallLevelUpEffect", "boyi_levup"},
      {"HeroBigLevelUpEffect", "boyi_levup"},
      {"Multiple", 3},
      {"FlashTime", 2500},
      {"ShowLevTime", 300},
      {"CongratulateEffect", ""},
  };
  for (int64_t level : kLevelUpRewardLevels) t.set(level, Table());
  return t;
}

// ---------------------------------------------------------------------------
// Games opened by the level (TotalLevPower), indexes 0 to 4.

struct Power {
  string_view img_ani, name;
  int64_t unlock_lev;
};
constexpr Power kPowers[] = {
    {"vlmmain_fruitbtn", "STR_LEVUP_POWER_NAME_1", 8},
    {"vlmmain_slotbtn", "STR_LEVUP_POWER_NAME_2", 8},
    {"toubao_rkbtn", "STR_LEVUP_POWER_NAME_3", 8},
    {"vlmmain_drwfbtn", "STR_LEVUP_POWER_NAME_4", 8},
    {"vlmmain_omahabtn", "STR_LEVUP_POWER_NAME_5", 55},
};
constexpr int64_t kPowerCount = std::size(kPowers);

Value power_info(const Value& index, optional<string_view> key) {
  if (index.text() == "Count") return kPowerCount;
  auto i = index.whole();
  if (!i || *i < 0 || *i >= kPowerCount || !key) return {};
  const Power& p = kPowers[*i];
  if (*key == "ImgAni") return p.img_ani;
  if (*key == "Name") return p.name;
  if (*key == "UnlockLev") return p.unlock_lev;
  return {};
}

// Both scans keep the last match.
int64_t cur_lev_unlocked_power(optional<int64_t> level) {
  int64_t found = -1;
  for (int64_t i = 0; i < kPowerCount; ++i)
    if (level && kPowers[i].unlock_lev == *level) found = i;
  return found;
}

int64_t unlocked_power(optional<int64_t> before, optional<int64_t> after) {
  int64_t found = -1;
  if (!before || !after) return found;
  for (int64_t i = 0; i < kPowerCount; ++i)
    if (*before <= kPowers[i].unlock_lev && kPowers[i].unlock_lev < *after) found = i;
  return found;
}

// ---------------------------------------------------------------------------
// Unlock tiers (TotalLevelUpUnlockedLevel): rows for the types 0 to 5 of
// the 10 unlock types; thresholds 1 to LevelCount in ascending order.

constexpr int64_t kUnlockTypeCount = 10;

struct UnlockRow {
  int64_t level_count;
  int64_t thresholds[9];
};
constexpr UnlockRow kUnlocks[] = {
    {9, {2, 20, 30, 50, 75, 110, 145, 210, 275}},
    {1, {2}},
    {1, {3}},
    {1, {10}},
    {1, {4}},
    {1, {10}},
};  // types 6 to 9 have no rows

const UnlockRow* find_unlock(optional<int64_t> type) {
  if (!type || *type < 0 || *type >= static_cast<int64_t>(std::size(kUnlocks))) return nullptr;
  return &kUnlocks[*type];
}

// The tier whose threshold is the greatest not above the level; 0 below the
// first threshold.
int64_t unlocked_level(optional<int64_t> type, optional<int64_t> level) {
  const UnlockRow* row = find_unlock(type);
  if (!row || !level) return 0;
  int64_t tier = 0;
  for (int64_t i = 0; i < row->level_count && row->thresholds[i] <= *level; ++i) tier = i + 1;
  return tier;
}

// "STR_TOTAL_LEV_UNLOCKED_TYPE_<type>_<tier>" for the tiers 1 to LevelCount.
std::string unlocked_text(optional<int64_t> type, optional<int64_t> tier) {
  const UnlockRow* row = find_unlock(type);
  if (!row || !tier || *tier < 1 || *tier > row->level_count) return "";
  return "STR_TOTAL_LEV_UNLOCKED_TYPE_" + std::to_string(*type) + "_" + std::to_string(*tier);
}

// The text of the tier before the last.
std::string unlocked_top_text(optional<int64_t> type) {
  const UnlockRow* row = find_unlock(type);
  if (!row) return "";
  return unlocked_text(type, row->level_count - 1);
}

// ---------------------------------------------------------------------------
// Treasure-bowl speed shown at level-up (BoYiTotalLevUpJuBaoPenSpeed).

struct BowlSpeed {
  int64_t from_level, speed;
};
constexpr BowlSpeed kBowlSpeeds[] = {{1, 10}, {10, 50}, {20, 60}, {100, 100}, {150, 200}};

int64_t ju_bao_pen_speed(optional<int64_t> level) {
  int64_t speed = 0;
  for (const BowlSpeed& s : kBowlSpeeds)
    if (level && s.from_level <= *level) speed = s.speed;
  return speed;
}

// ---------------------------------------------------------------------------
// Level badge of the personal info panel (boyiLevelUICfg).

struct Badge {
  optional<std::string> comp_name;
  int64_t star_count;
  optional<std::string> bg_ani;
};

// Rows 1 to 100 by the rule of the first rows: nine levels to a badge
// ("com_grxxtubiao<n>"), every three of them sharing a background
// ("boyidengji_t<n>lv<1..3>pic") with the stars running 1, 2, 3. The bands
// 101 and 151 take the next two badges; their levels are shown in digits, so
// they show no stars. The art has the first two badges and the backgrounds
// up to "boyidengji_t2lv2pic" only: a row past them names no badge or no
// background (no value, the host's own).
constexpr int64_t kBadgeRows = 100;
constexpr int64_t kNamedBadges = 2;
constexpr int64_t kNamedBackgroundsOfLastBadge = 2;

Badge make_badge(int64_t badge, int64_t background, int64_t stars) {
  Badge b{{}, stars, {}};
  if (badge <= kNamedBadges) b.comp_name = "ui://ui_gerenxinxi/com_grxxtubiao" + std::to_string(badge);
  if (badge < kNamedBadges || (badge == kNamedBadges && background <= kNamedBackgroundsOfLastBadge))
    b.bg_ani = "boyidengji_t" + std::to_string(badge) + "lv" + std::to_string(background) + "pic";
  return b;
}

// The badge row: 1 to 100, 101 or 151; null for any other.
const Badge* find_badge(int64_t row) {
  // Built once and never destroyed, so a call at exit still finds them.
  const std::vector<Badge>& rows = kept_for_process([] {
    std::vector<Badge> v;  // [0] level 1 ... [99] level 100, [100] band 101, [101] band 151
    for (int64_t l = 1; l <= kBadgeRows; ++l)
      v.push_back(make_badge((l - 1) / 9 + 1, (l - 1) % 9 / 3 + 1, (l - 1) % 3 + 1));
    const int64_t next = (kBadgeRows - 1) / 9 + 2;
    v.push_back(make_badge(next, 1, 0));
    v.push_back(make_badge(next + 1, 1, 0));
    return v;
  });
  if (row >= 1 && row <= kBadgeRows) return &rows[static_cast<std::size_t>(row - 1)];
  if (row == 101) return &rows[kBadgeRows];
  if (row == 151) return &rows[kBadgeRows + 1];
  return nullptr;
}

// Levels 101 to 150 read row 101 and show as the level minus 100; levels
// from 151 read row 151 and show as the level minus 150.
Value level_ui_cfg(optional<int64_t> level, optional<string_view> key) {
  if (!level || !key) return {};
  int64_t row = *level, shown = *level;
  if (*level >= 151) {
    row = 151;
    shown = *level - 150;
  } else if (*level >= 101) {
    row = 101;
    shown = *level - 100;
  }
  if (*key == "level") return shown;
  const Badge* b = find_badge(row);
  if (!b) return {};
  if (*key == "compName") return b->comp_name;
  if (*key == "starCount") return b->star_count;
  if (*key == "bgAni") return b->bg_ani;
  return {};
}

// ---------------------------------------------------------------------------
// Display constants.

constexpr int64_t kTypeNameLineHeight = 5;
constexpr int64_t kTypeNameOffsetY = -13;
constexpr int64_t kSepX = 20;
constexpr int64_t kOffsetX = 10;
constexpr int64_t kMinLevel = 2;
constexpr int64_t kShowEmoneyLevel = 0;
constexpr int64_t kTextLock = 1;
constexpr int64_t kTalkLock = 1;

optional<int64_t> world_talk_condition_lev(optional<string_view> key) {
  if (key == "TextLock") return kTextLock;
  if (key == "TalkLock") return kTalkLock;
  return {};
}

// ---------------------------------------------------------------------------
// Poker rank ladder (DzLevCfg): cumulative experience, tier, small level,
// award template and the tier-up task.

constexpr int64_t kLadderTop = 31;

struct LadderRow {
  int64_t level, exp, big_lev, small_lev;
  optional<int64_t> award_id;
  string_view task;  // "": none
  optional<int64_t> task_num, task_blinds_type;
};
// Tiers 1 and 2 hold three levels each, tiers 3 to 7 four and tier 8 five.
// Each tier from 3 up opens with a tier-up task played at tables one blind
// class higher than the last; each level pays the next award template.
constexpr LadderRow kLadder[] = {
    {1, 30, 1, 1, {}, "", {}, {}},
    {2, 165, 1, 2, 2001, "", {}, {}},
    {3, 465, 1, 3, 2002, "", {}, {}},
    {4, 1055, 2, 1, 2003, "", {}, {}},
    {5, 2285, 2, 2, 2004, "", {}, {}},
    {6, 112285, 2, 3, 2005, "", {}, {}},
    {7, 452285, 3, 1, 2006, "STR_LEVELUP_TASK1", 1, 2},
    {8, 792285, 3, 2, 2007, "", {}, {}},
    {9, 1132285, 3, 3, 2008, "", {}, {}},
    {10, 1472285, 3, 4, 2009, "", {}, {}},
    {11, 2472285, 4, 1, 2010, "STR_LEVELUP_TASK2", 1, 3},
    {12, 3472285, 4, 2, 2011, "", {}, {}},
    {13, 4472285, 4, 3, 2012, "", {}, {}},
    {14, 5472285, 4, 4, 2013, "", {}, {}},
    {15, 8472285, 5, 1, 2014, "STR_LEVELUP_TASK3", 1, 4},
    {16, 11472285, 5, 2, 2015, "", {}, {}},
    {17, 14472285, 5, 3, 2016, "", {}, {}},
    {18, 17472285, 5, 4, 2017, "", {}, {}},
    {19, 27472285, 6, 1, 2018, "STR_LEVELUP_TASK4", 1, 5},
    {20, 37472285, 6, 2, 2019, "", {}, {}},
    {21, 47472285, 6, 3, 2020, "", {}, {}},
    {22, 57472285, 6, 4, 2021, "", {}, {}},
    {23, 87472285, 7, 1, 2022, "STR_LEVELUP_TASK5", 1, 6},
    {24, 117472285, 7, 2, 2023, "", {}, {}},
    {25, 147472285, 7, 3, 2024, "", {}, {}},
    {26, 177472285, 7, 4, 2025, "", {}, {}},
    {27, 277472285, 8, 1, 2026, "STR_LEVELUP_TASK6", 1, 7},
    {28, 377472285, 8, 2, 2027, "", {}, {}},
    {29, 477472285, 8, 3, 2028, "", {}, {}},
    {30, 577472285, 8, 4, 2029, "", {}, {}},
    {31, 677472285, 8, 5, 2030, "", {}, {}},
};

static_assert(std::size(kLadder) == kLadderTop, "one row per level");

const LadderRow* find_ladder(int64_t level) {
  for (const LadderRow& r : kLadder)
    if (r.level == level) return &r;
  return nullptr;
}

Value dz_lev_cfg(optional<int64_t> level, optional<string_view> field) {
  const LadderRow* r = level ? find_ladder(*level) : nullptr;
  if (!r || !field) return {};
  if (*field == "Exp") return r->exp;
  if (*field == "BigLev") return r->big_lev;
  if (*field == "SmallLev") return r->small_lev;
  if (*field == "AwardId") return r->award_id;
  if (*field == "Task") return r->task.empty() ? Value() : Value(r->task);
  if (*field == "TaskNum") return r->task_num;
  if (*field == "TaskBlindsType") return r->task_blinds_type;
  return {};
}

// The stored Exp is already cumulative; the level is clamped to 1 to 31.
int64_t lev_total_max_exp(optional<int64_t> level) {
  if (!level) return 0;
  const LadderRow* r = find_ladder(std::clamp<int64_t>(*level, 1, kLadderTop));
  return r ? r->exp : 0;
}

// Tier pictures and names, tiers 1 to 8: the prefix and the tier number.
constexpr int64_t kTierCount = 8;

optional<std::string> tier_text(string_view prefix, optional<int64_t> tier) {
  if (!tier || *tier < 1 || *tier > kTierCount) return {};
  return std::string(prefix) + std::to_string(*tier);
}

Value texas_big_lev_info(optional<int64_t> tier, optional<string_view> key) {
  if (key == "effect") return "abcd";
  if (key == "icon") return tier_text("ryjf_dwhz", tier);
  return "";
}

// Small levels 1 to 5.
constexpr string_view kSmallLevNumerals[] = {"I", "II", "III", "IV", "V"};

optional<string_view> small_lev_sta(optional<int64_t> small) {
  return at_from_1(kSmallLevNumerals, small);
}

optional<std::string> lev_up_img(optional<int64_t> small) {
  if (!small || *small < 1 || *small > static_cast<int64_t>(std::size(kSmallLevNumerals))) return {};
  return "ryjf_num" + std::to_string(*small);
}

// ---------------------------------------------------------------------------
// Blind classes (BlindsTypeCfg) and quick-start money (BlindsTypeStandardCfg),
// classes 1 to 8. The class of a blind is hall::blinds_class, on the same
// bounds.

constexpr int64_t kBlindsTypeCfg[] = {0, 10000, 1000000, 5000000, 10000000, 20000000, 50000000, 100000000};
constexpr int64_t kBlindsTypeStandardCfg[] = {1000,       1000000,    10000000,   500000000,
                                              1000000000, 2000000000, 5000000000, 10000000000};

optional<int64_t> by_class(const int64_t (&row)[8], optional<int64_t> c) {
  return at_from_1(row, c);
}

// ---------------------------------------------------------------------------
// Level-tracking panel (DzTipCfg) and reward tip positions (DZLevTipCfg).

int64_t dz_tip_cfg(optional<string_view> key) {
  if (key == "DlgSec") return 2000;
  if (key == "TipSec") return 2;
  if (key == "SwitchSec") return 1000;
  return 0;
}

struct TipPos {
  int64_t pos_x, pos_y;
};
constexpr TipPos kTipPositions[] = {{500, 100}, {450, 100}, {400, 100}};  // reward items 1 to 3

optional<int64_t> dz_lev_tip_cfg(optional<int64_t> item, optional<string_view> key) {
  const TipPos* p = row_from_1(kTipPositions, item);
  if (!p || !key) return {};
  if (*key == "PosX") return p->pos_x;
  if (*key == "PosY") return p->pos_y;
  return {};
}

// ---------------------------------------------------------------------------
// Tier gift packs (LevelShop), tiers 3 to 8, and the stage constants.

struct Pack {
  int64_t tier, price, gold;
  string_view icon;
};
constexpr Pack kPacks[] = {
    {3, 8, 1000000, "ryjf_dwhz3"},
    {4, 75, 10000000, "ryjf_dwhz4"},
    {5, 699, 100000000, "ryjf_dwhz5"},
    {6, 6749, 1000000000, "ryjf_dwhz6"},
    {7, 32499, 5000000000, "ryjf_dwhz7"},
    {8, 54999, 10000000000, "ryjf_dwhz8"},
};
constexpr int64_t kMinStage = 2;
constexpr int64_t kShowStage = 3;
constexpr int64_t kMaxStage = 8;

Value level_shop(const Value& tier_or_stage, optional<string_view> field) {
  if (auto name = tier_or_stage.text()) {
    if (*name == "MinStage") return kMinStage;
    if (*name == "ShowStage") return kShowStage;
    if (*name == "MaxStage") return kMaxStage;
    return {};
  }
  auto tier = tier_or_stage.whole();
  if (!tier || !field) return {};
  for (const Pack& p : kPacks) {
    if (p.tier != *tier) continue;
    if (*field == "price") return p.price;
    if (*field == "Gold") return p.gold;
    if (*field == "icon") return p.icon;
    return {};
  }
  return {};
}

}  // namespace

void load_boyitip(ModuleBuilder& m) {
  constexpr string_view kPrefix = "BoYiTip_";
  m.prefix(kPrefix);
  m.object("BoYiTip");

  // Every name published below, for the release to withdraw.
  auto names = std::make_shared<std::vector<std::string>>();
  auto op = [&](string_view name, auto f) {
    m.op(name, std::move(f));
    names->push_back(std::string(kPrefix) + std::string(name));
  };
  auto constant = [&](string_view name, int64_t v) { op(name, [v] { return v; }); };

  auto level_up = Table::share(level_up_show());

  op("GetBoYiTotalLevExp", total_lev_exp);
  op("GetBoYiGameCondition", game_condition);
  op("GetBoYiGameProbabilityType", game_probability_type);
  constant("GetBoYiTradeCondition", kTradeCondition);
  constant("GetBoYiTotalLevAmount", kTotalLevAmount);
  constant("GetMoreThanLev", kMoreThanLev);
  constant("GetBoYiMinLevel", kMinLevel);
  constant("GetShowEmoneyLevel", kShowEmoneyLevel);
  op("GetBoYiGameType", game_type);
  op("GetBoYiLevelUpStyle", [level_up](const Value& key) { return level_up->get(key); });
  // The reward rows hold no fields, so every key answers the empty text.
  op("GetBoYiLevelUpAward", [level_up](const Value& level, const Value& key) -> Value {
    const Table* row = level_up->get(level).table();
    Value v = row ? row->get(key) : Value();
    return v.is_nil() ? Value("") : v;
  });
  op("GetTotalLevPowerInfo", power_info);
  op("GetCurLevUnlockedPower", cur_lev_unlocked_power);
  op("GetUnlockedPower", unlocked_power);
  op("GetUnlockedLevel", unlocked_level);
  op("GetUnlockedText", unlocked_text);
  op("GetUnlockedTopText", unlocked_top_text);
  constant("GetUnlockedTypeCount", kUnlockTypeCount);
  op("GetJuBaoPenSpeed", ju_bao_pen_speed);
  op("GetBoYiLevelUICfg", level_ui_cfg);
  constant("GetTypeNameLineHeight", kTypeNameLineHeight);
  constant("GetTypeNameOffsetY", kTypeNameOffsetY);
  constant("GetSepX", kSepX);
  constant("GetOffsetX", kOffsetX);
  op("GetWorldTalkConditionLev", world_talk_condition_lev);

  op("GetDzLevCfg", dz_lev_cfg);
  op("GetBoYiLevTotalMaxExp", lev_total_max_exp);
  op("GetBigLevNameCfg", [](optional<int64_t> tier) { return tier_text("STR_POKERLEVNAME_", tier); });
  op("GetBigLevNameImgCfg", [](optional<int64_t> tier) { return tier_text("ryjf_wzduanwei", tier); });
  op("GetBigLevImgCfg", [](optional<int64_t> tier) { return tier_text("ryjf_dwhz", tier); });
  op("GetTexasBigLevInfo", texas_big_lev_info);
  op("GetSmallLevStaCfg", small_lev_sta);
  op("GetLevUpImgCfg", lev_up_img);
  op("GetTypeByCurBlinds", [](const Value& big_blind) { return blinds_class(big_blind); });
  op("GetBlindsTypeCfg", [](optional<int64_t> c) { return by_class(kBlindsTypeCfg, c); });
  op("GetBlindsTypeStandardCfg", [](optional<int64_t> c) { return by_class(kBlindsTypeStandardCfg, c); });
  op("GetDzTipCfg", dz_tip_cfg);
  op("GetDZLevTipCfg", dz_lev_tip_cfg);
  op("GetBoYiLevelShop", level_shop);

  // Withdraws every entry point above, itself included; the module object
  // keeps its operations and data.
  HostLink host = m.host_link();
  op("Unload", [host, names] {
    for (const std::string& n : *names) host->registry().withdraw(n);
  });
  m.release("BoYiTip_Unload");
}

}  // namespace hall
