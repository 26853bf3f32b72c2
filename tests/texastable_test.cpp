#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct Case {
  const char* name;
  std::vector<Value> args;
  Value want;
};

std::string describe(const Case& c) {
  Table args;
  for (const Value& a : c.args) args.push(a);
  return std::string(c.name) + " " + json(Value(std::move(args)));
}

// Calls each case and compares kind and content with the answer wanted.
void check(TestHost& h, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    auto got = h.host.call(c.name, Args(c.args.data(), c.args.size()));
    if (!got) {
      ADD_FAILURE() << "no operation published as " << c.name;
      continue;
    }
    EXPECT_EQ(got->kind(), c.want.kind()) << describe(c) << " answered " << json(*got);
    EXPECT_EQ(json(*got), json(c.want)) << describe(c);
  }
}

class TexasTable : public ::testing::Test {
 protected:
  Value call(std::string_view name, std::initializer_list<Value> args = {}) { return h(name, args); }
  std::string text(std::string_view name, std::initializer_list<Value> args) {
    Value v = h(name, args);
    EXPECT_TRUE(v.is_text()) << name << " answered " << json(v);
    return std::string(v.text().value_or(""));
  }
  std::int64_t whole(std::string_view name, std::initializer_list<Value> args) {
    Value v = h(name, args);
    EXPECT_TRUE(v.whole()) << name << " answered " << json(v);
    return v.whole().value_or(-1);
  }
  TestHost h{{"ini/texastable"}};
};

// The art number of an icon: the digits after its prefix.
std::string art_of(const std::string& icon, std::string_view prefix) {
  EXPECT_EQ(icon.substr(0, prefix.size()), prefix) << icon;
  return icon.substr(std::min(prefix.size(), icon.size()));
}

TEST_F(TexasTable, SelectListsFollowTheFeeAndIconRules) {
  const std::string_view prefixes[] = {"profit_poker_nor", "profit_poker_crazy", "profit__omaha"};
  const std::int64_t counts[] = {9, 10, 8};
  std::map<std::int64_t, std::string> art_by_blind;
  for (std::int64_t kind = 0; kind < 3; ++kind) {
    const std::int64_t n = whole("TexasTable_GetTexasTableAmount", {kind, 1});
    EXPECT_EQ(n, counts[kind]);
    std::int64_t last = 0;
    for (std::int64_t i = 0; i < n; ++i) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " row " + std::to_string(i));
      const std::int64_t bb = whole("TexasTable_GetTexasTableInfo", {kind, i, 1});
      EXPECT_EQ(whole("TexasTable_GetTexasLowerLimit", {kind, i, 1}), 10 * bb);
      EXPECT_GE(bb, last);
      last = bb;
      const std::string art = art_of(text("TexasTable_GetTexasAni", {kind, i}), "ryjf_jianzhu");
      EXPECT_EQ(art_of(text("TexasTable_GetTexasScoreAni", {kind, i}), prefixes[kind]), art);
      auto [it, fresh] = art_by_blind.emplace(bb, art);
      EXPECT_EQ(it->second, art) << "one art number per big blind";
    }
    for (Value out : {Value(n), Value(-1), Value(0.5), Value("0"), Value()}) {
      EXPECT_TRUE(call("TexasTable_GetTexasTableInfo", {kind, out, 1}).is_nil()) << json(out);
      EXPECT_TRUE(call("TexasTable_GetTexasLowerLimit", {kind, out, 1}).is_nil()) << json(out);
      EXPECT_TRUE(call("TexasTable_GetTexasAni", {kind, out}).is_nil()) << json(out);
      EXPECT_TRUE(call("TexasTable_GetTexasScoreAni", {kind, out}).is_nil()) << json(out);
    }
  }
  // The first normal and the last crazy table.
  check(h, {{"TexasTable_GetTexasTableInfo", {0, 0, 0}, 10000},
            {"TexasTable_GetTexasLowerLimit", {0, 0, 0}, 100000},
            {"TexasTable_GetTexasAni", {0, 0}, "ryjf_jianzhu2"},
            {"TexasTable_GetTexasScoreAni", {0, 0}, "profit_poker_nor2"},
            {"TexasTable_GetTexasTableInfo", {1, 9, 0}, 200000000},
            {"TexasTable_GetTexasLowerLimit", {1, 9, 0}, 2000000000},
            {"TexasTable_GetTexasAni", {1, 9}, "ryjf_jianzhu12"},
            {"TexasTable_GetTexasScoreAni", {1, 9}, "profit_poker_crazy12"}});
}

