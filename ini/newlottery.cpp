// The wheel raffle of six sectors and its prize ranking of up to 1,000 places
// in two kinds (0 gold coins, 1 points): which sector holds which prize
// level, the needle's turn, the ranking's prizes with their preview rows and
// prize texts, tip durations and icons, and the times of a rank change.
//
// Entry points NewLottery_<name>, also the operations of the object
// NewLottery. Four names are published with nothing bound. The tables never
// change and the module has no release.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kSectors = 6;  // numbered clockwise from 0; prize levels 1 to 6

// RewardLev: prize level 1 to 6 -> the sector holding it, from 0.
constexpr std::array<std::int64_t, kSectors> kSectorOfLevel = {1, 5, 3, 4, 2, 0};

constexpr std::int64_t kRaffleMoneyNeed = 10000;
constexpr std::int64_t kProgressMax = 100000;

// The needle turns two full turns and 60 degrees a sector.
constexpr std::int64_t needle_angle(std::int64_t sector) { return 720 + 60 * sector; }
constexpr double kRotateTime = 5.5;       // seconds
constexpr std::int64_t kRotateEase = 14;  // the host's easing code

// The ranking's bands, in rank order, with what the preview shows of each:
// caption (none for the first three ranks), prize picture, and the prize of
// each kind as a short text ("1B", "600M").
struct Band {
  std::int64_t first, last;
  std::string_view caption;
  std::string_view image;
  std::string_view prize[2];
};
constexpr Band kBands[] = {
    {1, 1, "", "dzzp_chouma4", {"1B", "600M"}},
    {2, 2, "", "dzzp_chouma4", {"500M", "200M"}},
    {3, 3, "", "dzzp_chouma4", {"300M", "100M"}},
    {4, 5, "No.4-5", "dzzp_chouma3", {"200M", "40M"}},
    {6, 10, "No.6-10", "dzzp_chouma3", {"100M", "20M"}},
    {11, 20, "No.11-20", "dzzp_chouma3", {"60M", "12M"}},
    {21, 30, "No.21-30", "dzzp_chouma2", {"40M", "8M"}},
    {31, 50, "No.31-50", "dzzp_chouma2", {"30M", "6M"}},
    {51, 100, "No.51-100", "dzzp_chouma2", {"20M", "4M"}},
    {101, 200, "No.101-200", "dzzp_chouma1", {"15M", "3M"}},
    {201, 500, "No.201-500", "dzzp_chouma1", {"10M", "2M"}},
    {501, 1000, "No.501-1000", "dzzp_chouma1", {"5M", "1M"}},
};
constexpr std::int64_t kKinds = 2;
constexpr std::int64_t kBandCount = static_cast<std::int64_t>(std::size(kBands));

// The amount a short prize text announces: digits followed by M (millions)
// or B (billions).
constexpr std::int64_t announced_amount(std::string_view text) {
  std::int64_t n = 0;
  for (char c : text.substr(0, text.size() - 1)) n = n * 10 + (c - '0');
  return n * (text.back() == 'B' ? 1000000000 : 1000000);
}
static_assert(announced_amount("1B") == 1000000000 && announced_amount("600M") == 600000000);

// Band 1 to 12 of a rank, or 0 when the rank is in none.
std::int64_t band_of(std::optional<std::int64_t> rank) {
  if (!rank) return 0;
  for (std::int64_t b = 0; b < kBandCount; ++b)
    if (*rank >= kBands[b].first && *rank <= kBands[b].last) return b + 1;
  return 0;
}

bool valid_kind(std::optional<std::int64_t> kind) { return kind && *kind >= 0 && *kind < kKinds; }

constexpr std::string_view kRewardTextStem = "STR_HUODONG_DOMINO_ZHUANPAN_REWARD";
constexpr std::string_view kRewardTextDefault = "STR_DZ_LOTTERY_RANK_REWARD_DEFAULT";

struct Named {
  std::string_view name;
  DataNumber value;
};
// RaffleTipsShowTime, seconds.
constexpr Named kTipTimes[] = {{"TextTip", 2}, {"TextChange", 4}, {"BCInterval", 9}, {"BCMaintain", 20}};
// RankChangeCfg, seconds.
constexpr Named kRankChangeTimes[] = {{"scrolltime", 0.5}, {"movetime", 0.8}, {"dropdelaytime", 0.2}};

// RaffleTipIcon by game: 0 the old Texas tables, 1 the new Texas tables, 2 domino.
constexpr std::string_view kTipIcons[] = {"dzzp_xindetips1", "dzzp_xindetips2", "dzzp_xindetips2"};

constexpr std::int64_t kAdvertWindow = 1237;

Value named(std::span<const Named> rows, std::optional<std::string_view> name) {
  if (name)
    for (const Named& r : rows)
      if (r.name == *name) return r.value;
  return {};
}

