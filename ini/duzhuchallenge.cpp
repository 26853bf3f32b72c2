// The domino block challenge of the main screen: the tutorial deal, the
// screen's timings and pictures, the money paid per turn and the tile models.
#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;

// The tutorial deal, tiles as 10 * a + b.
Table guide_info() {
  return Table{{"User", 26},    {"TargetNum", 4}, {"Target1", 12}, {"Target2", 55},
               {"Target3", 4},  {"Target4", 13},  {"Filed1", 25},  {"Filed2", 56}};
}

Table base_info() {
  return Table{
      {"UserCardScale", 0.85},
      {"FiledCardScale", 0.85},
      {"MaxRound", 10},
      {"MoveChangeTime", 0.5},
      {"ScaleChangeTime", 0.3},
      {"RotateChangeTime", 0.3},
      {"ServerTime", 1.5},
      {"GuideMoney", 10000},
      {"GuideMoneyTxtTime", 0.5},
      {"GameMoneyTxtTime", 0.23},
      {"ResultMoneyTxtTime", 0.23},
      {"VIPWaitingTxtTime", 0.3},
      {"VIPMoneyTxtTime", 0.5},
      {"NextTurnRotateTime", 0.3},
      {"RotateWitingTime", 0.5},
      // Arrows by state: 0 choosing, 1 right, 2 wrong; frames likewise.
      {"JT_0", "zxjl_jiantou2"},
      {"JT_1", "zxjl_jiantou1"},
      {"JT_2", "zxjl_jiantou3"},
      {"Kuang_0", "zxjl_paihuang"},
      {"Kuang_1", "zxjl_pailv"},
      {"Kuang_2", "zxjl_paihong"},
  };
}

// Turns 1 to 10 pay 1000 times the turn.
constexpr int64_t kRounds = 10;
constexpr int64_t kRoundMoneyUnit = 1000;

Table round_money() {
  Table t;
  for (int64_t turn = 1; turn <= kRounds; ++turn) t.set(turn, turn * kRoundMoneyUnit);
  return t;
}

// Tile models: the 28 codes 10 * a + b (0 <= a <= b <= 6) in ascending order
// take the models from 10023 on; a face-down tile (-1) is 10022.
constexpr int64_t kFirstTileModel = 10023;
constexpr int64_t kFaceDownCode = -1;
constexpr int64_t kFaceDownModel = 10022;

Table card_info() {
  Table t;
  int64_t model = kFirstTileModel;
  for (int64_t a = 0; a <= 6; ++a)
    for (int64_t b = a; b <= 6; ++b) t.set(10 * a + b, model++);
  t.set(kFaceDownCode, kFaceDownModel);
  return t;
}

}  // namespace

void load_duzhuchallenge(ModuleBuilder& m) {
  m.object("duzhuchallenge");
  m.field("GuideInfo", guide_info());
  m.field("BaseInfo", base_info());
  m.field("RoundMoney", round_money());
  m.field("CardInfo", card_info());
}

}  // namespace hall
