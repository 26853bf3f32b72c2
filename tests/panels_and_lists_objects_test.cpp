// What the rewards window, side panels, challenges and entry lists hand out:
// the object holds each entry point under its short name, the release is
// the one named, and the object-only modules publish no names at all.
#include "support.hpp"

namespace hall::test {
namespace {

TEST(PanelsAndLists, ObjectsHoldTheEntryPointsUnderTheirShortNames) {
  struct Case {
    const char *path, *object, *prefix, *release;
  };
  const Case cases[] = {
      {"ini/rewardinterfacemain", "RewardInterfaceMain", "RewardInterfaceMain_", ""},
      {"ini/socialgroup", "SocialGroup", "SocialGroup_", "SocialGroup_Unload"},
      {"ini/minimapareapanel", "MinimapAreaPanel", "MinimapAreaPanel_", ""},
      {"ini/signin", "signin", "signin_", "signin_Unload"},
      {"ini/video", "Video", "Video_", "Video_Unload"},
      {"ini/multiplayergame", "MultiPlayerGame", "MultiPlayerGame_", "MultiPlayerGame_Unload"},
      {"ini/goldflycfg", "GoldFlyCfg", "GoldFlyCfg_", ""},
  };
  for (const Case& c : cases) {
    TestHost h({c.path});
    const ModuleRecord* rec = h.host.module(c.path);
    ASSERT_TRUE(rec) << c.path;
    EXPECT_EQ(rec->release, c.release) << c.path;
    EXPECT_EQ(rec->object_name, c.object) << c.path;
    const std::string prefix = c.prefix;
    for (std::string_view name : rec->names) {
      EXPECT_TRUE(name.starts_with(prefix)) << name;
      if (!rec->object) continue;
      EXPECT_EQ(rec->object->get(name.substr(prefix.size())), h.host.lookup(name)) << name;
    }
    if (!rec->object) continue;
    for (const auto& [key, v] : rec->object->entries()) {
      if (!v.is_op()) continue;  // data fields, such as the tab type constants
      EXPECT_EQ(v, h.host.lookup(prefix + std::string(key.text().value_or("?")))) << c.path;
    }
  }
}

TEST(PanelsAndLists, ObjectOnlyModulesPublishNothing) {
  struct Case {
    const char *path, *object;
  };
  const Case cases[] = {{"ini/duzhuchallenge", "duzhuchallenge"},
                        {"ini/cfgxuanpai", "xuanpai"},
                        {"ini/wordcollection", "wordcollection"},
                        {"ini/minigame", "minigame"}};
  for (const Case& c : cases) {
    TestHost h({c.path});
    const ModuleRecord* r = h.host.module(c.path);
    ASSERT_TRUE(r) << c.path;
    EXPECT_TRUE(r->names.empty()) << c.path;
    EXPECT_TRUE(r->release.empty()) << c.path;
    EXPECT_TRUE(h.host.object(c.object)) << c.path;
  }
}

}  // namespace
}  // namespace hall::test