TEST_F(TexasTable, FirstRowRuleKeepsTheseRowsWhateverTheRoomType) {
  check(h, {{"TexasTable_GetTexasTableAmount", {0, 0}, 9},
            {"TexasTable_GetTexasTableAmount", {0, 1}, 9},
            {"TexasTable_GetTexasTableInfo", {0, 0, 0}, 10000},
            {"TexasTable_GetTexasTableInfo", {0, 8, 0}, 50000000},
            {"TexasTable_GetTexasTableAmount", {1, 0}, 10},
            {"TexasTable_GetTexasTableAmount", {2, 5}, 8},
            {"TexasTable_GetTexasTableAmount", {2.0, 0}, 8},
            // Kinds without a list count no rows and read nothing.
            {"TexasTable_GetTexasTableAmount", {3, 0}, 0},
            {"TexasTable_GetTexasTableAmount", {-1, 0}, 0},
            {"TexasTable_GetTexasTableAmount", {"0", 0}, 0},
            {"TexasTable_GetTexasTableAmount", {}, 0},
            {"TexasTable_GetTexasTableInfo", {3, 0, 0}, {}},
            {"TexasTable_GetTexasLowerLimit", {kMax, kMax, 0}, {}},
            {"TexasTable_GetTexasAni", {kNaN, 0}, {}}});
}

TEST_F(TexasTable, FlatListsFollowTheirRules) {
  struct List {
    Value type;
    std::int64_t count;
  };
  for (const List& l : {List{0, 22}, List{1, 13}, List{7, 13}, List{Value(), 13}, List{"0", 13}})
    EXPECT_EQ(whole("TexasTable_GetAllTableAmount", {l.type}), l.count) << json(l.type);

  std::map<std::int64_t, std::string> art_by_blind;
  for (std::int64_t type : {0, 1}) {
    const std::int64_t n = whole("TexasTable_GetAllTableAmount", {type});
    std::int64_t last = 0;
    for (std::int64_t row = 1; row <= n; ++row) {
      SCOPED_TRACE("list " + std::to_string(type) + " row " + std::to_string(row));
      auto at = [&](std::int64_t pos) { return call("TexasTable_GetTableInfoByKey", {type, row, pos}); };
      const std::int64_t match = at(1).whole().value_or(-1);
      const std::int64_t bb = at(2).whole().value_or(-1);
      EXPECT_EQ(at(3).whole(), 10 * bb);
      EXPECT_GE(bb, last);
      last = bb;
      EXPECT_TRUE(type == 0 ? match >= 0 && match <= 3 : match == 4 || match == 6) << match;
      const std::string_view prefix = match >= 4   ? "profit__omaha"
                                      : match % 2 ? "profit_poker_crazy"
                                                  : "profit_poker_nor";
      const std::string art = art_of(std::string(at(4).text().value_or("")), "ryjf_jianzhu");
      EXPECT_EQ(art_of(std::string(at(5).text().value_or("")), prefix), art);
      auto [it, fresh] = art_by_blind.emplace(bb, art);
      EXPECT_EQ(it->second, art) << "one art number per big blind";
      EXPECT_TRUE(at(0).is_nil());
      EXPECT_TRUE(at(6).is_nil());
    }
    EXPECT_TRUE(call("TexasTable_GetTableInfoByKey", {type, 0, 1}).is_nil());
    EXPECT_TRUE(call("TexasTable_GetTableInfoByKey", {type, n + 1, 1}).is_nil());
  }
  // Both flat lists name the same art as the select lists.
  for (std::int64_t kind = 0; kind < 3; ++kind) {
    const std::int64_t bb = whole("TexasTable_GetTexasTableInfo", {kind, 1, 1});
    EXPECT_EQ(art_of(text("TexasTable_GetTexasAni", {kind, 1}), "ryjf_jianzhu"), art_by_blind[bb]);
  }
  check(h, {{"TexasTable_GetTableInfoByKey", {0, 1, 1}, 2},
            {"TexasTable_GetTableInfoByKey", {1, 13, 2}, 50000000},
            {"TexasTable_GetTableInfoByKey", {0, 23, 1}, {}},
            {"TexasTable_GetTableInfoByKey", {0, 1.0, 2.0}, 10000},
            {"TexasTable_GetTableInfoByKey", {0, "1", 2}, {}}});
}

