// The boss home: no boss event is configured, before and after release.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/bosshome";

TEST(BossHome, NoEventsAnswerNoFields) {
  TestHost h({kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "BossHome_Unload");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "loaded" : "released");
    expect_cases(h, "BossHome_GetSetAmount", {{{}, 0}});
    for (std::int64_t row : {0, 1, 2})
      for (const char* field : {"Title", "Date", "Map", "Num", "Item1", "Monopoly1", "Amount"})
        expect_cases(h, "BossHome_GetInfo", {{{row, field}, {}}});
    h("BossHome_Unload");
  }
  EXPECT_EQ(h.object_call("BossHome", "GetSetAmount"), Value(0));
}

}  // namespace
}  // namespace hall::test
