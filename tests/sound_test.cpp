/*
 * Checks which sound file ini/sound gives for an event key, and that its release drops the files
 * but not the reminder time.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(Sound, FilesByEventKey) {
  TestHost h({"ini/sound"});
  // Keys match character for character: the double v in chat_privvate belongs to the key, and a
  // capital letter or a trailing space gives nil. A number or a missing key gives nil too.
  expect_cases(h, "Sound_GetSoundName",
               {
                   {{"flipcard"}, "sound/holdem_flip.mp3"},
                   {{"laycard"}, "sound/holdem_flip.mp3"},
                   {{"chat_privvate"}, "sound/holdem_beep.mp3"},
                   {{"chat_private"}, {}},
                   {{"Chat_Privvate"}, {}},
                   {{"chat_privvate "}, {}},
                   {{"scenesub10"}, "sound/gaple_game.bgm.mp3"},
                   {{"scenesub14"}, "sound/domino_game.bgm.ogg"},
                   {{"scenesub15"}, {}},
                   {{"scene"}, {}},
                   {{""}, {}},
                   {{2}, {}},
                   {{{}}, {}},
               });
  EXPECT_EQ(h("Sound_GetTexasRemind"), Value(5));
}

TEST(Sound, ReleaseKeepsTheReminderTime) {
  TestHost h({"ini/sound"});
  EXPECT_TRUE(h.host.release("ini/sound"));
  EXPECT_TRUE(h("Sound_GetSoundName", {"flipcard"}).is_nil());
  EXPECT_EQ(h("Sound_GetTexasRemind"), Value(5));
}

}  // namespace
}  // namespace hall::test
