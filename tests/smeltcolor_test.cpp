/*
 * Checks that a colour lookup in ini/smeltcolor tries the group's entry for the key first, then
 * the group's default, and answers nil when the group has no default or is unknown.
 */
#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

TEST(SmeltColor, KeyThenGroupDefault) {
  TestHost h({"ini/smeltcolor"});
  // 2.0 finds the entry for 2, but the text "2" and a nil key fall to the default. An unlisted key
  // therefore gives a colour or nil depending on its group.
  expect_cases(h, "SmeltColor_GetColor",
               {
                   {{"LevelColor", 2}, 0xff00ff00},
                   {{"LevelColor", 3}, 0xff0000ff},
                   {{"LevelColor", 1}, 0xfffef9c7},  // no entry: the group's default
                   {{"LevelColor", 0}, 0xfffef9c7},
                   {{"LevelColor", 2.0}, 0xff00ff00},
                   {{"LevelColor", "2"}, 0xfffef9c7},
                   {{"LevelColor", {}}, 0xfffef9c7},
                   {{"ItemColor", 410005}, 0xfff9ba22},
                   {{"ItemColor", 410004}, 0xfffef9c7},
                   {{"TimeColor", 7}, 0xff03fa01},
                   {{"NameColor", 0}, 0xfffef9c7},
                   {{"RankTimeColor", 5}, 0xfffef9c7},
                   {{"StoveColor", 23581}, 0xffd4f3ff},
                   {{"StoveColor", 1}, kNil},  // no default in this group
                   {{"StoveColor", 0}, kNil},
                   {{"Other", 0}, kNil},
                   {{{}, 2}, kNil},
               });
  EXPECT_EQ(h.object_call("SmeltColor", "GetColor", {"ItemColor", 410003}), Value(0xfff9ba22));
  EXPECT_EQ(h.host.module("ini/smeltcolor")->release, "");
}

}  // namespace
}  // namespace hall::test
