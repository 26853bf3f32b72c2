/*
 * Checks a lookup that takes a numeric rune magic type, a field name and a default, and answers a
 * text or that default. One test pins exact texts and the fallback cases, a second walks four
 * families of ten levels to check the pattern they share, and the last shows what remains after
 * the module is released. Each test loads the module into its own host, so the release cannot
 * affect the others.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// A default-constructed Value is nil, which is the answer when the lookup fails and the caller
// gave no default.
const Value kNil;

// Builds the expected description from its one varying part, the damage cap. The tildes belong to
// the expected text and must not be turned into blanks.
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

// Every passive skill comes in ten levels 40CSS01 to 40CSS10 under one name,
// the description naming the profession and its rebirth requirement and
// differing between levels only in one rising figure.
TEST(RuneMaigc, EverySkillHasTenLevelsWithOneRisingFigure) {
  TestHost h({"ini/runemagic"});
  // Reads the first number after the first " by ", which skips an earlier percentage. In the block
  // text the 15 is passed over, and stoll stops at the full stop of "5600.(Requires", giving 5600.
  auto figure = [](const std::string& desc) {
    // The digits that differ from level 1's text.
    const std::size_t at = desc.find_first_of("0123456789", desc.find(" by "));
    return std::stoll(desc.substr(at));
  };
  for (std::int64_t base : {4021400, 4021500, 4021600, 4021700}) {
    const Value name = h("RuneMaigc_GetStatusInfo", {base + 1, "name", "d"});
    // Level 1 supplies the name that the other levels must repeat. An answer equal to the default
    // "d" would mean that the entry is absent, so the test stops there.
    ASSERT_TRUE(name.is_text() && name != Value("d")) << base;
    long long previous = 0;
    for (std::int64_t level = 1; level <= 10; ++level) {
      EXPECT_EQ(h("RuneMaigc_GetStatusInfo", {base + level, "name", "d"}), name) << base + level;
      const std::string desc(*h("RuneMaigc_GetStatusInfo", {base + level, "desc", "d"}).text());
      EXPECT_EQ(desc.rfind("Passive Rune skill for ", 0), 0u) << desc;
      EXPECT_NE(desc.find("rebirth~and~"), std::string::npos) << desc;
      EXPECT_EQ(desc.find(' ', desc.find("(Requires")), std::string::npos) << desc;  // blanks written as ~
      EXPECT_GT(figure(desc), previous) << desc;
      previous = figure(desc);
    }
    // The ids just outside the range, such as 4021400 and 4021411, must give the default, which
    // bounds the family at exactly ten levels.
    EXPECT_EQ(h("RuneMaigc_GetStatusInfo", {base, "name", "d"}), Value("d")) << base;
    EXPECT_EQ(h("RuneMaigc_GetStatusInfo", {base + 11, "name", "d"}), Value("d")) << base;
  }
  expect_cases(h, "RuneMaigc_GetStatusInfo", {{{4021510, "desc", "d"},
                                               "Passive Rune skill for Warrior.Increases block chance to 15% and "
                                               "reduces the damage of a blocked hit by 5600.(Requires~Warrior-to-"
                                               "Warrior~rebirth~and~Shield~Block~skill.)"}});
}

TEST(RuneMaigc, ReleaseDropsTheTexts) {
  TestHost h({"ini/runemagic"});
  EXPECT_EQ(h.object_call("RuneMaigc", "GetStatusInfo", {4021403, "name", "d"}), Value("Retaliation"));
  EXPECT_EQ(h.host.module("ini/runemagic")->release, "RuneMaigc_Unload");
  ASSERT_TRUE(h.host.release("ini/runemagic"));
  // The operations stay callable after the release; with the texts gone, they answer the caller's
  // default.
  EXPECT_EQ(h("RuneMaigc_GetStatusInfo", {4021401, "name", "d"}), Value("d"));
  EXPECT_EQ(h.object_call("RuneMaigc", "GetStatusInfo", {4021401, "desc", "d"}), Value("d"));
  h.object_call("RuneMaigc", "Unload");  // a second release is harmless
}

}  // namespace
}  // namespace hall::test
