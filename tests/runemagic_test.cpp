#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

std::string retaliation(const char* cap) {
  return std::string("Passive Rune skill for Warrior.Increases counterattack chance to 20% and damage cap by ") + cap +
         ".(Requires~Warrior-to-Warrior~rebirth~and~Reflect~skill.)";
}

TEST(RuneMaigc, RetaliationTextsByLevel) {
  TestHost h({"ini/runemagic"});
  expect_cases(h, "RuneMaigc_GetStatusInfo",
               {
                   {{4021401, "desc", "d"}, retaliation("9000")},
                   {{4021402, "desc", "d"}, retaliation("10000")},
                   {{4021405, "desc", "d"}, retaliation("11500")},
                   {{4021410, "desc", "d"}, retaliation("14000")},
                   {{4021401, "name", "d"}, "Retaliation"},
                   {{4021410, "name", "d"}, "Retaliation"},
                   {{4021401, "icon", "d"}, "d"},  // no such field
                   {{4021400, "name", "d"}, "d"},  // no such rune magic type
                   {{4021411, "name", "d"}, "d"},
                   {{"4021401", "name", "d"}, "d"},
                   {{4021401, "name"}, "Retaliation"},
                   {{4021499, "name"}, kNil},
                   {{{}, "name", 7}, 7},
                   {{4021401, {}, 7}, 7},
               });
}

TEST(RuneMaigc, ReleaseDropsTheTexts) {
  TestHost h({"ini/runemagic"});
  EXPECT_EQ(h.object_call("RuneMaigc", "GetStatusInfo", {4021403, "name", "d"}), Value("Retaliation"));
  EXPECT_EQ(h.host.module("ini/runemagic")->release, "RuneMaigc_Unload");
  ASSERT_TRUE(h.host.release("ini/runemagic"));
  EXPECT_EQ(h("RuneMaigc_GetStatusInfo", {4021401, "name", "d"}), Value("d"));
  EXPECT_EQ(h.object_call("RuneMaigc", "GetStatusInfo", {4021401, "desc", "d"}), Value("d"));
  h.object_call("RuneMaigc", "Unload");  // a second release is harmless
}

}  // namespace
}  // namespace hall::test
