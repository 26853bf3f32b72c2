/*
 * Checks the mail display settings: an action number selects a row, an unknown action uses row
 * 999999, and a missing argument or field answers nil. The release removes the named operations
 * but not the object's.
 */
#include <cmath>

#include "support.hpp"

namespace hall::test {
namespace {

TEST(MailCfg, FieldsOfRowsAndOfTheDefaultRow) {
  TestHost h({"ini/mailcfg"});
  struct Case {
    Value action, key, want;
  };
  // The fallback row also serves actions of the wrong kind: the text "591007" and NaN find no row,
  // while the real 591007.0 finds the same one as the integer.
  const Case cases[] = {
      {591007, "id", 36},  // tickets show the ticket's display row
      {591007, "num", 10},
      {591012, "num", 1},
      {591014, "id", 591014},
      {591025, "num", 200000},
      {591032, "num", 500},
      {591056, "id", 591056},
      {591038, "icon", "mtticon_aibang2"},
      {1, "num", 1},  // no row: the fields of row 999999
      {1, "icon", "dmnzptc_box"},
      {1, "id", 999999},
      {591007.0, "id", 36},
      {"591007", "id", 999999},
      {std::nan(""), "num", 1},
      {{}, "num", {}},  // absent arguments
      {591007, {}, {}},
      {591007, "name", {}},
      {591007, 1, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("MailCfg_GetCfg", {c.action, c.key}), c.want) << json(c.action) << " " << json(c.key);
}

TEST(MailCfg, ReleaseWithdrawsItsTwoNames) {
  TestHost h({"ini/mailcfg"});
  EXPECT_EQ(h.host.module("ini/mailcfg")->release, "mailcfg_Unload");
  EXPECT_FALSE(h.has_op("MailCfg_Unload"));  // the release goes by the lower-case prefix only
  h("mailcfg_Unload");
  EXPECT_FALSE(h.has_op("mailcfg_Unload"));
  EXPECT_FALSE(h.has_op("MailCfg_GetCfg"));
  // The object still reads the real row, since the fallback row would answer 1.
  EXPECT_EQ(h.object_call("MailCfg", "GetCfg", {591007, "num"}), Value(10));
}

}  // namespace
}  // namespace hall::test
