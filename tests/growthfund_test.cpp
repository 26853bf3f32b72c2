// The growth fund: nine tiers counted, none shipped.
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/growthfund";

TEST(GrowthFund, PublishesThreeOperations) {
  TestHost h({kModule});
  const ModuleRecord* m = h.host.module(kModule);
  EXPECT_EQ(m->names, (std::vector<std::string>{"GrowthFund_GetSetAmount", "GrowthFund_GetInfo", "GrowthFund_Unload"}));
  EXPECT_EQ(m->release, "GrowthFund_Unload");
  EXPECT_EQ(h.object_call("GrowthFund", "GetSetAmount"), Value(9));
}

TEST(GrowthFund, NineTiersCountedAndNoneShipped) {
  TestHost h({kModule});
  EXPECT_EQ(h("GrowthFund_GetSetAmount"), Value(9));
  // The loop runs one past the nine counted tiers at either end, so ids 0 and 10 and the counted
  // ids 1 to 9 must answer alike: nil for every field asked.
  for (std::int64_t tier = 0; tier <= 10; ++tier)
    for (const char* field : {"LevRequired", "Num", "Item1", "Monopoly1"})
      EXPECT_EQ(h("GrowthFund_GetInfo", {tier, field}), Value()) << tier << " " << field;
  EXPECT_EQ(h("GrowthFund_GetInfo"), Value());
}

TEST(GrowthFund, ReleaseKeepsTheTierCount) {
  TestHost h({kModule});
  // Release reports success, yet the count still reads 9 afterwards. A caller that loops up to
  // GetSetAmount therefore has to cope with nil from GetInfo.
  EXPECT_TRUE(h.host.release(kModule));
  EXPECT_EQ(h("GrowthFund_GetSetAmount"), Value(9));
  EXPECT_EQ(h("GrowthFund_GetInfo", {1, "Num"}), Value());
}

}  // namespace
}  // namespace hall::test
