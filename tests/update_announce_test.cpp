/*
 * Exercises the single operation update_announce: its first argument names a property and later
 * ones walk into it key by key. A key that misses during the walk is skipped silently, while a
 * missing property prints a message and answers no value.
 */
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kTitle = "STR_UPDATE_ANNOUNCE_TITLE1";

TEST(UpdateAnnounce, WalksSkipKeysThatLeadNowhere) {
  // In {"announce", 5, 1, "title"} the 5 finds nothing and the walk stays on the list, then 1
  // reaches the first entry and "title" its text.
  TestHost h({"ini/update_announce"});
  struct Case {
    std::vector<Value> args;
    Value answer;
  } cases[] = {
      {{"announce", 1, "title"}, kTitle},
      {{"announce", 5, 1, "title"}, kTitle},
      {{"announce", 1, "title", "x"}, kTitle},
      {{"announce", Value(), 1, Value(), "contentfile"}, "ini/update_announce"},
      {{"announce", 1.0, "title"}, kTitle},
      {{"GetTableLen", "announce"}, 1},
      {{"GetTableLen", "GetTableLen"}, 0},
      {{"GetTableLen"}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(h.host.call("update_announce", c.args), c.answer) << json(c.args[0]);
  EXPECT_EQ(json(h("update_announce", {"announce"})),
            R"([{"contentfile":"ini/update_announce","title":"STR_UPDATE_ANNOUNCE_TITLE1"}])");
  // A walk that gets nowhere answers where it stands: the whole list.
  EXPECT_EQ(json(h("update_announce", {"announce", Value()})), json(h("update_announce", {"announce"})));
  // Skipped keys print nothing.
  EXPECT_EQ(h.output(), "");
}

TEST(UpdateAnnounce, MissingPropertyPrintsItsNameAsTheHostWould) {
  struct Case {
    Value name;
    const char* printed;
  } cases[] = {{"nothing", "nothing"}, {5, "5"}, {1.5, "1.5"}, {Value(), ""}, {true, "true"}};
  // A fresh host for each name keeps the output down to one message.
  for (const auto& c : cases) {
    TestHost h({"ini/update_announce"});
    EXPECT_TRUE(h("update_announce", {c.name}).is_nil());
    EXPECT_EQ(h.output(), std::string("Can not found [") + c.printed + "] in file data\n\n");
  }
}

TEST(UpdateAnnounce, UnloadEmptiesTheWholeStore) {
  TestHost h({"ini/update_announce"});
  EXPECT_TRUE(h("update_announce", {"Unload"}).is_nil());
  EXPECT_EQ(h.output(), "");
  // Even "Unload" is gone, so a second call to it is reported like any unknown name.
  for (const char* name : {"announce", "GetTableLen", "Unload"}) {
    h.host.platform().capture_output(true);
    EXPECT_TRUE(h("update_announce", {name, "announce"}).is_nil());
    EXPECT_EQ(h.output(), std::string("Can not found [") + name + "] in file data\n\n");
  }
}

}  // namespace
}  // namespace hall::test