struct Tables {
  Table info;     // NewLotteryInfo
  Table needle;   // RaffleLottery
  Table preview;  // RankRewardRivew: kind -> rows 0 to 11 with their count
};

Tables build() {
  Tables t;
  Table lev, index;
  for (std::int64_t level = 1; level <= kSectors; ++level) {
    std::int64_t sector = kSectorOfLevel[level - 1];
    lev.set(level, sector);
    index.set(sector + 1, level);  // RewardIndex: the inverse, sectors counted from 1
  }
  t.info.set("RewardLev", Value(std::move(lev)));
  t.info.set("RewardIndex", Value(std::move(index)));
  t.info.set("RaffleMoneyNeed", kRaffleMoneyNeed);
  t.info.set("ProgressMax", kProgressMax);

  for (std::int64_t sector = 0; sector < kSectors; ++sector)
    t.needle.set(Value("NeedleAngle" + std::to_string(sector)), needle_angle(sector));
  t.needle.set("RotateTime", kRotateTime);
  t.needle.set("RotateEase", kRotateEase);

  for (std::int64_t kind = 0; kind < kKinds; ++kind) {
    std::vector<Value> rows;
    for (const Band& band : kBands) {
      Table row{{"RewardImg", band.image}, {"Value", band.prize[kind]}};
      if (!band.caption.empty()) row.set("NoStr", band.caption);
      rows.emplace_back(std::move(row));
    }
    t.preview.set(kind, Value(list_from_0(rows, "count")));
  }
  return t;
}

}  // namespace

void load_newlottery(ModuleBuilder& m) {
  auto s = std::make_shared<const Tables>(build());
  m.prefix("NewLottery_");
  m.object("NewLottery");

  // A field of NewLotteryInfo, an entry of one of its maps, and a member of
  // that entry; no value as soon as a level is missing (the entries are
  // numbers, so a key under them finds nothing).
  m.op("GetRaffleInfo", [s](const Value& field, const Value& index, const Value& key) {
    Value v = s->info.get(field);
    if (index.is_nil()) return v;
    v = v[index];
    return key.is_nil() ? v : v[key];
  });
  m.op("GetLotteryInfo", [s](const Value& key) { return s->needle.get(key); });
  m.op("GetNewLotteryRewardIndex", [s](const Value& level) { return s->info.get("RewardLev")[level]; });
  m.op("GetNewLotteryRewardLev", [s](const Value& sector_from_1) { return s->info.get("RewardIndex")[sector_from_1]; });

  // The prize of a rank: the ranking pays what its preview announces, so
  // every rank of a band gets the band's announced amount.
  m.op("GetRankReward", [](std::optional<std::int64_t> kind, std::optional<std::int64_t> rank) -> Value {
    std::int64_t band = band_of(rank);
    if (!valid_kind(kind) || band == 0) return {};
    return announced_amount(kBands[band - 1].prize[*kind]);
  });
  // A field of a preview row, or the row count for "count"; 0 for anything
  // missing (so the first three rows' NoStr answers 0).
  m.op("GetRankRewardRivew", [s](const Value& kind, const Value& index, const Value& key) -> Value {
    Value rows = s->preview.get(kind);
    Value v = index == Value("count") ? rows["count"] : rows[index][key];
    return v.is_nil() ? Value(0) : v;
  });
  // The prize text of a rank: band b gives REWARD<b> for kind 0 and
  // REWARD<12 + b> for kind 1.
  m.op("GetRankRewardText", [](std::optional<std::int64_t> kind, std::optional<std::int64_t> rank) {
    std::int64_t band = band_of(rank);
    if (!valid_kind(kind) || band == 0) return std::string(kRewardTextDefault);
    return std::string(kRewardTextStem) + std::to_string(*kind * kBandCount + band);
  });
  m.op("GetRaffleTipsShowTime", [](std::optional<std::string_view> key) { return named(kTipTimes, key); });
  m.op("GetTipIcon", [](std::optional<std::int64_t> game) -> Value {
    if (!game || *game < 0 || *game >= static_cast<std::int64_t>(std::size(kTipIcons))) return {};
    return kTipIcons[*game];
  });
  m.op("GetRankChangeEffectTime", [](std::optional<std::string_view> key) { return named(kRankChangeTimes, key); });
  m.op("GetAdvertGoPage", [] { return kAdvertWindow; });

  // Published with nothing bound: the host finds no operation under these.
  m.unbound("NewLottery_GetRaffleRewardLev");
  m.unbound("NewLottery_GetRaffleCurGameCount");
  m.unbound("NewLottery_GetRaffleMoneyScale");
  m.unbound("NewLottery_GetImageTipShowPer");
}

}  // namespace hall
