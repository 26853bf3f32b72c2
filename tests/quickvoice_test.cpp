#include "support.hpp"

namespace hall::test {
namespace {

TEST(QuickVoice, TextKeysRunThroughThreeGroups) {
  TestHost h({"ini/quickvoice"});
  EXPECT_EQ(h("QuickVoice_GetCount"), Value(86));
  expect_cases(h, "QuickVoice_GetText",
               {
                   {{0}, "STR_QUICK_VOICE_COMMON_0"},
                   {{23}, "STR_QUICK_VOICE_COMMON_23"},
                   {{24}, "STR_QUICK_VOICE_LOSE_0"},
                   {{69}, "STR_QUICK_VOICE_LOSE_45"},
                   {{70}, "STR_QUICK_VOICE_WIN_0"},
                   {{85.0}, "STR_QUICK_VOICE_WIN_15"},
                   {{86}, ""},
                   {{-1}, ""},
                   {{0.5}, ""},
                   {{"0"}, ""},
                   {{INT64_MAX}, ""},
                   {{}, ""},
               });
  // Within a group the key's number rises by one with the index.
  struct Group {
    std::int64_t first, last;
    std::string prefix;
  };
  for (const Group& g : {Group{0, 23, "STR_QUICK_VOICE_COMMON_"}, Group{24, 69, "STR_QUICK_VOICE_LOSE_"},
                         Group{70, 85, "STR_QUICK_VOICE_WIN_"}})
    for (std::int64_t i = g.first; i <= g.last; ++i)
      EXPECT_EQ(h("QuickVoice_GetText", {i}), Value(g.prefix + std::to_string(i - g.first))) << i;
}

TEST(QuickVoice, SoundIsEmptyAtTheFirstMissingLevel) {
  TestHost h({"ini/quickvoice"});
  for (const Value& sex : {Value(0), Value(1), Value("male"), Value()})
    for (const Value& phrase : {Value(0), Value(85), Value(86)})
      for (const Value& language : {Value(1), Value("en"), Value()})
        EXPECT_EQ(h("QuickVoice_GetSound", {sex, phrase, language}), Value(""))
            << json(sex) << " " << json(phrase) << " " << json(language);
}

TEST(QuickVoice, ReleaseDropsTheData) {
  TestHost h({"ini/quickvoice"});
  EXPECT_TRUE(h.host.release("ini/quickvoice"));
  EXPECT_EQ(h("QuickVoice_GetCount"), Value(0));
  EXPECT_EQ(h("QuickVoice_GetText", {0}), Value(""));
  EXPECT_EQ(h("QuickVoice_GetSound", {0, 0, 0}), Value(""));
}

}  // namespace
}  // namespace hall::test
