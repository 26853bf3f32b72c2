/*
 * Checks the tables that a shop configuration module exposes through its object RPShopDataCfg. The
 * fixture gives each test its own TestHost with the module loaded, and field() fetches a whole
 * table from that object. The tests then compare entries with literals or with entries of a
 * sibling table, so an edit to one table that its partners don't follow makes a test fail.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// Commas are put around both the list and the code so that whole entries match: "es" is found in
// "us,es" but "s" is not. A value without text counts as an empty list.
bool listed(const Value& lan, std::string_view code) {
  std::string list = "," + std::string(lan.text().value_or("")) + ",";
  return list.find("," + std::string(code) + ",") != std::string::npos;
}

class RPShop : public ::testing::Test {
 protected:
  TestHost h{{"ini/rpshopdatacfg"}};
  Value field(const char* name) { return h.host.object("RPShopDataCfg")->get(name); }
};

TEST_F(RPShop, PublishesNothingButItsObject) {
  const ModuleRecord* m = h.host.module("ini/rpshopdatacfg");
  EXPECT_TRUE(m->names.empty());
  EXPECT_TRUE(m->release.empty());
}

TEST_F(RPShop, GoodsRowsAreIndexedByTheirIds) {
  Value data = field("data");
  ASSERT_EQ(data.table()->length(), 14);
  for (std::int64_t i = 1; i <= 14; ++i) {
    EXPECT_EQ(data[i][1], Value(i));
    EXPECT_EQ(data[i].table()->length(), 8);
    EXPECT_EQ(data[i][8], Value(i == 9 ? 0 : 1));
  }
  EXPECT_TRUE(data[15].is_nil());
  EXPECT_EQ(json(data[12]), "[12,5,591163,1,600,1000,1,1]");
  EXPECT_EQ(field("GoodInfo")[12]["num"], Value(500000));
  EXPECT_EQ(field("GoodInfo")[12]["title"], Value("STR_RP_SHOP_AWARD4"));
}

TEST_F(RPShop, DisplayAgreesAcrossFields) {
  Value pages = field("RPShopInfo"), goods = field("GoodInfo"), desc = field("GoodDesc");
  EXPECT_EQ(pages[5][3], goods[10]["Icon"]);
  EXPECT_EQ(pages[5][3], Value("ui://interface/txkshouji_txk15pic"));
  for (std::int64_t g = 12; g <= 14; ++g)
    EXPECT_EQ(goods[g]["Icon"], Value(g == 14 ? "ui://interface/rpshop_jinbi1" : "ui://interface/rpshop_jinbi2"));
  // A carrier goods shares the icon of the page its bit names.
  for (std::int64_t g = 1; g <= 8; ++g) {
    std::int64_t bit = *goods[g]["tpy"].whole();
    // Turns a power of two into a page number: 1, 2 and 4 give pages 1, 2 and 3, and any other
    // value gives page 4.
    std::int64_t page = bit == 1 ? 1 : bit == 2 ? 2 : bit == 4 ? 3 : 4;
    EXPECT_EQ(goods[g]["Icon"], pages[page]["BigIcon"]) << g;
  }
  for (std::int64_t g = 9; g <= 14; ++g) {
    EXPECT_EQ(desc[g], Value("STR_RP_SHOP_AWARD" + std::to_string(g - 8)));
    // Award ids run in step with the goods ids, so goods 12 has award 9504 and the text ending in
    // AWARD4.
    EXPECT_EQ(goods[g]["awardId"], Value(9492 + g));
    EXPECT_TRUE(goods[g]["tpy"].is_nil());
  }
  EXPECT_EQ(desc[4], Value("STR_RP_SHOP_HISTORY3"));
  EXPECT_EQ(desc.table()->length(), 14);
}

TEST_F(RPShop, RegionLists) {
  Value pages = field("RPShopInfo");
  EXPECT_FALSE(listed(pages[2]["lan"], "cn"));
  EXPECT_FALSE(listed(pages[2]["lan"], "us"));
  for (std::int64_t p = 1; p <= 5; ++p) EXPECT_EQ(listed(pages[p]["lan"], "es"), p == 3) << p;
  EXPECT_TRUE(field("CountryInfo")["cn"].is_nil());
  EXPECT_EQ(field("CountryInfo")["sa"], Value("STR_RP_SHOP_LANG_AR"));
  EXPECT_EQ(field("Info")["CheckTm"], Value(120));
}

}  // namespace
}  // namespace hall::test
