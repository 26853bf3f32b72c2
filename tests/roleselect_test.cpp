/*
 * Checks strings looked up by key and server that list the professions to show. The strings hold
 * integers joined by '-' or ',', which split turns into numbers, so the lists of one server can be
 * compared in length and matched against the choices vlm_createrole offers.
 */
#include <charconv>
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

// A minus sign survives only when sep is another character: "-70,-95,-120" cut at ',' gives three
// negative numbers. Empty text yields one failed part stored as 0, so the result is never empty.
std::vector<std::int64_t> split(std::string_view text, char sep) {
  std::vector<std::int64_t> out;
  while (true) {
    std::size_t end = text.find(sep);
    std::string_view part = text.substr(0, end);
    std::int64_t n = 0;
    auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    // from_chars stops at the first character it cannot use, so p must also reach the end; "3x"
    // would otherwise pass as 3.
    EXPECT_TRUE(ec == std::errc() && p == part.data() + part.size()) << "not an integer: " << part;
    out.push_back(n);
    if (end == std::string_view::npos) return out;
    text.remove_prefix(end + 1);
  }
}

TEST(RoleSelect, InfoByKeyThenServer) {
  TestHost h({"ini/roleselect"});
  struct Case {
    Value key, server, answer;
  };
  const Case cases[] = {
      {"ViewSort", 205, "0-1-3-8"},
      {"ViewOffset", 207.0, "-70,-95,-120"},
      {"ViewSort", 301, ""},
      {"viewsort", 205, ""},
      {205, "ViewSort", ""},  // key first
      {"ViewSort", {}, ""},
      {{}, {}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("RoleSelect_GetInfo", {c.key, c.server}), c.answer) << json(c.key) << " " << json(c.server);
}

// For n shown professions: n sort entries, n offsets, and 2n create-role
// choices, male then female, each one the create-role screen offers.
TEST(RoleSelect, ListsAreSizedByTheShownProfessions) {
  TestHost h({"ini/roleselect", "ini/vlm_createrole"});
  std::set<std::int64_t> offered;
  // If the amount is no whole number, the empty optional makes this comparison false and the set
  // stays empty.
  for (std::int64_t row = 0; row < h("vlm_createrole_GetRoleAmount").whole(); ++row)
    offered.insert(*h("vlm_createrole_GetRolePro", {row}).whole());
  int servers = 0;
  for (std::int64_t server = 0; server < 1000; ++server) {
    Value sort = h("RoleSelect_GetInfo", {"ViewSort", server});
    if (sort == Value("")) continue;
    ++servers;
    auto n = split(*sort.text(), '-').size();
    EXPECT_EQ(split(*h("RoleSelect_GetInfo", {"ViewOffset", server}).text(), ',').size(), n) << server;
    auto choices = split(*h("RoleSelect_GetInfo", {"ViewParam", server}).text(), '-');
    // Fatal, because the loop below reads choices in pairs and would run past the end of an
    // odd-sized list.
    ASSERT_EQ(choices.size(), 2 * n) << server;
    for (std::size_t i = 0; i < choices.size(); i += 2) {
      // A male choice is even and its female partner is the next number.
      EXPECT_EQ(choices[i] % 2, 0) << server << " male choice " << choices[i];
      EXPECT_EQ(choices[i + 1], choices[i] + 1) << server;
      EXPECT_TRUE(offered.count(choices[i]) && offered.count(choices[i + 1])) << server << " " << choices[i];
    }
  }
  // Without this, a scan in which each server answered "" would pass with nothing checked.
  EXPECT_GT(servers, 0);
}

TEST(RoleSelect, ReleaseLeavesTheGetterAnswering) {
  TestHost h({"ini/roleselect"});
  EXPECT_TRUE(h.host.release("ini/roleselect"));
  EXPECT_EQ(h.object_call("RoleSelect", "GetInfo", {"ViewSort", 205}), Value("0-1-3-8"));
}

}  // namespace
}  // namespace hall::test