TEST_F(TexasTable, BoardImagesByFamilyAndClass) {
  for (std::int64_t family = 0; family < 3; ++family) {
    for (std::int64_t c = 1; c <= 8; ++c) {
      const std::string k = std::to_string(c);
      EXPECT_EQ(text("TexasTable_GetTexasBoardBgCfg", {family, c, "BgAni"}), "pzbg_lv" + k);
      EXPECT_EQ(text("TexasTable_GetTexasBoardBgCfg", {family, c, "TableAni"}), "pz_lv" + k);
      EXPECT_EQ(text("TexasTable_GetTexasBoardBgCfg", {family, c, "RoomBg"}), family == 2 ? "saishidz_bg" : "xz_bglv" + k);
      EXPECT_EQ(text("TexasTable_GetTexasBoardBgCfg", {family, c, "RoomTable"}),
                family == 2 ? "saishidz_zhuozi" : "xz_lv" + k);
    }
  }
  check(h, {{"TexasTable_GetTexasBoardBgCfg", {2, 8, "RoomBg"}, "saishidz_bg"},
            {"TexasTable_GetTexasBoardBgCfg", {0, 8, "RoomBg"}, "xz_bglv8"},
            {"TexasTable_GetTexasBoardBgCfg", {1, 3, "RoomTable"}, "xz_lv3"},
            {"TexasTable_GetTexasBoardBgCfg", {1, 3, "Other"}, {}},
            {"TexasTable_GetTexasBoardBgCfg", {3, 3, "BgAni"}, {}},
            {"TexasTable_GetTexasBoardBgCfg", {1, 0, "BgAni"}, {}},
            {"TexasTable_GetTexasBoardBgCfg", {1, 9, "BgAni"}, {}},
            {"TexasTable_GetTexasBoardBgCfg", {1, 3}, {}},
            {"TexasTable_GetTexasTableBgInGame", {3}, "texas_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {4}, "omaha_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {5}, "omaha_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {6}, "omaha_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {7}, "texas_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {"5"}, "texas_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {}, "texas_zzbg"}});
}

TEST_F(TexasTable, LimitsPopUpsAndConstants) {
  check(h, {{"TexasTable_GetTexasMsgBoxCondition", {"Money", "Multiple"}, 10000},
            {"TexasTable_GetTexasMsgBoxCondition", {"Money", "GameNum"}, 2000},
            {"TexasTable_GetTexasMsgBoxCondition", {"WinGame", "GameNum1"}, 10000},
            {"TexasTable_GetTexasMsgBoxCondition", {"WinGame", "GameNum2"}, 2000},
            {"TexasTable_GetTexasMsgBoxCondition", {"WinGame", "Multiple"}, 0},
            {"TexasTable_GetTexasMsgBoxCondition", {"Other", "GameNum"}, 0},
            {"TexasTable_GetTexasMsgBoxCondition", {}, 0},
            {"TexasTable_GetTipsInfo", {"TexasSingleWaitTime"}, 10000},
            {"TexasTable_GetTipsInfo", {"BlindsNum"}, 10000},
            {"TexasTable_GetTipsInfo", {"Other"}, {}},
            // Hall server names are deployment data the client does not hold.
            {"TexasTable_GetTexasServerName", {1}, {}},
            {"TexasTable_GetTexasServerName", {41}, {}},
            {"TexasTable_GetBlindsNumStandard", {}, 10000},
            {"TexasTable_GetNoviceGuideCondition", {}, 1000},
            {"TexasTable_GetTexasNeedMoney", {}, 100000},
            {"TexasTable_GetOmahaNeedMoney", {}, 100000},
            {"TexasTable_GetTexasQuickNeedMoney", {}, 1000},
            {"TexasTable_GetOmahaQuickNeedMoney", {}, 1000},
            {"TexasTable_GetQuickNeedMoney", {3}, 1000},
            {"TexasTable_GetQuickNeedMoney", {99}, 1000},
            {"TexasTable_GetNoMoneyTimer", {}, 3000},
            {"TexasTable_GetInviteEnableLowerLimit", {}, 10000},
            {"TexasTable_GetBestCardZoom", {}, 1.2},
            {"TexasTable_GetResultCount", {}, 5},
            {"TexasTable_GetTableBlindIndex", {}, 0}});
}

