// The Texas prize wheel: five levels unlocked by hands played, each a wheel of
// six segments; the needle's turns, the wheel settings, the prize-money and
// points leaderboards with their rewards, text keys and preview, and the tips.
#include <cmath>
#include <iterator>
#include <string>

#include "frame/host.hpp"
#include "frame/record.hpp"

namespace hall {

namespace {

using std::int64_t;
using Whole = std::optional<int64_t>;

// The named values of the wheel table.
constexpr Field kSettings[] = {
    {"RaffleMoneyNeed", 10000},
    {"NewScale", 2},
    {"OldScale", 1},
    {"BigReward", 0xffd24013},
    {"NormalReward", 0xffa06303},
    {"RewardMinCount", 100000000},
    {"EffectInterval", 500},
};

// Hands needed to complete each level, levels 0 to 4.
constexpr int64_t kActiveGameCnt[] = {20, 30, 50, 80, 120};
constexpr int64_t kLevels = std::size(kActiveGameCnt);

// Segments 0 to 5, the same at every level.
struct Segment {
  double scale;
  int64_t reward_lev;
};
constexpr Segment kSegments[] = {
    {1, 6},
    {0.002, 1},
    {0.1, 5},
    {0.003, 2},
    {0.01, 4},
    {0.005, 3},
};
constexpr int64_t kSegmentCount = std::size(kSegments);

// Segment icons by level.
constexpr std::string_view kIcons[kLevels][kSegmentCount] = {
    {"dzzp_chouma2", "dzzp_chouma2", "dzzp_chouma2", "dzzp_chouma2", "dzzp_chouma2", "dzzp_chouma2"},
    {"dzzp_chouma3", "dzzp_chouma3", "dzzp_chouma3", "dzzp_chouma3", "dzzp_chouma3", "dzzp_chouma3"},
    {"dzzp_chouma", "dzzp_chouma1", "dzzp_chouma2", "dzzp_chouma3", "dzzp_chouma4", "dzzp_chouma4"},
    {"dzzp_chouma", "dzzp_chouma4", "dzzp_chouma3", "dzzp_chouma2", "dzzp_chouma1", "dzzp_chouma4"},
    {"dzzp_chouma4", "dzzp_chouma3", "dzzp_chouma4", "dzzp_chouma4", "dzzp_chouma4", "dzzp_chouma4"},
};

// The needle stops on segment i after ten full turns and 60 degrees per segment.
constexpr int64_t needle_angle(int64_t segment) { return 3600 + 60 * segment; }

// Leaderboard place bands: board 0's reward and both boards' text keys. The
// points board (1) pays one tenth of board 0 at every place.
struct PlaceBand {
  int64_t first, last;
  int64_t reward0;
  std::string_view text0, text1;
};
constexpr PlaceBand kPlaceBands[] = {
    {1, 1, 1000000000, "STR_DZ_LOTTERY_RANK_REWARD_1", "STR_DZ_LOTTERY_RANK_REWARD_5"},
    {2, 2, 500000000, "STR_DZ_LOTTERY_RANK_REWARD_2", "STR_DZ_LOTTERY_RANK_REWARD_11"},
    {3, 3, 300000000, "STR_DZ_LOTTERY_RANK_REWARD_3", "STR_DZ_LOTTERY_RANK_REWARD_8"},
    {4, 5, 150000000, "STR_DZ_LOTTERY_RANK_REWARD_4", "STR_DZ_LOTTERY_RANK_REWARD_12"},
    {6, 10, 100000000, "STR_DZ_LOTTERY_RANK_REWARD_6", "STR_DZ_LOTTERY_RANK_REWARD_10"},
    {11, 20, 70000000, "STR_DZ_LOTTERY_RANK_REWARD_7", "STR_DZ_LOTTERY_RANK_REWARD_13"},
    {21, 30, 40000000, "STR_DZ_LOTTERY_RANK_REWARD_8", "STR_DZ_LOTTERY_RANK_REWARD_14"},
    {31, 50, 30000000, "STR_DZ_LOTTERY_RANK_REWARD_9", "STR_DZ_LOTTERY_RANK_REWARD_15"},
    {51, 70, 20000000, "STR_DZ_LOTTERY_RANK_REWARD_10", "STR_DZ_LOTTERY_RANK_REWARD_16"},
    {71, 100, 10000000, "STR_DZ_LOTTERY_RANK_REWARD_11", "STR_DZ_LOTTERY_RANK_REWARD_17"},
};
constexpr std::string_view kDefaultRewardText = "STR_DZ_LOTTERY_RANK_REWARD_DEFAULT";

const PlaceBand* place_band(Whole place) {
  if (!place) return nullptr;
  for (const PlaceBand& b : kPlaceBands)
    if (b.first <= *place && *place <= b.last) return &b;
  return nullptr;
}

// The reward preview of each board (0 coins, 1 points), rows 0 to 9; rows 0 to
// 2 (places 1 to 3) have no NoStr.
struct PreviewRow {
  std::string_view no_str, reward_img, value0, value1;
};
constexpr PreviewRow kPreview[] = {
    {"", "dzzp_chouma4", "1B", "100M"},
    {"", "dzzp_chouma4", "500M", "50M"},
    {"", "dzzp_chouma4", "300M", "30M"},
    {"No.4-5", "dzzp_chouma3", "150M", "15M"},
    {"No.6-10", "dzzp_chouma3", "100M", "10M"},
    {"No.11-20", "dzzp_chouma3", "70M", "7M"},
    {"No.21-30", "dzzp_chouma2", "40M", "4M"},
    {"No.31-50", "dzzp_chouma2", "30M", "3M"},
    {"No.51-70", "dzzp_chouma2", "20M", "2M"},
    {"No.71-100", "dzzp_chouma1", "10M", "1M"},
};
constexpr int64_t kPreviewCount = std::size(kPreview);

// Each level record: "ActiveGameCnt" and its segments 0 to 5, each
// {Icon, Scale, RewardLev}; keyed by level.
Value build_levels() {
  Table levels;
  for (int64_t lev = 0; lev < kLevels; ++lev) {
    Table rec;
    rec.set("ActiveGameCnt", kActiveGameCnt[lev]);
    for (int64_t i = 0; i < kSegmentCount; ++i)
      rec.set(i, Table{{"Icon", kIcons[lev][i]}, {"Scale", kSegments[i].scale}, {"RewardLev", kSegments[i].reward_lev}});
    levels.set(lev, std::move(rec));
  }
  return levels;
}

// Hands counted toward a level: the count held inside the level's window,
// less the window's start. 0 for a level without a row or a missing count.
Value cur_game_count(Whole level, std::optional<double> hands) {
  if (!level || *level < 0 || *level >= kLevels || !hands || std::isnan(*hands)) return 0;
  int64_t start = 0;
  for (int64_t l = 0; l < *level; ++l) start += kActiveGameCnt[l];
  const int64_t end = start + kActiveGameCnt[*level];
  if (*hands < static_cast<double>(start)) return 0;
  if (*hands > static_cast<double>(end)) return end - start;
  return whole_or_real(*hands - static_cast<double>(start));
}

Value lottery_info(std::optional<std::string_view> key) {
  constexpr std::string_view kName = "NeedleAngle";
  if (!key || key->size() != kName.size() + 1 || !key->starts_with(kName)) return {};
  const char digit = key->back();
  if (digit < '0' || digit >= '0' + kSegmentCount) return {};
  return needle_angle(digit - '0');
}

Value rank_reward(Whole board, Whole place) {
  const PlaceBand* b = place_band(place);
  if (!b || !board) return {};
  if (*board == 0) return b->reward0;
  if (*board == 1) return b->reward0 / 10;
  return {};
}

std::string_view rank_reward_text(Whole board, Whole place) {
  const PlaceBand* b = place_band(place);
  if (!b || !board) return kDefaultRewardText;
  if (*board == 0) return b->text0;
  if (*board == 1) return b->text1;
  return kDefaultRewardText;
}

// 0 for anything missing: a board, a row, a field, the NoStr of rows 0 to 2.
Value rank_reward_preview(Whole board, const Value& row, std::optional<std::string_view> field) {
  if (!board || (*board != 0 && *board != 1)) return 0;
  if (row.text() == "count") return kPreviewCount;
  auto r = row.whole();
  if (!r || *r < 0 || *r >= kPreviewCount) return 0;
  const PreviewRow& p = kPreview[*r];
  std::string_view v;
  if (field == "NoStr") v = p.no_str;
  else if (field == "RewardImg") v = p.reward_img;
  else if (field == "Value") v = *board == 0 ? p.value0 : p.value1;
  return v.empty() ? Value(0) : Value(v);
}

}  // namespace

void load_texasraffle(ModuleBuilder& m) {
  const Value levels = build_levels();
  m.prefix("TexasRaffle_");
  m.object("TexasRaffle");

  // level[index][field], level[index] (a segment or "ActiveGameCnt"), or the
  // level record; nil wherever the path leads nowhere.
  m.op("GetRaffleInfo", [levels](const Value& level, const Value& index, const Value& field) -> Value {
    Value rec = levels[level];
    if (!field.is_nil()) return rec[index][field];
    if (!index.is_nil()) return rec[index];
    return rec;
  });
  m.op("GetLotteryInfo", lottery_info);
  m.op("GetRaffleRewardLev", [levels](const Value& level, const Value& segment) -> Value {
    return levels[level][segment]["RewardLev"];
  });
  m.op("GetRaffleCurGameCount", cur_game_count);
  m.op("GetRaffleMoneyScale", [](std::optional<std::string_view> name) -> Value {
    return field_of(kSettings, name);
  });
  m.op("GetRankReward", rank_reward);
  m.op("GetImageTipShowPer", [] { return 90; });
  m.op("GetRaffleTipsShowTime", [](std::optional<std::string_view> key) -> Value {
    if (key == "TextTip") return 2;
    if (key == "ImgTip") return 4;
    return {};
  });
  m.op("GetRankRewardText", rank_reward_text);
  m.op("GetRankRewardRivew", rank_reward_preview);
  m.op("GetTipIcon", [](Whole kind) -> Value {
    if (kind == 0) return "dzzp_xindetips1";
    if (kind == 1) return "dzzp_xindetips2";
    return {};
  });
}

}  // namespace hall
