/*
 * Checks two phrase sets held by one module, one read through the QuickText_GetQuickText
 * operations and one through the QuickText_GetQuickTextTalk ones. Both sets carry the same ten
 * phrase keys and differ in one layout member, "col" against "line". Each test builds its own
 * TestHost, so the release in one test cannot disturb another.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// Entry n of a phrase list holds "STR_QUICKTEXT_" followed by n, n from 1 to 10.
void expect_phrase_list(const Value& list) {
  const Table* t = list.table();
  // A fatal assertion leaves only this helper, so the calling test goes on after a value that is
  // no table.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->length(), 10);
  EXPECT_EQ(t->size(), 10u);
  for (std::int64_t n = 1; n <= 10; ++n) EXPECT_EQ(t->get(n), Value("STR_QUICKTEXT_" + std::to_string(n))) << n;
}

TEST(QuickText, SetsHoldTheirLayoutCountAndPhrases) {
  TestHost h({"ini/quicktext"});
  EXPECT_EQ(h("QuickText_GetQuickText", {"col"}), Value(2));
  EXPECT_EQ(h("QuickText_GetQuickText", {"count"}), Value(10));
  expect_phrase_list(h("QuickText_GetQuickText", {"text"}));
  EXPECT_EQ(h("QuickText_GetQuickTextTalk", {"line"}), Value(3));
  EXPECT_EQ(h("QuickText_GetQuickTextTalk", {"count"}), Value(10));
  expect_phrase_list(h("QuickText_GetQuickTextTalk", {"text"}));
  // Each set has only its own layout member.
  for (const Value& name : {Value("line"), Value("Col"), Value(), Value(1)})
    EXPECT_TRUE(h("QuickText_GetQuickText", {name}).is_nil()) << json(name);
  // "col" belongs to the other set and "Line" differs from "line" only in case, so both answer
  // nil.
  for (const Value& name : {Value("col"), Value("Line"), Value(), Value(1)})
    EXPECT_TRUE(h("QuickText_GetQuickTextTalk", {name}).is_nil()) << json(name);
}

TEST(QuickText, EntryOfAMember) {
  TestHost h({"ini/quicktext"});
  // Inside a real list, a bad index (11, 0, "1" or nil) answers nil. When the member is no list or
  // does not exist, the answer is "" instead. The real 1.0 finds entry 1, the string "1" does not.
  const std::vector<Case> both = {
      {{"text", 10}, "STR_QUICKTEXT_10"},
      {{"text", 1.0}, "STR_QUICKTEXT_1"},
      {{"text", 11}, {}},
      {{"text", 0}, {}},
      {{"text", "1"}, {}},
      {{"text", {}}, {}},
      {{"count", 1}, ""},  // a number, not a list
      {{"nothing", 1}, ""},
      {{{}, 1}, ""},
  };
  expect_cases(h, "QuickText_GetQuickTextEx", both);
  expect_cases(h, "QuickText_GetQuickTextTalkEx", both);
  expect_cases(h, "QuickText_GetQuickTextEx", {{{"col", 1}, ""}, {{"line", 1}, ""}});
  expect_cases(h, "QuickText_GetQuickTextTalkEx", {{{"line", 1}, ""}, {{"col", 1}, ""}});
}

TEST(QuickText, ReleaseDropsTheQuickChatSetOnly) {
  TestHost h({"ini/quicktext"});
  Value kept = h("QuickText_GetQuickText", {"text"});
  EXPECT_TRUE(h.host.release("ini/quicktext"));
  EXPECT_TRUE(h("QuickText_GetQuickText", {"col"}).is_nil());
  EXPECT_TRUE(h("QuickText_GetQuickText", {"text"}).is_nil());
  // With the set gone the member is missing, so this is "" and not the nil of a bad index.
  EXPECT_EQ(h("QuickText_GetQuickTextEx", {"text", 1}), Value(""));
  EXPECT_EQ(h("QuickText_GetQuickTextTalk", {"line"}), Value(3));
  EXPECT_EQ(h("QuickText_GetQuickTextTalkEx", {"text", 10}), Value("STR_QUICKTEXT_10"));
  expect_phrase_list(kept);  // a list handed out before stays whole
}

TEST(QuickText, ObjectHoldsOperationsOnly) {
  TestHost h({"ini/quicktext"});
  TablePtr o = h.host.object("QuickText");
  ASSERT_TRUE(o);
  for (const auto& [k, v] : o->entries()) EXPECT_TRUE(v.is_op()) << json(k);
  EXPECT_EQ(h.object_call("QuickText", "GetQuickTextTalkEx", {"text", 2}), Value("STR_QUICKTEXT_2"));
}

}  // namespace
}  // namespace hall::test
