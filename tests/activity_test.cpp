// The activity centre: daily pages, regular gameplay, wonderful activities
// and colours, each answered by row and field with per-list defaults.
#include "support.hpp"

namespace hall::test {
namespace {

// Checks the getters of the ini/activity module, which answer by row and field. Each test builds
// its own TestHost and compares answers with literals, with another row or with a second getter
// for the same data. Rows count from 0, and the wonderful list also has an entry under the key
// "Rebate". A miss is answered with a default that depends on the field asked for, so many cases
// ask for a row just past the end or a misspelt field to pin that default down.
constexpr const char* kModule = "ini/activity";
const Value kNil;

TEST(Activity, CountsOfTheThreeLists) {
  TestHost h({kModule});
  // These counts set the row limits used below: the last rows are 4, 13 and 3, so rows 5, 14 and 4
  // serve as the missing ones.
  EXPECT_EQ(h("Activity_GetDailyCount"), Value(5));
  EXPECT_EQ(h("Activity_GetNormalPlayCount"), Value(14));
  EXPECT_EQ(h("Activity_GetWonderfulCount"), Value(4));
}

TEST(Activity, DailyPagesAnswerTheFieldElseTheirDefault) {
  TestHost h({kModule});
  // The default follows the field name even when the row is at fault. "Count" is not accepted as a
  // row, and 0.5 is not rounded to row 0, so both give -1 for Key.
  expect_cases(h, "Activity_GetDailyInfo",
               {
                   {{0, "Key"}, 2},
                   {{4, "Key"}, 8},
                   {{0, "Show"}, 1},
                   {{0, "TitleOffsetX"}, 0},
                   {{2, "DlgTitleNewAni"}, "ActivityCenter_Title"},
                   // Missing rows and fields: -1 for Key, 0 for the offsets, else "".
                   {{5, "Key"}, -1},
                   {{5, "Show"}, ""},
                   {{5, "TitleOffsetY"}, 0},
                   {{-1, "DlgTitleAni"}, ""},
                   {{"Count", "Key"}, -1},
                   {{0.5, "Key"}, -1},
                   {{0, "Nothing"}, ""},
                   {{}, ""},
               });
}

TEST(Activity, ButtonTextsAreGbkAndEqualOnBothServerKinds) {
  TestHost h({kModule});
  // "daily sign-in" in the GBK code page.
  EXPECT_EQ(h("Activity_GetDailyInfo", {1, "ListBtnText"}), Value("\xc8\xd5\xb3\xa3\xc7\xa9\xb5\xbd"));
  // Row 1 is also checked byte by byte above. The hex escapes there fix the GBK bytes whatever
  // encoding the source file is saved in.
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(h("Activity_GetDailyInfo", {row, "ListBtnText"}), h("Activity_GetDailyInfo", {row, "ListBtnTextNew"}));
  // This holds for the numbered rows 0 to 3; the "Rebate" entry has two different texts, as its
  // own test shows.
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(h("Activity_GetWonderfulInfo", {row, "ListBtnText"}),
              h("Activity_GetWonderfulInfo", {row, "ListBtnTextNew"}));
}

TEST(Activity, RegularGameplayFieldsAndSchedule) {
  TestHost h({kModule});
  expect_cases(h, "Activity_GetNormalPlayInfo",
               {
                   {{3, "Radius"}, 0},
                   {{3, "ItemType"}, "3312887"},
                   {{3, "NpcID"}, 380},
                   {{4, "MapID"}, 10364},
                   {{3, "Nothing"}, ""},
                   {{14, "MapID"}, 0},
                   {{14, "InsideBgAni"}, ""},
                   {{14, "Time"}, ""},
               });
  // The schedule's time key is spelt "Hower", and asking for "Hour" answers "" like a missing row.
  expect_cases(h, "Activity_GetNormalPlayTime",
               {
                   {{6, "WDay"}, "1,2,3,4,5,6,7"},
                   {{0, "Year"}, "20120113-20900113"},
                   {{13, "Hower"}, "00002359"},
                   {{14, "Year"}, ""},
                   {{0, "Hour"}, ""},
                   {{}, ""},
               });
  // Time answers the whole schedule record.
  const Value time = h("Activity_GetNormalPlayInfo", {5, "Time"});
  // The exact text pins the whole record, so an added field would fail here as well as a changed
  // one.
  EXPECT_EQ(json(time), R"({"Hower":"00002359","WDay":"2,4,6","Year":"20120113-20900113"})");
}

TEST(Activity, PassionRowsComeInPairsWithTheirOrdinaryRows) {
  // An event on both ordinary and passion servers has a row with Show 2 and
  // one with Show 4 that differ only in their map point.
  TestHost h({kModule});
  // These are the passion rows, each directly after its ordinary partner: 1 and 2, 3 and 4, 6 and
  // 7, 8 and 9. A row inserted earlier in the list shifts these numbers.
  for (int row : {2, 4, 7, 9}) {
    EXPECT_EQ(h("Activity_GetNormalPlayInfo", {row, "Show"}), Value(4)) << row;
    EXPECT_EQ(h("Activity_GetNormalPlayInfo", {row - 1, "Show"}), Value(2)) << row;
    for (const char* f : {"InsideBgAni", "ItemType", "NpcID"})
      EXPECT_EQ(h("Activity_GetNormalPlayInfo", {row, f}), h("Activity_GetNormalPlayInfo", {row - 1, f})) << row << f;
    // The weekdays sit inside the Time record, so they are compared through the schedule getter
    // and not in the field loop above.
    EXPECT_EQ(h("Activity_GetNormalPlayTime", {row, "WDay"}), h("Activity_GetNormalPlayTime", {row - 1, "WDay"}));
  }
}

TEST(Activity, WonderfulActivitiesAndTheRebateButton) {
  TestHost h({kModule});
  // A missing ID answers "", although a present one is a number. Row keys are case-sensitive, but
  // "rebate" still answers 1 for Show because the default equals the value held under "Rebate".
  expect_cases(h, "Activity_GetWonderfulInfo",
               {
                   {{"Rebate", "ListBtnTextNew"}, "\xd0\xc2\xb7\xfe\xd7\xa8\xcf\xed"},  // GBK "new-server exclusive"
                   {{"Rebate", "ListBtnText"}, "\xbe\xab\xb2\xca\xbb\xee\xb6\xaf"},     // GBK "wonderful activities"
                   {{"Rebate", "Show"}, 1},
                   {{"Rebate", "ID"}, ""},
                   {{"Rebate", "MapID"}, 0},
                   {{0, "ID"}, 1},
                   {{1, "ID"}, 3},
                   {{3, "NpcID"}, 24407},
                   {{0, "NpcID"}, 0},
                   {{2, "Radius"}, 1},
                   // Missing rows: Show 1, the numbers 0, else "".
                   {{4, "Show"}, 1},
                   {{4, "GUIID"}, 0},
                   {{4, "InsideBtnText"}, ""},
                   {{"rebate", "Show"}, 1},
                   {{"Count", "ID"}, ""},
               });
  // The activity ids are unique and id 2 is not used.
  std::vector<Value> ids;
  for (int row = 0; row < 4; ++row) ids.push_back(h("Activity_GetWonderfulInfo", {row, "ID"}));
  // The vectors are compared in order, so this also fixes which row holds which id: row 1 has id
  // 3, not 2.
  EXPECT_EQ(ids, (std::vector<Value>{1, 3, 4, 5}));
}

TEST(Activity, WonderfulButtonRectangles) {
  TestHost h({kModule});
  // A miss at any of the three steps answers 0: an unknown row, a field that is not a rectangle
  // such as MapID, or an unknown side such as "z".
  expect_cases(h, "Activity_GetWonderfulBtnGUI",
               {
                   {{0, "InsizeBtnGUISmall", "w"}, 135},
                   {{3, "InsideBtnGUIBig", "h"}, 45},
                   {{1, "InsideBtnGUIBig", "x"}, 555},
                   // The small layout is spelt "Insize"; "Inside" finds nothing.
                   {{0, "InsideBtnGUISmall", "w"}, 0},
                   {{0, "InsideBtnGUIBig", "z"}, 0},
                   {{0, "MapID", "x"}, 0},
                   {{4, "InsideBtnGUIBig", "x"}, 0},
                   {{"Rebate", "InsideBtnGUIBig", "x"}, 0},
               });
  EXPECT_EQ(json(h("Activity_GetWonderfulInfo", {2, "InsizeBtnGUISmall"})), R"({"h":45,"w":135,"x":555,"y":435})");
}

TEST(Activity, Colours) {
  TestHost h({kModule});
  // The colours are expected as positive numbers: 0xff7fff00 is 4286578432, beyond a signed 32-bit
  // integer. Calling without a name answers 0, while "NewEffect" answers no value.
  expect_cases(h, "Activity_GetOtherInfo",
               {
                   {{"OverFontColor"}, 0xff7fff00},
                   {{"OtherFontColor"}, 0xfff7f6ab},
                   {{"UnderFontColor"}, 0},
                   {{"NewEffect"}, kNil},
                   {{}, 0},
               });
}

TEST(Activity, ObjectHoldsTheNineGettersAndThereIsNoRelease) {
  TestHost h({kModule});
  EXPECT_FALSE(h.has_op("Activity_Unload"));
  EXPECT_FALSE(h.host.release(kModule));
  TablePtr o = h.host.object("Activity");
  // The object is dereferenced below, so the test must stop here if the module did not provide it.
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->get("Unload").is_nil());
  for (const char* op : {"GetNormalPlayInfo", "GetNormalPlayCount", "GetNormalPlayTime", "GetDailyInfo",
                         "GetDailyCount", "GetWonderfulInfo", "GetWonderfulCount", "GetWonderfulBtnGUI",
                         "GetOtherInfo"})
    EXPECT_TRUE(o->get(op).is_op()) << op;
  EXPECT_EQ(h.object_call("Activity", "GetDailyInfo", {3, "Key"}), Value(10));
}

}  // namespace
}  // namespace hall::test
