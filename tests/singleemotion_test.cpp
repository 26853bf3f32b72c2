#include "support.hpp"

namespace hall::test {
namespace {

// Every call writes the code asked for, then the animation found (an empty
// line for a code without a row).
TEST(SingleEmotion, CodesAndTheirTwoOutputLines) {
  struct C {
    Value code;
    Value want;
    std::string output;
  };
  const C cases[] = {
      {"#00", "ICON0", "#00\nICON0\n"},
      {"#07", "ICON7", "#07\nICON7\n"},
      {"#08", "", "#08\n\n"},
      {"#7", "", "#7\n\n"},
      {"#007", "", "#007\n\n"},
      {"", "", "\n\n"},
      {7, "", "7\n\n"},
      {{}, "", "\n\n"},
  };
  for (const C& c : cases) {
    TestHost h({"ini/singleemotion"});
    EXPECT_EQ(h("SingleEmotion_GetEmotionToAni", {c.code}), c.want) << json(c.code);
    EXPECT_EQ(h.output(), c.output) << json(c.code);
  }
}

TEST(SingleEmotion, ReleaseDropsTheTable) {
  TestHost h({"ini/singleemotion"});
  EXPECT_TRUE(h.host.release("ini/singleemotion"));
  EXPECT_EQ(h("SingleEmotion_GetEmotionToAni", {"#00"}), Value(""));
  EXPECT_EQ(h.output(), "#00\n\n");
}

}  // namespace
}  // namespace hall::test
