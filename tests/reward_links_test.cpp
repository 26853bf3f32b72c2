// The links between the reward tables: award-template items and mail prizes
// name rows of the reward display table.
#include <sstream>

#include "session.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kDefaultIcon = "dmnzptc_box";

bool has_display_row(TestHost& h, const Value& id) {
  return id == Value(999999) || h("ItemCfg_GetCfg", {id, "icon"}) != Value(kDefaultIcon);
}

TEST(RewardLinks, EveryAwardTemplateItemHasADisplayRow) {
  TestHost h({"ini/itemcfg", "ini/awarditem"});
  int templates = 0;
  for (std::int64_t t = 0; t <= 100000; ++t) {
    auto n = h("awarditem_GetAwardItemCount", {t}).whole().value_or(0);
    if (n > 0) ++templates;
    for (std::int64_t i = 1; i <= n; ++i) {
      Value id = h("awarditem_GetAwardItem", {t, i, "id"});
      EXPECT_TRUE(has_display_row(h, id)) << "template " << t << " item " << i << " id " << json(id);
      EXPECT_GT(h("awarditem_GetAwardItem", {t, i, "count"}).whole().value_or(0), 0) << t << " " << i;
    }
  }
  EXPECT_GT(templates, 0);
}

TEST(RewardLinks, EveryMailPrizeHasADisplayRowBarOneKnownGap) {
  TestHost h({"ini/itemcfg", "ini/mailcfg"});
  // The mail row of 591056 names display id 591056, which has no display
  // row; the display table answers its default row for it.
  const Value known_gap = 591056;
  int rows = 0;
  bool gap_seen = false;
  for (std::int64_t a = 591000; a <= 592000; ++a) {
    Value id = h("MailCfg_GetCfg", {a, "id"});
    if (id == Value(999999)) continue;  // no mail row
    ++rows;
    if (id == known_gap) {
      gap_seen = true;
      EXPECT_EQ(h("ItemCfg_GetCfg", {id, "icon"}), Value(kDefaultIcon));
      continue;
    }
    EXPECT_TRUE(has_display_row(h, id)) << "action " << a << " id " << json(id);
  }
  EXPECT_GT(rows, 0);
  EXPECT_TRUE(gap_seen);
}

// Head frames, chat bubbles and coin packs of the RP shop carry a display id;
// carrier goods and the prize without a game item carry none.
TEST(RewardLinks, RPShopGoodsOfKindsThreeToFiveHaveDisplayRows) {
  TestHost h({"ini/itemcfg", "ini/rpshopdatacfg"});
  Value data = h.host.object("RPShopDataCfg")->get("data");
  int linked = 0;
  for (std::int64_t g = 1; g <= data.table()->length(); ++g) {
    auto kind = data[g][2].whole().value_or(0);
    if (kind < 3) continue;
    ++linked;
    EXPECT_TRUE(has_display_row(h, data[g][3])) << "goods " << g << " item " << json(data[g][3]);
  }
  EXPECT_GT(linked, 0);
}

TEST(RewardLinks, DefaultSessionShowsAnAwardAndPicksALanguage) {
  Host host;
  host.platform().capture_output(true);
  host.load_all();
  std::istringstream in{std::string(tool::kDefaultSession)};
  std::ostringstream out, err;
  ASSERT_EQ(tool::run_session(host, in, out, err, "default"), 0) << err.str();
  const std::string text = out.str();
  EXPECT_NE(text.find(R"({"call":"ItemCfg_GetCfg","args":[4,"icon"],"answer":"tyfgui_jinbi1"})"), std::string::npos)
      << text;
  EXPECT_NE(text.find(R"({"call":"LanguageCfg_GetLanguageParam","args":["TL_PH"],"answer":"\"language\":2"})"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace hall::test
