// The letter collection of the main screen: letters to collect, the three
// collection rewards and the screen's timings and flight offsets.
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;

constexpr int64_t kRewardCount = 3;
constexpr int64_t kRewardTemplate = 4005;  // AwardItemCfg template
constexpr std::string_view kRewardImg = "tyfgui_jinbi1";
constexpr int64_t kRewardGold = 30000;

Table base_info() {
  Table t{
      {"LetterNum", 10},
      {"BgTimeText", "STR_WORD_COLLECT_BG_TIME"},
      {"NewCardTime", 2},
      {"LiHeTimeOutGame", 5},
      {"LiHeTimeInGame", 3},
      {"CardFlyTime", 0.75},
      {"CardFlyEndPosOffsetX", -4},
      {"CardFlyEndPosOffsetY", -14},
      {"LiHeFlyTime", 0.5},
      {"LiHeFlyEndPosOffsetX", -55},
      {"LiHeFlyEndPosOffsetY", -55},
  };
  // Reward1 to Reward3 with their pictures and gold: the same for all three.
  for (int64_t i = 1; i <= kRewardCount; ++i) {
    std::string key = "Reward" + std::to_string(i);
    t.set(std::string_view(key), kRewardTemplate);
    t.set(std::string_view(key + "Img"), kRewardImg);
    t.set(std::string_view(key + "Gold"), kRewardGold);
  }
  return t;
}

}  // namespace

void load_wordcollection(ModuleBuilder& m) {
  m.object("wordcollection");
  m.field("BaseInfo", base_info());
}

}  // namespace hall
