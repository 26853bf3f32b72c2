// The mini-game hall's entry buttons: a constant object keyed by button name.
#include "support.hpp"

namespace hall::test {
namespace {

TEST(MiniGame, EntryButtonsByName) {
  TestHost h({"ini/minigame"});
  TablePtr o = h.host.object("minigame");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->size(), 10u);
  EXPECT_EQ(o->get("btn_rukoutoubao")["TagTitle"], Value("zhujiemian_iconhot"));
  EXPECT_EQ(o->get("btn_rukousenlinwuhui")["SpineTitle"], Value("bonus_senlinwuhuui"));
  EXPECT_EQ(o->get("btn_rukousenlinwuhui")["TagTitle"], Value(""));
  EXPECT_EQ(o->get("btn_rukoublackjack")["TagTitle"], Value("zhujiemian_iconnew"));
  EXPECT_EQ(o->get("btn_rukouhuojian")["SpineTitle"], Value("zjm_crash"));
  EXPECT_EQ(o->get("btn_unknown"), Value());
}

}  // namespace
}  // namespace hall::test
