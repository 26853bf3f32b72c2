/*
 * Checks the marked-up tip texts that Help_GetTip returns for a numeric id. The first tests pin
 * fragments, line counts and the order of sections; the later ones compare whole tips across ids
 * and cover ids without a row. Views taken from a tip point into its Value, so each test keeps
 * that Value in a local while it reads the text.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "support.hpp"

namespace hall::test {
namespace {

// A value without text counts as zero breaks, so a missing tip shows up as a wrong count.
std::size_t line_breaks(const Value& v) {
  auto t = v.text().value_or("");
  return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
}

TEST(Help, ChiAttributeTipsFollowTheirLayout) {
  TestHost h({"ini/help"});
  Value warrior = h("Help_GetTip", {58802});
  std::string_view text = *warrior.text();
  EXPECT_TRUE(text.starts_with(std::string(77, ' ') + "<color=0xffdcd1c2>Chi Attribute</color>\n\n"));
  EXPECT_NE(text.find("<color=0xff11f400>Warrior (Attack)\n\n[Strike+Immunity]</color>"), std::string::npos);
  EXPECT_NE(text.find("<color=0xff11f400>Warrior (Shield)\n\n[Anti-break+Immunity+P-Damage]</color>"),
            std::string::npos);
  EXPECT_EQ(line_breaks(warrior), 34u);
  Value sort1 = h("Help_GetTip", {58801});
  // Here 2 for the title, 16 for four sections and 6 for three gaps make 24.
  EXPECT_EQ(line_breaks(sort1), 24u);
  EXPECT_NE(sort1.text()->find("<color=0xff11f400>[Anti-break+Immunity]</color>\nAttributes: Anti-break, Immunity\n"),
            std::string::npos);
}

// Each green heading opens a section of four lines, each a beginning and a
// text; a blank line separates the sections and the last one ends the text.
TEST(Help, SectionsFollowTheirHeadingsInOrder) {
  TestHost h({"ini/help"});
  const std::string open = "<color=0xff11f400>";
  // The labels are compared byte for byte, spelling included, and in this order.
  const std::string starts[] = {"Attributes: ", "Appication: ", "Advantage: ", "Disadvantage: "};
  struct Case {
    std::int64_t id;
    std::vector<std::string> headings;
  };
  const Case cases[] = {
      {58801, {"[Strike+Immunity]", "[Break+Strike]", "[Anti-break+Strike]", "[Anti-break+Immunity]"}},
      {58802,
       {"Warrior (Attack)\n\n[Strike+Immunity]", "[Break+Strike]", "[Anti-break+Strike]", "[Anti-break+Immunity]",
        "Warrior (Shield)\n\n[Anti-break+Immunity+P-Damage]"}},
  };
  for (const Case& c : cases) {
    Value tip = h("Help_GetTip", {c.id});
    std::string_view text = *tip.text();
    std::vector<std::string> headings;
    // The title has another colour, so this search does not take it for a heading.
    for (auto at = text.find(open); at != std::string_view::npos; at = text.find(open, at + 1)) {
      auto body = at + open.size(), close = text.find("</color>", body);
      ASSERT_NE(close, std::string_view::npos) << c.id;
      headings.emplace_back(text.substr(body, close - body));
      // Eight is the length of "</color>".
      std::string_view rest = text.substr(close + 8);
      for (const std::string& start : starts) {
        ASSERT_TRUE(rest.starts_with("\n" + start)) << c.id << " " << headings.back() << " " << start;
        rest.remove_prefix(start.size() + 1);
        // The last line of a tip has no newline, so find gives npos; the minimum cuts it to the
        // remaining length and keeps remove_prefix in range.
        const auto end = std::min(rest.find('\n'), rest.size());
        EXPECT_GT(end, 0u) << c.id << " " << start << ": a line has a text";
        EXPECT_EQ(rest.substr(0, end).find('<'), std::string_view::npos) << c.id << " " << start;
        rest.remove_prefix(end);
      }
      EXPECT_TRUE(rest.empty() || rest.starts_with("\n\n" + open)) << c.id << " " << headings.back();
    }
    EXPECT_EQ(headings, c.headings) << c.id;
  }
}

// Every profession family has its chi attribute tip, 588 x 100 + the
// family; all but the Warrior's show the four combinations of sort 1.
TEST(Help, EveryProfessionFamilyHasItsChiTip) {
  TestHost h({"ini/help"});
  const Value sort1 = h("Help_GetTip", {58801});
  for (std::int64_t family : {4, 5, 6, 7, 8, 9, 13, 14, 16})
    EXPECT_EQ(h("Help_GetTip", {58800 + family}), sort1) << family;
  EXPECT_NE(h("Help_GetTip", {58802}), sort1);
  for (std::int64_t none : {3, 10, 11, 12, 15, 17})
    EXPECT_EQ(h("Help_GetTip", {58800 + none}), Value("")) << none;
}

TEST(Help, IdsWithoutARowAnswerTheEmptyText) {
  TestHost h({"ini/help"});
  // Ids match by numeric value, so 58801.0 finds the row, while 58801.5 and the text "58801" miss.
  EXPECT_EQ(h("Help_GetTip", {58801.0}), h("Help_GetTip", {58801}));
  for (const Value& id : {Value(0), Value("58801"), Value(), Value(58801.5), Value(58803)})
    EXPECT_EQ(h("Help_GetTip", {id}), Value("")) << json(id);
}

TEST(Help, ReleaseIsBoundToNothing) {
  TestHost h({"ini/help"});
  EXPECT_FALSE(h.has_op("Help_Unload"));
  // The module names no release, so the host reports false and GetTip stays in the object.
  EXPECT_FALSE(h.host.release("ini/help"));
  EXPECT_TRUE(h.host.object("Help")->get("Unload").is_nil());
  EXPECT_TRUE(h.host.object("Help")->get("GetTip").is_op());
}

}  // namespace
}  // namespace hall::test
