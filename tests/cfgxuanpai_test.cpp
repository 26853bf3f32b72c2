// The card pick: a constant object with one operation.
#include "support.hpp"

namespace hall::test {
namespace {

TEST(XuanPai, TotalMoneyIsTheSumOfTheTurns) {
  TestHost h({"ini/cfgxuanpai"});
  EXPECT_EQ(h.object_call("xuanpai", "GetTotalMoney"), Value(55000));
  const Value rounds = h.host.object("xuanpai")->get("RoundMoney");
  EXPECT_EQ(rounds[1], Value(1000));
  EXPECT_EQ(rounds[10], Value(10000));
  EXPECT_EQ(rounds.table()->length(), 10);
}

}  // namespace
}  // namespace hall::test
