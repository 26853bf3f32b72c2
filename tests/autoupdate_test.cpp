/*
 * Checks that a setting is found by section and key and that the caller's default comes back when
 * either fails to match. The global call and the object's method must agree on each case. Release
 * empties the settings but leaves the call in place, so later lookups answer the default.
 */
#include "support.hpp"

namespace hall::test {
namespace {

struct SettingCase {
  Value section, key, def, want;
};

TEST(AutoUpdate, SettingsAndDefaults) {
  // IsIpad is stored as 0 and must win over the default 1, so a stored zero is not taken for a
  // missing value. The four bits of Data add up to 1648361472, which still fits a signed 32-bit
  // int.
  const SettingCase cases[] = {
      {"WinScreen", "IsIpad", 1, 0},
      {"WinScreen", "ScreenWidth", {}, 1334},
      {"WinScreen", "ScreenHeight", {}, 750},
      {"AutoUpdate", "NeedUpdateHintMB", {}, 50},
      {"GraphicDetail", "Data", {}, (1 << 22) | (1 << 25) | (1 << 29) | (1 << 30)},
      {"Nowhere", "IsIpad", 1, 1},            // absent section
      {"WinScreen", "HintNums", "d", "d"},    // a key of another section
      {"winscreen", "IsIpad", 7, 7},          // sections match exactly
      {{}, "IsIpad", 7, 7},
      {"WinScreen", 1334, 7, 7},
      {"WinScreen", {}, {}, {}},
  };
  TestHost h({"autoupdate/ini/autoupdate"});
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(json(c.section) + " " + json(c.key));
    EXPECT_EQ(h("AutoUpdate_GetBaseInfo", {c.section, c.key, c.def}), c.want);
    EXPECT_EQ(h.object_call("AutoUpdate", "GetBaseInfo", {c.section, c.key, c.def}), c.want);
  }
}

TEST(AutoUpdate, ReleaseDropsTheSettings) {
  TestHost h({"autoupdate/ini/autoupdate"});
  EXPECT_EQ(h.host.module("autoupdate/ini/autoupdate")->release, "AutoUpdate_Unload");
  EXPECT_TRUE(h.host.release("autoupdate/ini/autoupdate"));
  // The default differs from the stored 0, so the answer 1 proves that the setting is gone.
  EXPECT_EQ(h("AutoUpdate_GetBaseInfo", {"WinScreen", "IsIpad", 1}), Value(1));
  EXPECT_TRUE(h("AutoUpdate_GetBaseInfo", {"WinScreen", "ScreenWidth"}).is_nil());
  h("AutoUpdate_Unload");  // a second release is harmless
  EXPECT_TRUE(h.has_op("AutoUpdate_GetBaseInfo"));
}

}  // namespace
}  // namespace hall::test
