/*
 * Checks the rune system's lookups: per-colour figures, wardrobe lists, link effects with their
 * positions, state counters, and fixed settings. Most tests send argument rows through
 * expect_cases, while loops check rules that span whole tables, such as a list's length agreeing
 * with its colour's count. The link tests rest on one choice between two layouts, which must come
 * out the same for an effect and its position. Each test loads its own host, so the release test
 * can drop data without disturbing the others.
 */
#include <cmath>
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

// Nil is the answer of the table lookups when no entry matches, unlike the counter and offset
// lookups, which fall back to 0 or an empty text.
const Value kNil;

TEST(RuneSys, DecompositionAndCountsByColourType) {
  TestHost h({"ini/runesys"});
  expect_cases(h, "RuneSys_GetRuneNum", {{{401}, 12}, {{402}, 22}, {{403}, 46}, {{404}, kNil}, {{}, kNil}});
  // Colour types are numeric keys, so the text "401" finds nothing although the number 401 does.
  // 400 and 404 lie just outside the three colours.
  expect_cases(h, "RuneSys_GetResolveDataID",
               {{{401}, 4060001}, {{402}, 4040001}, {{403}, 4050001}, {{400}, kNil}, {{"401"}, kNil}});
  expect_cases(h, "RuneSys_GetResolveDataPercent", {{{402}, 80}, {{400}, kNil}});
  expect_cases(h, "RuneSys_GetResolveDataExp", {{{403}, 10}, {{404}, kNil}});
}

TEST(RuneSys, WardrobeLists) {
  TestHost h({"ini/runesys"});
  // One operation serves two kinds of key: a whole number from 0 picks a rune, and a text such as
  // "Num" or "Score" picks a property of the list. The text "0" is therefore no index. With 12
  // runes the last index is 11, and 12 gives nil.
  expect_cases(h, "RuneSys_GetRuneRedData",
               {
                   {{0}, 4010001},
                   {{10}, 4011501},  // indexes do not follow rune numbers
                   {{11}, 4011401},
                   {{12}, kNil},
                   {{-1}, kNil},
                   {{"Num"}, 12},
                   {{"Score"}, 500},
                   {{"AddScore"}, 0},
                   {{"0"}, kNil},
                   {{0.5}, kNil},
                   {{}, kNil},
               });
  expect_cases(h, "RuneSys_GetRuneYellowData", {{{36}, 4035009}, {{45}, 4035101}, {{46}, kNil}, {{"AddScore"}, 300}});
  expect_cases(h, "RuneSys_GetRuneBlueData", {{{20}, 4023001}, {{21}, 4022201}, {{22}, kNil}, {{"Num"}, 22}});
  // Every entry is a rune item type 40CSSLL of its list's colour, each once.
  struct List {
    const char* op;
    std::int64_t colour;
  };
  for (const List& l : {List{"RuneSys_GetRuneRedData", 401}, List{"RuneSys_GetRuneBlueData", 402},
                        List{"RuneSys_GetRuneYellowData", 403}}) {
    // The list's own count is first matched with the colour's count from RuneSys_GetRuneNum and
    // then bounds the loop, so the two tables cannot drift apart unnoticed.
    auto num = *h(l.op, {"Num"}).whole();
    EXPECT_EQ(h("RuneSys_GetRuneNum", {l.colour}), Value(num)) << l.op;
    std::set<std::int64_t> seen;
    for (std::int64_t i = 0; i < num; ++i) {
      auto rune = *h(l.op, {i}).whole();
      // Dividing by 10000 strips the last four digits: 4011501 gives 401, the red list's colour
      // type. The remainder by 100 is the last two digits, here 1, which must not be zero.
      EXPECT_EQ(rune / 10000, l.colour) << l.op << " " << i;
      EXPECT_GE(rune % 100, 1) << l.op << " " << i;
      seen.insert(rune);
    }
    // The set drops duplicates, so its size equals the count just when no rune is repeated.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(num)) << l.op;
  }
  EXPECT_EQ(h("RuneSys_GetRuneRedAddScore"), Value(0));
  EXPECT_EQ(h("RuneSys_GetRuneBlueAddScore"), Value(300));
  EXPECT_EQ(h("RuneSys_GetRuneYellowAddScore"), Value(300));
  EXPECT_EQ(h("RuneSys_GetRuneRedScore"), Value(500));
  EXPECT_EQ(h("RuneSys_GetRuneScorePercent"), Value(0.03));
}

