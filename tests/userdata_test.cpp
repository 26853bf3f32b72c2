#include "support.hpp"

namespace hall::test {
namespace {

struct Step {
  const char* op;   // "set", "reset" or "unload"
  Value arg;
  Value type, is_new, is_passion;  // the state after the step
};

void walk(std::initializer_list<Step> steps) {
  TestHost h({"ini/userdata"});
  for (const Step& s : steps) {
    std::string what = std::string(s.op) + " " + json(s.arg);
    if (std::string_view(s.op) == "set") h("UserData_SetServerType", {s.arg});
    if (std::string_view(s.op) == "reset") h("UserData_ResetDynamicData");
    if (std::string_view(s.op) == "unload") h("UserData_Unload");
    EXPECT_EQ(h("UserData_GetServerType"), s.type) << what;
    EXPECT_EQ(h("UserData_IsNewServer"), s.is_new) << what;
    EXPECT_EQ(h("UserData_IsPassionServer"), s.is_passion) << what;
  }
}

TEST(UserData, FreshStateHasNoValues) {
  TestHost h({"ini/userdata"});
  EXPECT_TRUE(h("UserData_GetServerType").is_nil());
  EXPECT_TRUE(h("UserData_IsNewServer").is_nil());
  EXPECT_TRUE(h("UserData_IsPassionServer").is_nil());
}

TEST(UserData, SwitchesRiseAndOnlyResetLowersThem) {
  walk({{"set", 24, 24, true, true},
        {"set", 4, 4, true, true},
        {"reset", {}, 0, false, false},
        {"set", 8, 8, true, false},
        {"set", 28, 28, true, true},
        {"unload", {}, 0, false, false}});
}

TEST(UserData, FirstSetWithoutFlagsLeavesSwitchesUnset) {
  walk({{"set", 0, 0, {}, {}}, {"set", 3, 3, {}, {}}, {"set", 16, 16, {}, true}});
}

TEST(UserData, NonWholeOrMissingTypeIsStoredWithoutRaisingSwitches) {
  walk({{"set", 24.5, 24.5, {}, {}},
        {"set", "24", "24", {}, {}},
        {"set", {}, {}, {}, {}},
        {"set", true, true, {}, {}},
        {"set", 24.0, 24, true, true}});
}

// The host's AND decides for negative types too: -24 has bit 8 but not 16,
// -16 has bit 16 but not 8, -1 has both, -32 neither.
TEST(UserData, NegativeTypesRaiseTheSwitchesTheirBitsCarry) {
  walk({{"set", -32, -32, {}, {}}, {"set", -24, -24, true, {}}, {"reset", {}, 0, false, false},
        {"set", -16, -16, false, true}, {"reset", {}, 0, false, false}, {"set", -1, -1, true, true}});
  // A host whose AND answers its own numbers is read as it answers.
  TestHost h({"ini/userdata"});
  h.host.registry().publish("Cpp_And", bind([](std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    return a == -8 && b == 8 ? 1 : -1;
  }));
  h("UserData_SetServerType", {-8});
  EXPECT_EQ(h("UserData_IsNewServer"), Value(true));
  EXPECT_TRUE(h("UserData_IsPassionServer").is_nil());  // an answer of -1 is not above 0
}

TEST(UserData, ReadsTheHostsBitwiseAndAtCallTime) {
  TestHost h({"ini/userdata"});
  // A host whose AND answers 0 raises nothing.
  h.host.registry().publish("Cpp_And", bind([] { return 0; }));
  h("UserData_SetServerType", {24});
  EXPECT_TRUE(h("UserData_IsNewServer").is_nil());
  // A host without Cpp_And still tests the bits.
  h.host.registry().withdraw("Cpp_And");
  h("UserData_SetServerType", {24});
  EXPECT_EQ(h("UserData_IsPassionServer"), Value(true));
}

TEST(UserData, ModuleObjectHoldsTheSameOperations) {
  TestHost h({"ini/userdata"});
  h.object_call("UserData", "SetServerType", {16});
  EXPECT_EQ(h("UserData_IsPassionServer"), Value(true));
  EXPECT_EQ(h.host.module("ini/userdata")->release, "UserData_Unload");
}

}  // namespace
}  // namespace hall::test
