// The letter collection: a constant object read by its screen.
#include "support.hpp"

namespace hall::test {
namespace {

TEST(WordCollection, ThreeEqualRewards) {
  TestHost h({"ini/wordcollection"});
  const Value base = h.host.object("wordcollection")->get("BaseInfo");
  EXPECT_EQ(base["LetterNum"], Value(10));
  for (const char* r : {"Reward1", "Reward2", "Reward3"}) {
    EXPECT_EQ(base[r], Value(4005)) << r;
    // "Reward1" becomes "Reward1Img" here. The joined string is a temporary, and the view into it
    // stays valid until the comparison ends.
    EXPECT_EQ(base[std::string_view(std::string(r) + "Img")], Value("tyfgui_jinbi1")) << r;
    EXPECT_EQ(base[std::string_view(std::string(r) + "Gold")], Value(30000)) << r;
  }
  // A field that does not exist reads as an empty value, which shows that the rewards stop at
  // three.
  EXPECT_EQ(base["Reward4"], Value());
  EXPECT_EQ(base["CardFlyTime"], Value(0.75));
  EXPECT_EQ(base["CardFlyEndPosOffsetY"], Value(-14));
  EXPECT_EQ(base["LiHeFlyEndPosOffsetX"], Value(-55));
}

}  // namespace
}  // namespace hall::test