// Links above 2n - 1 come from layout 0 where it has them; the rest, and
// every link layout 0 lacks, from layout 1.
TEST(RuneSys, LinkEffectsByOpenCount) {
  TestHost h({"ini/runesys"});
  // Link 5 shows the switch. With 2 open, 2 * 2 - 1 = 3 is below 5, so layout 0 answers; with 3
  // open the bound is 5, which the link no longer exceeds, and layout 1 takes over. Even links and
  // link 0 give the same effect at any count tested. The INT64_MAX row matters because doubling
  // such a count would overflow, yet it must act like any other large count.
  expect_cases(h, "RuneSys_GetConnectEffectByKey",
               {
                   {{0, 0}, "fwlianjie_quan"},
                   {{0, 4}, "fwlianjie_quan"},
                   {{1, 0}, "shenwen4_line3"},
                   {{1, 1}, "shenwen_line6"},
                   {{2, 0}, "shenwen_line5"},
                   {{3, 1}, "shenwen4_line2"},
                   {{3, 2}, "shenwen_line4"},
                   {{5, 2}, "shenwen4_line4"},
                   {{5, 3}, "shenwen_line8"},
                   {{7, 3}, "shenwen4_line1"},
                   {{7, 4}, "shenwen_line1"},
                   {{7, 100}, "shenwen_line1"},
                   {{8, 0}, "shenwen_line2"},
                   {{1, -3}, "shenwen4_line3"},  // a negative count opens nothing
                   {{1, INT64_MAX}, "shenwen_line6"},
                   {{9, 4}, kNil},  // no such link
                   {{-1, 4}, kNil},
                   {{1, {}}, kNil},  // no open count
                   {{1, "1"}, kNil},
                   {{1, std::nan("")}, kNil},
                   {{{}, 1}, kNil},
               });
  // Link 5 moves from y 285 to 275 between 2 and 3 open, the same step at which its effect
  // changes. An unknown or missing axis gives nil.
  expect_cases(h, "RuneSys_GetEffectPosByKey",
               {
                   {{5, 2, "y"}, 285},
                   {{5, 3, "y"}, 275},
                   {{0, 0, "x"}, 192},
                   {{8, 0, "y"}, 280},
                   {{9, 1, "x"}, kNil},
                   {{5, 3, "z"}, kNil},
                   {{5, 3, {}}, kNil},
               });
  // The second set of positions has its own coordinates but the same switch: link 1 moves from x
  // 217 to 205 once one is open.
  expect_cases(h, "RuneSys_GetOtherMainEffectPosByKey",
               {{{1, 0, "x"}, 217}, {{1, 1, "x"}, 205}, {{4, 0, "y"}, 330}, {{7, 3, "x"}, 208}, {{9, 0, "x"}, kNil}});
  // Each position follows the same pick as its effect: a link drawn from
  // layout 0 stands where layout 0 puts it.
  for (std::int64_t open = 0; open <= 4; ++open)
    for (std::int64_t link = 1; link <= 8; link += 2) {
      // Layout 0 effects are recognised by the prefix "shenwen4_", which the layout 1 names lack.
      // The loop takes just the odd links, since those are the ones layout 0 has.
      bool old = h("RuneSys_GetConnectEffectByKey", {link, open}).text()->starts_with("shenwen4_");
      EXPECT_EQ(old, link > 2 * open - 1) << link << " " << open;
    }
  // These positions are keyed by effect name instead of link number, and an unlisted name or axis
  // gives nil.
  expect_cases(h, "RuneSys_GetFullEffectPos",
               {{{"shenwen_gold", "x"}, 200},
                {{"shenwen_blue", "y"}, 230},
                {{"shenwen_red", "x"}, kNil},
                {{"shenwen_gold", "z"}, kNil}});
  expect_cases(h, "RuneSys_GetOtherMainFullEffectPos",
               {{{"shenwen_blue", "y"}, 290}, {{"shenwen_gold", "x"}, 220}, {{"other", "y"}, kNil}});
}