TEST_F(TexasTable, DealerActionsByStakeAndActionNumber) {
  for (double bb : {-1.0, 0.0, 9999.0, 10000.0, 99999999.0, 100000000.0, 1e18}) {
    SCOPED_TRACE(bb);
    check(h, {{"TexasTable_GetDealActionInfo", {bb, 0, "heguan"}, "heguan4"},
              {"TexasTable_GetDealActionInfo", {bb, 0, "Action"}, "idle"},
              {"TexasTable_GetDealActionInfo", {bb, 1, "Action"}, "fapai"},
              {"TexasTable_GetDealActionInfo", {bb, 3, "Action"}, "feiwen"},
              {"TexasTable_GetDealActionInfo", {bb, 0, "Time"}, 1.0},
              {"TexasTable_GetDealActionInfo", {bb, 2.7, "Time"}, 1.0},
              {"TexasTable_GetDealActionInfo", {bb, 4, "Action"}, {}},
              {"TexasTable_GetDealActionInfo", {bb, 1, "heguan"}, {}}});
  }
  // Texts and absent arguments find nothing.
  check(h, {{"TexasTable_GetDealActionInfo", {10000, -0.5, "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {10000, "1", "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {"10000", 1, "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {{}, 1, "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {10000, 1}, {}},
            {"TexasTable_GetDealActionInfo", {10000, kNaN, "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {10000, kInf, "Action"}, {}}});
}

TEST_F(TexasTable, DealerTableAndCardRecords) {
  check(h, {{"TexasTable_GetTexasDealerData", {"Look", -1}, 7077},
            {"TexasTable_GetTexasDealerData", {"ObliqueAngle", -1}, -30},
            {"TexasTable_GetTexasDealerData", {"IdleEmtion"}, "heguan_daiji"},
            {"TexasTable_GetTexasDealerData", {"Height", -1}, -1},
            {"TexasTable_GetTexasDealerData", {{}, "none"}, "none"},
            {"TexasTable_GetTexasTable", {"LookOmaha", 0}, 286},
            {"TexasTable_GetTexasTable", {"Height", "d"}, "d"},
            {"TexasTable_GetTexasCardData", {"DealTimeInterval3"}, 263},
            {"TexasTable_GetTexasCardData", {"HandCardMoveSpeed4"}, 0.6},
            {"TexasTable_GetTexasCardData", {"HeroCardRotateZ1"}, -10},
            {"TexasTable_GetTexasCardData", {"Other"}, 0},
            {"TexasTable_GetTexasCardData", {}, 0},
            {"TexasTable_GetDlgInfo", {"chipmoneyShow"}, 0.5},
            {"TexasTable_GetDlgInfo", {"ShowFHTime"}, 3.0},
            {"TexasTable_GetDlgInfo", {"Other"}, {}}});
  // Eleven-digit ids stay exact whole numbers.
  Value stand_by = call("TexasTable_GetTexasTable", {"StandBy", 0});
  EXPECT_EQ(stand_by.kind(), Kind::Int);
  EXPECT_EQ(stand_by.whole(), 9992850100);
  for (auto [field, id] : {std::pair{"FaceEmotion", 99930000100}, std::pair{"BackEmotion", 99930001041},
                           std::pair{"DealEmotion", 99930001038}, std::pair{"DrawEmotion", 99930001040}}) {
    Value v = call("TexasTable_GetTexasCardData", {field});
    EXPECT_EQ(v.kind(), Kind::Int) << field;
    EXPECT_EQ(v.whole(), id) << field;
  }
}

TEST_F(TexasTable, CardModelsFollowTheSuitBaseFormula) {
  const std::int64_t base[] = {3026, 3013, 3039, 3000};
  std::set<std::int64_t> seen;
  for (std::int64_t suit = 0; suit < 4; ++suit)
    for (std::int64_t rank = 0; rank < 13; ++rank) {
      const std::int64_t id = whole("TexasTable_GetTexasHandCards", {suit, rank});
      EXPECT_EQ(id, base[suit] + (rank + 1) % 13) << suit << "/" << rank;
      seen.insert(id);
    }
  EXPECT_EQ(seen.size(), 52u) << "every card has its own model";
  check(h, {{"TexasTable_GetTexasHandCards", {0, 0}, 3027},
            {"TexasTable_GetTexasHandCards", {2, 11}, 3051},
            {"TexasTable_GetTexasHandCards", {3, 12}, 3000},
            {"TexasTable_GetTexasHandCards", {0, 12}, 3026},
            {"TexasTable_GetTexasHandCards", {3, 0}, 3001},
            {"TexasTable_GetTexasHandCards", {4, 0}, 0},
            {"TexasTable_GetTexasHandCards", {0, 13}, 0},
            {"TexasTable_GetTexasHandCards", {-1, 0}, 0},
            {"TexasTable_GetTexasHandCards", {0, 1.5}, 0},
            {"TexasTable_GetTexasHandCards", {0, kMax}, 0},
            {"TexasTable_GetTexasHandCards", {"0", 0}, 0}});
}

TEST_F(TexasTable, TipFlightRowsByRaceType) {
  for (std::int64_t seat = 0; seat < 9; ++seat) {
    const std::string action = "ChipAction" + std::to_string(seat);
    const std::string time = "chipActiontime" + std::to_string(seat);
    const Value flight = "act_choumadashang" + std::to_string(seat + 1);
    EXPECT_EQ(call("TexasTable_GetChipToDealerInfo", {2, action}), flight) << seat;
    EXPECT_EQ(call("TexasTable_GetChipToDealerInfo", {2, time}), Value(0.5)) << seat;
    // The five-seat row agrees with the nine-seat row on its seats.
    EXPECT_EQ(call("TexasTable_GetChipToDealerInfo", {1, action}), seat < 5 ? flight : Value()) << seat;
  }
  check(h, {{"TexasTable_GetChipToDealerInfo", {1, "ChipAction4"}, "act_choumadashang5"},
            {"TexasTable_GetChipToDealerInfo", {2, "ChipAction8"}, "act_choumadashang9"},
            {"TexasTable_GetChipToDealerInfo", {0, "ChipAction8"}, {}},
            {"TexasTable_GetChipToDealerInfo", {1.5, "ChipAction4"}, "act_choumadashang5"},
            {"TexasTable_GetChipToDealerInfo", {99, "ChipAction9"}, {}},
            {"TexasTable_GetChipToDealerInfo", {1, "chipactiontime0"}, {}},
            {"TexasTable_GetChipToDealerInfo", {{}, "ChipAction0"}, {}},
            {"TexasTable_GetChipToDealerInfo", {"1", "ChipAction0"}, {}}});
}

TEST_F(TexasTable, BoardEntriesAndTheirAxes) {
  check(h, {{"TexasTable_GetTexasBoardInfo", {4, "y"}, 160},
            {"TexasTable_GetTexasBoardInfo", {0, "y"}, -150},
            {"TexasTable_GetTexasBoardInfo", {8, "x"}, -20},
            {"TexasTable_GetTexasBoardInfo", {"CardBg"}, "MetropolisMainUIHandsBG"},
            {"TexasTable_GetTexasBoardInfo", {"MetropolisMainUIHandsBG"}, 100},
            {"TexasTable_GetTexasBoardInfo", {"NewSqu_BackPic"}, 50},
            {"TexasTable_GetTexasBoardInfo", {"omaha_pbpic"}, {}},
            {"TexasTable_GetTexasBoardInfo", {"vlm_txdjsx", "x"}, 79},
            {"TexasTable_GetTexasBoardInfo", {"CardBgOffset", "y"}, 0},
            {"TexasTable_GetTexasBoardInfo", {"PublicCardBgSpeed2"}, 0.5},
            // An axis of a single value or of a missing entry answers no value.
            {"TexasTable_GetTexasBoardInfo", {"CardBg", "x"}, {}},
            {"TexasTable_GetTexasBoardInfo", {"ColckAmount", "y"}, {}},
            {"TexasTable_GetTexasBoardInfo", {9, "x"}, {}},
            {"TexasTable_GetTexasBoardInfo", {"4", "y"}, {}},
            {"TexasTable_GetTexasBoardInfo", {4, "z"}, {}},
            {"TexasTable_GetTexasBoardInfo", {}, {}}});
  EXPECT_EQ(json(call("TexasTable_GetTexasBoardInfo", {4})), R"({"x":30,"y":160})");
}

TEST_F(TexasTable, StreakSoundAndWinWaitBoundaries) {
  check(h, {{"TexasTable_GetKillEffect", {-5}, "liansha_bg3"},
            {"TexasTable_GetKillEffect", {0}, "liansha_bg3"},
            {"TexasTable_GetKillEffect", {3}, "liansha_bg3"},
            {"TexasTable_GetKillEffect", {3.5}, "liansha_bg2"},
            {"TexasTable_GetKillEffect", {4}, "liansha_bg2"},
            {"TexasTable_GetKillEffect", {6}, "liansha_bg2"},
            {"TexasTable_GetKillEffect", {6.5}, "liansha_bg1"},
            {"TexasTable_GetKillEffect", {8}, "liansha_bg1"},
            {"TexasTable_GetKillEffect", {8.5}, ""},
            {"TexasTable_GetKillEffect", {9}, ""},
            {"TexasTable_GetKillEffect", {kInf}, ""},
            {"TexasTable_GetKillEffect", {kNaN}, ""},
            {"TexasTable_GetKillEffect", {"3"}, ""},
            {"TexasTable_GetKillEffect", {}, ""},
            {"TexasTable_GetKillMusic", {"bg"}, "bg"},
            {"TexasTable_GetKillMusic", {1}, "1"},
            {"TexasTable_GetKillMusic", {1.0}, "1"},
            {"TexasTable_GetKillMusic", {2}, "2"},
            {"TexasTable_GetKillMusic", {"1"}, ""},
            {"TexasTable_GetKillMusic", {3}, ""},
            {"TexasTable_GetKillMusic", {true}, ""},
            {"TexasTable_GetKillMusic", {}, ""},
            {"TexasTable_GetWinEffWaitTime", {0}, 2500},
            {"TexasTable_GetWinEffWaitTime", {1}, 2000},
            {"TexasTable_GetWinEffWaitTime", {8}, 2000},
            {"TexasTable_GetWinEffWaitTime", {9}, 1000},
            {"TexasTable_GetWinEffWaitTime", {-1}, 1000},
            {"TexasTable_GetWinEffWaitTime", {0.5}, 1000},
            {"TexasTable_GetWinEffWaitTime", {kMax}, 1000},
            {"TexasTable_GetWinEffWaitTime", {"0"}, 1000},
            {"TexasTable_GetWinEffWaitTime", {}, 1000}});
}

TEST_F(TexasTable, ToyRecordsAndTheSharedCooldown) {
  check(h, {{"TexasTable_GetPropType", {1, "ShareCoolTime"}, 1000},
            {"TexasTable_GetPropType", {99, "ShareCoolTime"}, 1000},
            {"TexasTable_GetPropType", {{}, "ShareCoolTime"}, 1000},
            {"TexasTable_GetPropType", {1, "CoolTime"}, 4000},
            {"TexasTable_GetPropType", {1, "Sound"}, "sound/vlm_toys_bomb.mp3"},
            {"TexasTable_GetPropType", {1, "Is5xUse"}, true},
            {"TexasTable_GetPropType", {1, "10xType"}, 1},
            {"TexasTable_GetPropType", {2, "TargetEffect"}, "pzhd_jidan"},
            {"TexasTable_GetPropType", {2, "5xType"}, {}},
            {"TexasTable_GetPropType", {3, "Icon"}, {}},
            {"TexasTable_GetPropType", {"1", "Icon"}, {}},
            {"TexasTable_GetPropMotion", {"Time"}, 500},
            {"TexasTable_GetPropMotion", {"TargetEffDurationDValue"}, 1500},
            {"TexasTable_GetPropMotion", {"Other"}, {}},
            {"TexasTable_GetBounce", {"CD"}, 5000},
            {"TexasTable_GetBounce", {"cd"}, {}},
            {"TexasTable_GetPropUIDialogID", {0}, 1849},
            {"TexasTable_GetPropUIDialogID", {0.0}, 1849},
            {"TexasTable_GetPropUIDialogID", {1}, 1853},
            {"TexasTable_GetPropUIDialogID", {-1}, 1853},
            {"TexasTable_GetPropUIDialogID", {"0"}, 1853},
            {"TexasTable_GetPropUIDialogID", {}, 1853},
            {"TexasTable_GetPropDialogPos", {1, "x"}, -45},
            {"TexasTable_GetPropDialogPos", {9, "y"}, 1},
            {"TexasTable_GetPropDialogPos", {10, "x"}, -150},
            {"TexasTable_GetPropDialogPos", {0, "x"}, {}},
            {"TexasTable_GetPropDialogPos", {11, "x"}, {}},
            {"TexasTable_GetPropDialogPos", {1, "X"}, {}}});
}

TEST_F(TexasTable, ToyBarCellsAndBlock) {
  for (std::int64_t cell = 1; cell <= 28; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(whole("TexasTable_GetPropUI", {1849, cell, "Count"}), 28);
    if (cell == 10) {
      for (const char* f : {"CellX", "CellY", "PropType"})
        EXPECT_TRUE(call("TexasTable_GetPropUI", {1849, cell, f}).is_nil()) << f;
      continue;
    }
    EXPECT_EQ(whole("TexasTable_GetPropUI", {1849, cell, "CellX"}), (cell - 1) % 2);
    EXPECT_EQ(whole("TexasTable_GetPropUI", {1849, cell, "CellY"}), (cell - 1) / 2);
    EXPECT_GT(whole("TexasTable_GetPropUI", {1849, cell, "PropType"}), 0);
  }
  check(h, {{"TexasTable_GetPropUI", {1849, {}, "Count"}, 28},
            {"TexasTable_GetPropUI", {1849, 99, "HSpace"}, 113},
            {"TexasTable_GetPropUI", {1849, 1, "VSpace"}, 90},
            {"TexasTable_GetPropUI", {1849, 1, "Width"}, {}},
            {"TexasTable_GetPropUI", {1849, 28, "PropType"}, 35},
            {"TexasTable_GetPropUI", {1849, 11, "CellY"}, 5},
            {"TexasTable_GetPropUI", {1849, 29, "PropType"}, {}},
            {"TexasTable_GetPropUI", {1849, 1, "Other"}, {}},
            {"TexasTable_GetPropUI", {1853, 1, "Count"}, {}},
            {"TexasTable_GetPropUI", {766, 1, "Count"}, {}}});
}

TEST_F(TexasTable, HeldBackBursts) {
  check(h, {{"TexasTable_GetProp5X10XDelayEffectInfo", {1, "Type10X", 2, "x"}, 120},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {6, "Type10X", 9, "y"}, -96},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", 0, "x"}, 65},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {1, "Type5X", 0, "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", "ActiveTime"}, 3000},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type10X", "ActiveTime"}, 3500},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type10X", "DelayFrame"}, 5},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", "HideTime"}, 1600},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", "FlyToAroundTime"}, 350},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", "ActiveTime", "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", 5, "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type10X", 10, "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type20X", 0, "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {}, {}}});
  EXPECT_EQ(json(call("TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", 4})), R"({"x":-65,"y":55})");
  // The ten-toy bursts of the four toy types are equal.
  for (Value key : {Value("ActiveTime"), Value(0), Value(9)})
    for (std::int64_t toy : {1, 4, 6})
      EXPECT_EQ(json(call("TexasTable_GetProp5X10XDelayEffectInfo", {toy, "Type10X", key})),
                json(call("TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type10X", key})))
          << toy << " " << json(key);
}

// The object's short names built so far, by group.
const std::vector<std::string> kObjectNames = {
    // Lists, entry limits and pop-ups.
    "GetTexasTableAmount", "GetTexasTableInfo", "GetTexasLowerLimit", "GetTexasAni", "GetTexasScoreAni",
    "GetAllTableAmount", "GetTableInfoByKey", "GetTexasBoardBgCfg", "GetTexasServerName", "GetTexasMsgBoxCondition",
    "GetTipsInfo", "GetBlindsNumStandard", "GetNoviceGuideCondition", "GetTexasNeedMoney", "GetOmahaNeedMoney",
    "GetTexasQuickNeedMoney", "GetOmahaQuickNeedMoney", "GetNoMoneyTimer", "GetInviteEnableLowerLimit", "Unload",
    // The scene.
    "GetTexasDealerData", "GetDealActionInfo", "GetChipToDealerInfo", "GetDlgInfo", "GetTexasTable",
    "GetTexasCardData", "GetTexasHandCards", "GetBestCardZoom", "GetResultCount", "GetTexasBoardInfo",
    "GetKillEffect", "GetKillMusic", "GetWinEffWaitTime", "GetTableBlindIndex",
    // The toys.
    "GetPropType", "GetPropUI", "GetPropUIDialogID", "GetPropMotion", "GetPropDialogPos",
    "GetProp5X10XDelayEffectInfo", "GetBounce"};

TEST_F(TexasTable, ObjectHoldsTheShortNamesEachAlsoPrefixed) {
  TablePtr object = h.host.object("TexasTable");
  ASSERT_TRUE(object);
  std::set<std::string> held;
  for (const auto& [key, v] : object->entries()) {
    held.insert(std::string(key.text().value_or("?")));
    EXPECT_TRUE(v.is_op()) << json(key);
  }
  EXPECT_EQ(held, std::set<std::string>(kObjectNames.begin(), kObjectNames.end()));
  for (const std::string& name : kObjectNames)
    EXPECT_EQ(h.host.lookup("TexasTable_" + name), object->get(std::string_view(name))) << name;

  std::set<std::string> published(h.host.module("ini/texastable")->names.begin(),
                                  h.host.module("ini/texastable")->names.end());
  std::set<std::string> wanted = {"TexasTable_GetTexasTableBgInGame", "TexasTable_GetQuickNeedMoney"};
  for (const std::string& name : kObjectNames) wanted.insert("TexasTable_" + name);
  EXPECT_EQ(published, wanted);
  for (const char* outside : {"GetTexasTableBgInGame", "GetQuickNeedMoney"}) {
    EXPECT_TRUE(object->get(outside).is_nil()) << outside;
    EXPECT_TRUE(h.has_op(std::string("TexasTable_") + outside)) << outside;
  }
  EXPECT_FALSE(h.host.lookup("TexasTable_GetCarFlag").truthy());
  EXPECT_EQ(h.host.module("ini/texastable")->release, "TexasTable_Unload");
}

TEST_F(TexasTable, ReleaseWithdrawsThreeNamesAndDropsTheData) {
  TestHost other({"ini/texastable"});
  const std::vector<std::string> before = h.host.registry().names();
  call("TexasTable_Unload");
  const std::vector<std::string> after = h.host.registry().names();
  std::vector<std::string> gone;
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
  EXPECT_EQ(gone, (std::vector<std::string>{"TexasTable_GetChipToDealerInfo", "TexasTable_GetDealActionInfo",
                                            "TexasTable_GetDlgInfo"}));
  EXPECT_FALSE(h.has_op("TexasTable_GetDlgInfo"));
  EXPECT_TRUE(h.has_op("TexasTable_GetTexasNeedMoney"));

  // Getters still standing answer their defaults; constants stay.
  check(h, {{"TexasTable_GetTexasTableAmount", {0, 0}, 0},
            {"TexasTable_GetTexasTableInfo", {0, 0, 0}, {}},
            {"TexasTable_GetAllTableAmount", {0}, 0},
            {"TexasTable_GetTexasMsgBoxCondition", {"Money", "Multiple"}, 0},
            {"TexasTable_GetTexasDealerData", {"Look", -1}, -1},
            {"TexasTable_GetTexasCardData", {"OffsetZ"}, 0},
            {"TexasTable_GetTexasHandCards", {0, 0}, 0},
            {"TexasTable_GetTexasBoardInfo", {4, "y"}, {}},
            {"TexasTable_GetWinEffWaitTime", {0}, 1000},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {1, "Type10X", 2, "x"}, {}},
            {"TexasTable_GetPropType", {1, "CoolTime"}, {}},
            {"TexasTable_GetTexasNeedMoney", {}, 100000},
            {"TexasTable_GetKillEffect", {4}, "liansha_bg2"},
            {"TexasTable_Unload", {}, {}}});
  EXPECT_TRUE(h.object_call("TexasTable", "GetDlgInfo", {"showEmotion"}).is_nil());

  // Another host keeps its own data, and loading again restores everything.
  EXPECT_EQ(other("TexasTable_GetDlgInfo", {"showEmotion"}), Value(2));
  ASSERT_TRUE(h.host.load("ini/texastable"));
  EXPECT_EQ(call("TexasTable_GetDealActionInfo", {10000, 1, "Action"}), Value("fapai"));
}

}  // namespace
}  // namespace hall::test
