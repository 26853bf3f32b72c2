/*
 * Holds the PokerMaster object against TexasCowboy: the same fields with equal values, except for
 * AreaRate, and the same answers from GetRate. ini/pokermaster publishes no names, so the tests
 * reach it through its object.
 */
#include "support.hpp"

namespace hall::test {
namespace {

class PokerMaster : public ::testing::Test {
 protected:
  TestHost h{std::initializer_list<std::string_view>{"ini/pokermaster", "ini/cfgtexascowboy"}};
};

TEST_F(PokerMaster, HandsOutItsObjectOnly) {
  const ModuleRecord* m = h.host.module("ini/pokermaster");
  EXPECT_TRUE(m->names.empty());
  EXPECT_TRUE(m->release.empty());
  EXPECT_EQ(h.host.object("PokerMaster")->get("EMONEY"), Value(1));
}

// The cowboy table's fields with the same values, without its area texts.
TEST_F(PokerMaster, TheCowboyTablesFieldsWithoutAreaTexts) {
  TablePtr master = h.host.object("PokerMaster"), cowboy = h.host.object("TexasCowboy");
  EXPECT_TRUE(master->get("AreaRate").is_nil());
  // Catches an extra field in PokerMaster, which the loop below can't see because it walks only
  // the cowboy table.
  EXPECT_EQ(master->size() + 1, cowboy->size());
  for (const auto& [name, value] : cowboy->entries()) {
    if (name == Value("AreaRate")) continue;
    ASSERT_FALSE(master->get(name).is_nil()) << json(name);
    // Operations are checked only for presence here; the next test compares GetRate by its
    // answers.
    if (!value.is_op()) {
      EXPECT_EQ(json(master->get(name)), json(value)) << json(name);
    }
  }
}

TEST_F(PokerMaster, RateAnswersAsTheCowboyTable) {
  // A limit still belongs to the lower rate: 10000000 gives 1, 10000001 gives 2.
  const Case cases[] = {
      {{1, 10000000}, 1}, {{1, 10000001}, 2}, {{1, 100000000000}, 5}, {{1, INT64_MAX}, 5},
      {{2, 50000}, 4},    {{2, 50001}, 5},    {{3, INT64_MAX}, 1},    {{1, {}}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(h.object_call("PokerMaster", "GetRate", {c.args[0], c.args[1]}), c.want) << args_text(c.args);
    EXPECT_EQ(h.object_call("TexasCowboy", "GetRate", {c.args[0], c.args[1]}), c.want) << args_text(c.args);
  }
}

}  // namespace
}  // namespace hall::test