TEST(RuneSys, StateCountersAndOffsets) {
  TestHost h({"ini/runesys"});
  // The fallback follows the field asked for, not the state: a missing title gives an empty text
  // and a missing number gives 0. This holds for a known state too, as XPChange has offsets but no
  // title, and RuneWild a title but no offset.
  expect_cases(h, "RuneSys_GetRuneEffInfo",
               {
                   {{"RuneStealth", "NumSize"}, 30},
                   {{"RuneWild", "TopTitle"}, "fwkbzth"},
                   {{"RuneDeicide", "TimePosY"}, -305},
                   {{"AirBattery", "NumTitle"}, "fwwxhlnum"},
                   {{"XPChange", "TopTitle"}, ""},
                   {{"XPChange", "OffsetY"}, 400},
                   {{"XPChange", "FullOffsetX"}, 200},
                   {{"RuneWild", "OffsetY"}, 0},
                   {{"Other", "TimePosX"}, 0},
                   {{"Other", "NumTitle"}, ""},
                   {{{}, "TopTitle"}, ""},
               });
  expect_cases(h, "RuneSys_GetRuneLifeReplyFullOffset", {{{"x"}, 90}, {{"y"}, 130}, {{"z"}, 0}, {{}, 0}});
  // The object publishes this operation under a different short name from the entry point's, and
  // both must give 130.
  EXPECT_EQ(h.object_call("RuneSys", "GetLifeReplyFullEffOffset", {"y"}), Value(130));
  EXPECT_EQ(h("RuneSys_GetRuneMagicBurnOffset"), Value(-9));
  EXPECT_EQ(h("RuneSys_GetRuneFirSpreadOffset"), Value(100));
  EXPECT_EQ(h("RuneSys_GetRuneBagRow"), Value(5));
  EXPECT_EQ(h("RuneSys_GetRuneBagLine"), Value(5));
  EXPECT_EQ(h("RuneSys_GetRuneBagMaxCount"), Value(100));
  EXPECT_EQ(h("RuneSys_GetRuneEquipLev"), Value(15));
  EXPECT_EQ(h("RuneSys_GetRuneEquipMete"), Value(2));
}

TEST(RuneSys, RuneEffectsAndTheirObjectNames) {
  TestHost h({"ini/runesys"});
  EXPECT_EQ(h("RuneSys_GetRuneSysQJDEffect"), Value("fwxtbdmwcfs"));
  EXPECT_EQ(h("RuneSys_GetRuneSysSKEffect"), Value("fwyidong_down"));
  EXPECT_EQ(h("RuneSys_GetRuneSysMagDecEffect"), Value("fwSpellBlock"));
  EXPECT_EQ(h("RuneSys_GetRuneReflectPowerUp"), Value("fwzsshftjq"));
  EXPECT_EQ(h.object_call("RuneSys", "GetRuneSysReflectPowerUp"), Value("fwzsshftjq"));
  EXPECT_EQ(h.object_call("RuneSys", "GetRuneSysRedEffect"), Value("fwrans_r"));
  // The two operations with other short names are not under the entry
  // point's short name in the object, nor under the object's name outside.
  TablePtr o = h.host.object("RuneSys");
  EXPECT_TRUE(o->get("GetRuneReflectPowerUp").is_nil());
  EXPECT_TRUE(o->get("GetRuneLifeReplyFullOffset").is_nil());
  EXPECT_FALSE(h.has_op("RuneSys_GetRuneSysReflectPowerUp"));
  EXPECT_FALSE(h.has_op("RuneSys_GetLifeReplyFullEffOffset"));
  EXPECT_TRUE(o->get("Unload").is_op());
}

TEST(RuneSys, ReleaseDropsSettingsAndCounters) {
  TestHost h({"ini/runesys"});
  EXPECT_EQ(h.host.module("ini/runesys")->release, "RuneSys_Unload");
  ASSERT_TRUE(h.host.release("ini/runesys"));
  // Released settings answer nil, whereas the counters and offsets checked below them fall back to
  // 0 or an empty text, just as they do for unknown names.
  for (const char* op : {"RuneSys_GetRuneBagRow", "RuneSys_GetRuneBagLine", "RuneSys_GetRuneBagMaxCount",
                         "RuneSys_GetRuneEquipLev", "RuneSys_GetRuneEquipMete"})
    EXPECT_EQ(h(op), kNil) << op;
  EXPECT_EQ(h("RuneSys_GetRuneLifeReplyFullOffset", {"x"}), Value(0));
  EXPECT_EQ(h("RuneSys_GetRuneEffInfo", {"RuneStealth", "NumSize"}), Value(0));
  EXPECT_EQ(h("RuneSys_GetRuneEffInfo", {"RuneWild", "TopTitle"}), Value(""));
  EXPECT_EQ(h("RuneSys_GetRuneEffInfo", {"XPChange", "OffsetY"}), Value(0));
  // The other tables stay.
  EXPECT_EQ(h("RuneSys_GetRuneNum", {402}), Value(22));
  EXPECT_EQ(h("RuneSys_GetConnectEffectByKey", {1, 1}), Value("shenwen_line6"));
  EXPECT_EQ(h("RuneSys_GetRuneMagicBurnOffset"), Value(-9));
  EXPECT_EQ(h("RuneSys_GetRuneSysLJEffect"), Value("fwlianjie"));
}

}  // namespace
}  // namespace hall::test
