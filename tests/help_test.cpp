#include <algorithm>

#include "support.hpp"

namespace hall::test {
namespace {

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
  EXPECT_EQ(line_breaks(sort1), 24u);
  EXPECT_NE(sort1.text()->find("<color=0xff11f400>[Anti-break+Immunity]</color>\nAttributes: \nAppication: "),
            std::string::npos);
}

TEST(Help, IdsWithoutARowAnswerTheEmptyText) {
  TestHost h({"ini/help"});
  EXPECT_EQ(h("Help_GetTip", {58801.0}), h("Help_GetTip", {58801}));
  for (const Value& id : {Value(0), Value("58801"), Value(), Value(58801.5), Value(58803)})
    EXPECT_EQ(h("Help_GetTip", {id}), Value("")) << json(id);
}

TEST(Help, ReleaseIsBoundToNothing) {
  TestHost h({"ini/help"});
  EXPECT_FALSE(h.has_op("Help_Unload"));
  EXPECT_FALSE(h.host.release("ini/help"));
  EXPECT_TRUE(h.host.object("Help")->get("Unload").is_nil());
  EXPECT_TRUE(h.host.object("Help")->get("GetTip").is_op());
}

}  // namespace
}  // namespace hall::test
