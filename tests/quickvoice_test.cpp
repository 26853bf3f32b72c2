/*
 * Checks a table of 86 voice phrases through three getters: the count, the text key by index, and
 * the sound path by sex, index and language. Text and sound share one index that starts at 0, and
 * the tests tie them together by deriving the end of each path from the text key.
 */
#include <cctype>
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

TEST(QuickVoice, TextKeysRunThroughThreeGroups) {
  TestHost h({"ini/quickvoice"});
  EXPECT_EQ(h("QuickVoice_GetCount"), Value(86));
  // The rows probe both sides of each group border (23 and 24, 69 and 70) and both ends of the
  // table. The real 85.0 finds its row, while 0.5 and the string "0" get "".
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
    // Both ends are inclusive, so 24 to 69 is 46 keys, numbered 0 to 45.
    std::int64_t first, last;
    std::string prefix;
  };
  // The ranges meet without gap or overlap: 24 + 46 + 16 = 86, the full count.
  for (const Group& g : {Group{0, 23, "STR_QUICK_VOICE_COMMON_"}, Group{24, 69, "STR_QUICK_VOICE_LOSE_"},
                         Group{70, 85, "STR_QUICK_VOICE_WIN_"}})
    for (std::int64_t i = g.first; i <= g.last; ++i)
      EXPECT_EQ(h("QuickVoice_GetText", {i}), Value(g.prefix + std::to_string(i - g.first))) << i;
}

TEST(QuickVoice, EveryPhraseIsVoicedPerSexAndLanguageAfterItsKey) {
  TestHost h({"ini/quickvoice"});
  // Arguments are sex, phrase index and language. For {2, 69, 9}, sex 2 gives "f", language 9
  // gives the folder "tu", and index 69 is number 69 - 24 = 45 of its group, hence "lose_45".
  expect_cases(h, "QuickVoice_GetSound",
               {
                   {{1, 0, 2}, "sound/quickvoice/en/m_common_0.mp3"},
                   {{2, 23, 1}, "sound/quickvoice/ar/f_common_23.mp3"},
                   {{1, 24, 7}, "sound/quickvoice/ta/m_lose_0.mp3"},
                   {{2, 69, 9}, "sound/quickvoice/tu/f_lose_45.mp3"},
                   {{1.0, 70, 10}, "sound/quickvoice/id/m_win_0.mp3"},
                   {{2, 85, 2.0}, "sound/quickvoice/en/f_win_15.mp3"},
               });
  // The file of each phrase carries its key's group and number.
  std::set<std::string> files;
  for (std::int64_t sex : {1, 2})
    for (std::int64_t i = 0; i < 86; ++i)
      for (std::int64_t language : {1, 2, 7, 9, 10}) {
        const Value file = h("QuickVoice_GetSound", {sex, i, language});
        std::string key(h("QuickVoice_GetText", {i}).text().value_or(""));
        key = key.substr(std::string("STR_QUICK_VOICE_").size());  // "COMMON_3"
        // The inner cast matters because tolower is undefined for negative char values other than
        // EOF.
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(file.text().value_or("").ends_with("_" + key + ".mp3")) << json(file);
        files.insert(std::string(file.text().value_or("")));
      }
  // The set drops duplicates, so two combinations sharing a path would bring it below 860.
  EXPECT_EQ(files.size(), 2u * 86u * 5u);  // one file per sex, phrase and language
}

TEST(QuickVoice, SoundIsEmptyAtTheFirstMissingLevel) {
  TestHost h({"ini/quickvoice"});
  // Each loop spoils one argument and keeps the other two valid, so the "" can only come from that
  // level.
  for (const Value& sex : {Value(0), Value(3), Value("1"), Value("male"), Value(1.5), Value()})
    EXPECT_EQ(h("QuickVoice_GetSound", {sex, 0, 2}), Value("")) << json(sex);
  for (const Value& phrase : {Value(86), Value(-1), Value(0.5), Value("0"), Value()})
    EXPECT_EQ(h("QuickVoice_GetSound", {1, phrase, 2}), Value("")) << json(phrase);
  for (const Value& language : {Value(3), Value(5), Value(6), Value("en"), Value()})
    EXPECT_EQ(h("QuickVoice_GetSound", {1, 0, language}), Value("")) << json(language);
}

TEST(QuickVoice, ReleaseDropsTheData) {
  TestHost h({"ini/quickvoice"});
  EXPECT_TRUE(h.host.release("ini/quickvoice"));
  // The getters stay callable after the release and answer 0 or "", not nil.
  EXPECT_EQ(h("QuickVoice_GetCount"), Value(0));
  EXPECT_EQ(h("QuickVoice_GetText", {0}), Value(""));
  EXPECT_EQ(h("QuickVoice_GetSound", {1, 0, 2}), Value(""));
}

}  // namespace
}  // namespace hall::test
