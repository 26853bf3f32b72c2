// The chat and notice modules: each module object holds exactly its
// operations under their short names, the same operations the entry points
// publish, and no data fields; its Unload is the module's release. The prize
// channel publishes entry points only.
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

TEST(ChatObjects, ObjectsHoldTheEntryPointsUnderTheirShortNames) {
  // The set ops serves twice: as the exact keys the object must hold, and through its size as the
  // number of entry points the module must publish.
  struct Case {
    const char *path, *object, *prefix;
    std::set<std::string> ops;
  };
  const Case cases[] = {
      {"ini/quicktext", "QuickText", "QuickText_",
       {"GetQuickText", "GetQuickTextEx", "GetQuickTextTalk", "GetQuickTextTalkEx", "Unload"}},
      {"ini/quickvoice", "QuickVoice", "QuickVoice_", {"GetCount", "GetText", "GetSound", "Unload"}},
      {"ini/singleemotion", "SingleEmotion", "SingleEmotion_", {"GetEmotionToAni", "Unload"}},
      {"ini/msglinkconfig", "MsgLinkConfig", "MsgLinkConfig_",
       {"GetClickLink", "GetLinkDataCount", "GetLinkData", "Unload"}},
      {"ini/mmolinkconfig", "MMOLinkConfig", "MMOLinkConfig_", {"GetSkipLinkCount", "GetSkipLink", "Unload"}},
      {"ini/bulletin", "Bulletin", "Bulletin_", {"GetPos", "GetShowData", "Unload"}},
      {"ini/sound", "Sound", "Sound_", {"GetSoundName", "GetTexasRemind", "Unload"}},
  };
  for (const Case& c : cases) {
    TestHost h({c.path});
    const ModuleRecord* rec = h.host.module(c.path);
    TablePtr object = h.host.object(c.object);
    // Both pointers are dereferenced below, so a module that failed to load or has no object ends
    // the test here.
    ASSERT_TRUE(rec && object) << c.path;
    EXPECT_EQ(rec->release, std::string(c.prefix) + "Unload") << c.path;
    std::set<std::string> held;
    for (const auto& [key, op] : object->entries()) {
      // A key that is not text becomes "?", which no expected set contains, so it shows up as a
      // mismatch instead of being skipped.
      std::string name(key.text().value_or("?"));
      held.insert(name);
      EXPECT_TRUE(op.is_op()) << c.object << "." << name;
      // The object's value must equal what the host finds under the prefixed name: GetPos in
      // Bulletin is compared with Bulletin_GetPos.
      EXPECT_EQ(op, h.host.lookup(c.prefix + name)) << c.object << "." << name;
    }
    EXPECT_EQ(held, c.ops) << c.path;
    // The loop only goes from object to entry points. The equal count closes the other direction:
    // QuickText holds five operations, so a sixth published name without a place in the object
    // fails here.
    EXPECT_EQ(rec->names.size(), c.ops.size()) << c.path;
  }
}

TEST(ChatObjects, PrizeChannelHasEntryPointsOnly) {
  TestHost h({"ini/prizebroadcast"});
  const ModuleRecord* rec = h.host.module("ini/prizebroadcast");
  ASSERT_TRUE(rec);
  EXPECT_FALSE(rec->object);
  EXPECT_EQ(rec->release, "PrizeBroadcast_Unload");
  const std::set<std::string> want = {
      "PrizeBroadcast_GetBroadcastMax",   "PrizeBroadcast_GetWidthInterval",
      "PrizeBroadcast_GetTimerInterval",  "PrizeBroadcast_GetBroadcastFontColor",
      "PrizeBroadcast_GetBroadcastIcon",  "PrizeBroadcast_IsBroadcastMapID",
      "PrizeBroadcast_Unload"};
  // Both sides are compared as sets, since the order in which the module publishes its names does
  // not matter.
  EXPECT_EQ(std::set<std::string>(rec->names.begin(), rec->names.end()), want);
  // The record only lists names; this checks that the host also has an operation behind each of
  // them.
  for (const std::string& name : want) EXPECT_TRUE(h.has_op(name)) << name;
}

}  // namespace
}  // namespace hall::test
