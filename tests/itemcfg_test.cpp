#include <cmath>
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kDefaultIcon = "dmnzptc_box";

struct Case {
  Value index, key, want;
};

TEST(ItemCfg, FieldsOfRowsAndOfTheDefaultRow) {
  TestHost h({"ini/itemcfg"});
  const Case cases[] = {
      {999, "icon", kDefaultIcon},  // no row: the fields of row 999999
      {999, "desc", {}},
      {999999, "name", {}},
      {17, "name", ""},  // a row showing no name answers "", not nothing
      {17, "mtt", {}},
      {36, "mtt", true},
      {36, "value", 1000000},
      {591013, "mtt", true},
      {591013, "value", {}},  // a ticket without a worth: the host counts 1,000,000
      {591033, "name", "STR_MTT_REWARD_NAME1"},
      {591037, "icon", "mtticon_aibang1"},  // icon-only rows
      {591039, "icon", "mtticon_aibang3"},
      {591039, "name", {}},
      {8, "icon", "txkshouji_txk9pic"},  // head frames: icon number id + 1
      {15, "icon", "txkshouji_txk16pic"},
      {1708, "desc", "STR_WUPINGNAME_XINREN_QIANDAO_BOX1"},
      {1713, "desc", "STR_WUPINGNAME_XINREN_QIANDAO_BOX6"},
      {1714, "icon", kDefaultIcon},
      {36.0, "value", 1000000},  // a whole real finds the row
      {591013.0, "mtt", true},
      {36.5, "icon", kDefaultIcon},
      {"36", "value", {}},  // a text id is no row id
      {true, "icon", kDefaultIcon},
      {-1, "icon", kDefaultIcon},
      {-2048, "icon", kDefaultIcon},
      {0, "icon", kDefaultIcon},
      {2047, "icon", kDefaultIcon},
      {2048, "icon", kDefaultIcon},
      {INT64_MIN, "icon", kDefaultIcon},
      {INT64_MAX, "icon", kDefaultIcon},
      {std::nan(""), "icon", kDefaultIcon},
      {{}, "icon", {}},  // absent arguments
      {36, {}, {}},
      {36, 1, {}},
      {36, "Icon", {}},
      {36, "", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("ItemCfg_GetCfg", {c.index, c.key}), c.want) << json(c.index) << " " << json(c.key);
}

// Ids 38 to 61 in blocks of four whose icon and description numbers are both
// rotated by one: each row's description number is its icon number + 37.
TEST(ItemCfg, PeakContestFramesRunRotatedInBlocksOfFour) {
  TestHost h({"ini/itemcfg"});
  const std::string icon_stem = "jifenjinji_txk", desc_stem = "STR_PICTURE_FRAME_DESC_";
  std::set<std::int64_t> icons;
  for (std::int64_t id = 38; id <= 61; ++id) {
    std::string icon(*h("ItemCfg_GetCfg", {id, "icon"}).text());
    std::string desc(*h("ItemCfg_GetCfg", {id, "desc"}).text());
    ASSERT_EQ(icon.rfind(icon_stem, 0), 0u) << id;
    ASSERT_EQ(desc.rfind(desc_stem, 0), 0u) << id;
    std::int64_t n = std::stoll(icon.substr(icon_stem.size()));
    EXPECT_EQ(std::stoll(desc.substr(desc_stem.size())), n + 37) << id;
    EXPECT_EQ(h("ItemCfg_GetCfg", {id, "name"}), Value("")) << id;
    icons.insert(n);
  }
  EXPECT_EQ(icons.size(), 24u);
  EXPECT_EQ(*icons.begin(), 1);
  EXPECT_EQ(*icons.rbegin(), 24);
  const Case check[] = {{38, "icon", "jifenjinji_txk2"}, {40, "icon", "jifenjinji_txk4"},
                        {41, "icon", "jifenjinji_txk1"}, {41, "desc", "STR_PICTURE_FRAME_DESC_38"},
                        {42, "icon", "jifenjinji_txk6"}, {61, "desc", "STR_PICTURE_FRAME_DESC_58"}};
  for (const Case& c : check) EXPECT_EQ(h("ItemCfg_GetCfg", {c.index, c.key}), c.want) << json(c.index);
}

TEST(ItemCfg, ReleaseWithdrawsExactlyItsOwnTwoNames) {
  TestHost h({"ini/itemcfg"});
  // The item-look module's names share the leading letters and must stay.
  h.host.registry().publish("Item_Unload", bind([] { return 1; }));
  h.host.registry().publish("Item_GetCfg", bind([] { return 2; }));
  EXPECT_EQ(h.host.module("ini/itemcfg")->release, "ItemCfg_Unload");
  h("ItemCfg_Unload");
  EXPECT_FALSE(h.has_op("ItemCfg_Unload"));
  EXPECT_FALSE(h.has_op("ItemCfg_GetCfg"));
  EXPECT_EQ(h("Item_Unload"), Value(1));
  EXPECT_EQ(h("Item_GetCfg"), Value(2));
  // The module object keeps its operations and its table.
  EXPECT_EQ(h.object_call("ItemCfg", "GetCfg", {36, "value"}), Value(1000000));
  h.object_call("ItemCfg", "Unload");  // a second release is harmless
}

TEST(ItemCfg, ReleaseLeavesTheItemLookModulePublished) {
  TestHost h({"ini/item", "ini/itemcfg"});
  h("ItemCfg_Unload");
  EXPECT_FALSE(h.has_op("ItemCfg_GetCfg"));
  EXPECT_TRUE(h.has_op("Item_Unload"));
  EXPECT_EQ(h("Item_GetEquipShowByBattle", {101123, 340}), Value(101230));
}

}  // namespace
}  // namespace hall::test
