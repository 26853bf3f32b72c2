/*
 * Exercises the operations that the module ini/texastable publishes on a host and compares their
 * answers with rows, formulas and layouts written out here. A test calls operations by name
 * through the fixture's helpers, which also record a failure when the answer has the wrong type,
 * or hands a list of cases to check, which compares kind first and content second. Loops cover
 * rules that hold for a whole list; the case lists cover single rows, both ends of a range, and
 * arguments of the wrong kind. The expected data are literals, so a changed row in the module
 * needs the same change here, sometimes in several tests. The tests that publish, unload or reload
 * do so on the host of their own fixture object, so they can run in any order.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "support.hpp"

namespace hall::test {
namespace {

// Used with NaN as a number that is neither a row nor an action, to show that a lookup finds
// nothing for it.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The largest row or rank a caller can pass. A getter that added one to it before checking the
// range would overflow, so the cases using it also guard the order of those two steps.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// One call and its wanted answer, written as a braced row. The place of an empty {} decides its
// meaning: as args it passes no arguments, as want it asks for nil, and inside args, as in {{},
// "x"}, it passes nil as the first argument.
struct Case {
  // Borrowed, not copied, so it must outlive the case; the rows here use string literals.
  const char* name;
  std::vector<Value> args;
  Value want;
};

// Puts copies of the arguments into one table so that json can print them together after the
// operation's name. The case itself stays as it was.
std::string describe(const Case& c) {
  Table args;
  for (const Value& a : c.args) args.push(a);
  return std::string(c.name) + " " + json(Value(std::move(args)));
}

// Calls each case and compares kind and content with the answer wanted.
void check(TestHost& h, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    auto got = h.host.call(c.name, Args(c.args.data(), c.args.size()));
    // An empty result means that the name is not published at all, which differs from an operation
    // that answers nil. The continue is needed because the comparisons below dereference got; the
    // remaining cases still run.
    if (!got) {
      ADD_FAILURE() << "no operation published as " << c.name;
      continue;
    }
    // Kind has its own comparison because the text alone might not separate a whole number from a
    // fractional type. This is why some wants are written 1.0 or 3.0 and others 1 or 3: the
    // literal's type is part of the expectation.
    EXPECT_EQ(got->kind(), c.want.kind()) << describe(c) << " answered " << json(*got);
    // Comparing the JSON text lets one line serve numbers, texts, truth values, nil and tables,
    // and puts both sides readably into the failure message.
    EXPECT_EQ(json(*got), json(c.want)) << describe(c);
  }
}

// Googletest builds a new fixture object for every TEST_F, and with it a new host, so a published
// value or an unload in one test cannot reach the next.
class TexasTable : public ::testing::Test {
 protected:
  // Returns the answer as it came, without a type check. Tests use it where nil is a proper answer
  // or where the exact kind matters.
  Value call(std::string_view name, std::initializer_list<Value> args = {}) { return h(name, args); }
  // For answers that must be text. A wrong kind is recorded as a failure but does not stop the
  // test; the caller goes on with an empty string. The copy into std::string is needed because v
  // ends with this call.
  std::string text(std::string_view name, std::initializer_list<Value> args) {
    Value v = h(name, args);
    EXPECT_TRUE(v.is_text()) << name << " answered " << json(v);
    return std::string(v.text().value_or(""));
  }
  // For answers that must be whole numbers. On failure it records the actual answer and returns
  // -1, so a caller's loop or comparison continues with a number that usually fails again nearby.
  // Read the first failure of a test before the later ones.
  std::int64_t whole(std::string_view name, std::initializer_list<Value> args) {
    Value v = h(name, args);
    EXPECT_TRUE(v.whole()) << name << " answered " << json(v);
    return v.whole().value_or(-1);
  }
  TestHost h{{"ini/texastable"}};
};

// The art number of an icon: the digits after its prefix.
std::string art_of(const std::string& icon, std::string_view prefix) {
  // The prefix is checked without stopping the test. Taking substr from position 0 works even when
  // the icon is shorter than the prefix.
  EXPECT_EQ(icon.substr(0, prefix.size()), prefix) << icon;
  // substr throws when its start lies past the end, so the start is clamped to the icon's length.
  // An empty icon with the 12-letter prefix "ryjf_jianzhu" starts at min(12, 0) = 0 and gives an
  // empty string, where an unclamped start would throw.
  return icon.substr(std::min(prefix.size(), icon.size()));
}

// Walks the three select lists by kind, 0 to 2, and row, counted from 0. In each row the lower
// limit must be ten times the big blind, blinds must not fall from row to row, and the two icons
// must end in the same art number.
TEST_F(TexasTable, SelectListsFollowTheFeeAndIconRules) {
  // Indexed by kind, as is counts below. The double underscore in the third prefix is part of the
  // wanted text.
  const std::string_view prefixes[] = {"profit_poker_nor", "profit_poker_crazy", "profit__omaha"};
  const std::int64_t counts[] = {9, 10, 8};
  // Declared outside the loop over kinds on purpose: a blind that occurs in two lists must carry
  // the same art number in both.
  std::map<std::int64_t, std::string> art_by_blind;
  for (std::int64_t kind = 0; kind < 3; ++kind) {
    const std::int64_t n = whole("TexasTable_GetTexasTableAmount", {kind, 1});
    EXPECT_EQ(n, counts[kind]);
    // Starts again for each kind, since every list begins at its own lowest blind. The comparison
    // below allows equal neighbours.
    std::int64_t last = 0;
    for (std::int64_t i = 0; i < n; ++i) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " row " + std::to_string(i));
      const std::int64_t bb = whole("TexasTable_GetTexasTableInfo", {kind, i, 1});
      EXPECT_EQ(whole("TexasTable_GetTexasLowerLimit", {kind, i, 1}), 10 * bb);
      EXPECT_GE(bb, last);
      last = bb;
      const std::string art = art_of(text("TexasTable_GetTexasAni", {kind, i}), "ryjf_jianzhu");
      EXPECT_EQ(art_of(text("TexasTable_GetTexasScoreAni", {kind, i}), prefixes[kind]), art);
      // emplace leaves an existing entry alone and returns it, so the first row with a blind sets
      // the number and later rows are compared with it. Blind 10000 enters from kind 0 with "2";
      // row 0 of kind 1 has the same blind and must then answer "2" as well.
      auto [it, fresh] = art_by_blind.emplace(bb, art);
      EXPECT_EQ(it->second, art) << "one art number per big blind";
    }
    // Rows count from 0, so n is the first row past the end. The others must not be bent into a
    // row: 0.5 must not be cut to 0, nor the text "0" read as a number.
    for (Value out : {Value(n), Value(-1), Value(0.5), Value("0"), Value()}) {
      EXPECT_TRUE(call("TexasTable_GetTexasTableInfo", {kind, out, 1}).is_nil()) << json(out);
      EXPECT_TRUE(call("TexasTable_GetTexasLowerLimit", {kind, out, 1}).is_nil()) << json(out);
      EXPECT_TRUE(call("TexasTable_GetTexasAni", {kind, out}).is_nil()) << json(out);
      EXPECT_TRUE(call("TexasTable_GetTexasScoreAni", {kind, out}).is_nil()) << json(out);
    }
  }
  // The first normal and the last crazy table.
  check(h, {{"TexasTable_GetTexasTableInfo", {0, 0, 0}, 10000},
            {"TexasTable_GetTexasLowerLimit", {0, 0, 0}, 100000},
            {"TexasTable_GetTexasAni", {0, 0}, "ryjf_jianzhu2"},
            {"TexasTable_GetTexasScoreAni", {0, 0}, "profit_poker_nor2"},
            {"TexasTable_GetTexasTableInfo", {1, 9, 0}, 200000000},
            {"TexasTable_GetTexasLowerLimit", {1, 9, 0}, 2000000000},
            {"TexasTable_GetTexasAni", {1, 9}, "ryjf_jianzhu12"},
            {"TexasTable_GetTexasScoreAni", {1, 9}, "profit_poker_crazy12"}});
}

// Pins row counts for different second arguments: kind 0 has nine rows with 0 and with 1, and kind
// 2 has eight even with 5.
TEST_F(TexasTable, FirstRowRuleKeepsTheseRowsWhateverTheRoomType) {
  // A kind given as 2.0 counts as kind 2, while the text "0" is no kind. The count falls back to 0
  // where the other getters answer nil, so a caller looping up to the count does nothing for an
  // unknown kind.
  check(h, {{"TexasTable_GetTexasTableAmount", {0, 0}, 9},
            {"TexasTable_GetTexasTableAmount", {0, 1}, 9},
            {"TexasTable_GetTexasTableInfo", {0, 0, 0}, 10000},
            {"TexasTable_GetTexasTableInfo", {0, 8, 0}, 50000000},
            {"TexasTable_GetTexasTableAmount", {1, 0}, 10},
            {"TexasTable_GetTexasTableAmount", {2, 5}, 8},
            {"TexasTable_GetTexasTableAmount", {2.0, 0}, 8},
            // Kinds without a list count no rows and read nothing.
            {"TexasTable_GetTexasTableAmount", {3, 0}, 0},
            {"TexasTable_GetTexasTableAmount", {-1, 0}, 0},
            {"TexasTable_GetTexasTableAmount", {"0", 0}, 0},
            {"TexasTable_GetTexasTableAmount", {}, 0},
            {"TexasTable_GetTexasTableInfo", {3, 0, 0}, {}},
            {"TexasTable_GetTexasLowerLimit", {kMax, kMax, 0}, {}},
            {"TexasTable_GetTexasAni", {kNaN, 0}, {}}});
}

// Covers the two flat lists, whose rows count from 1, unlike the select lists. Positions 1 to 5 of
// a row hold the match type, the big blind, the lower limit, the table icon and the score icon.
TEST_F(TexasTable, FlatListsFollowTheirRules) {
  struct List {
    Value type;
    std::int64_t count;
  };
  // Of these types only the number 0 gets the 22-row list. The others, nil and the text "0"
  // included, get the 13-row list, so an unknown type here does not mean an empty list.
  for (const List& l : {List{0, 22}, List{1, 13}, List{7, 13}, List{Value(), 13}, List{"0", 13}})
    EXPECT_EQ(whole("TexasTable_GetAllTableAmount", {l.type}), l.count) << json(l.type);

  // Shared by both lists and read again after the loop, where the select lists are compared with
  // it.
  std::map<std::int64_t, std::string> art_by_blind;
  for (std::int64_t type : {0, 1}) {
    const std::int64_t n = whole("TexasTable_GetAllTableAmount", {type});
    std::int64_t last = 0;
    for (std::int64_t row = 1; row <= n; ++row) {
      SCOPED_TRACE("list " + std::to_string(type) + " row " + std::to_string(row));
      // Reads one position of the current row. It captures type and row by reference, so it is
      // meant for use within this pass of the loop only.
      auto at = [&](std::int64_t pos) { return call("TexasTable_GetTableInfoByKey", {type, row, pos}); };
      // The fallback -1 turns an absent answer into a failure further down: as a match type it
      // lies outside both allowed sets, and as a big blind it is below last, which is never
      // negative at that point.
      const std::int64_t match = at(1).whole().value_or(-1);
      const std::int64_t bb = at(2).whole().value_or(-1);
      // The left side is an optional, and an empty one equals no number, so a row without a lower
      // limit fails here too.
      EXPECT_EQ(at(3).whole(), 10 * bb);
      EXPECT_GE(bb, last);
      last = bb;
      // The two lists do not share match types: list 0 uses 0 to 3, list 1 uses 4 and 6. Type 5 is
      // accepted in neither.
      EXPECT_TRUE(type == 0 ? match >= 0 && match <= 3 : match == 4 || match == 6) << match;
      // The match type chooses the score icon's prefix: 4 and above take the omaha one, and below
      // that odd types take crazy and even types take normal. Type 3 gives 3 % 2 = 1 and so crazy;
      // type 2 gives 0 and so normal.
      const std::string_view prefix = match >= 4   ? "profit__omaha"
                                      : match % 2 ? "profit_poker_crazy"
                                                  : "profit_poker_nor";
      const std::string art = art_of(std::string(at(4).text().value_or("")), "ryjf_jianzhu");
      EXPECT_EQ(art_of(std::string(at(5).text().value_or("")), prefix), art);
      auto [it, fresh] = art_by_blind.emplace(bb, art);
      EXPECT_EQ(it->second, art) << "one art number per big blind";
      // Positions 0 and 6 lie just outside the five fields and must answer nil.
      EXPECT_TRUE(at(0).is_nil());
      EXPECT_TRUE(at(6).is_nil());
    }
    // Row 0 is already outside because the rows start at 1; together with n + 1 this checks both
    // ends of the list.
    EXPECT_TRUE(call("TexasTable_GetTableInfoByKey", {type, 0, 1}).is_nil());
    EXPECT_TRUE(call("TexasTable_GetTableInfoByKey", {type, n + 1, 1}).is_nil());
  }
  // Both flat lists name the same art as the select lists.
  for (std::int64_t kind = 0; kind < 3; ++kind) {
    // Row 1 of each kind has blind 100000, 1000000 and 1000000, and the flat lists hold both. Were
    // a blind absent from them, the [] lookup below would add an empty string and the comparison
    // would fail.
    const std::int64_t bb = whole("TexasTable_GetTexasTableInfo", {kind, 1, 1});
    EXPECT_EQ(art_of(text("TexasTable_GetTexasAni", {kind, 1}), "ryjf_jianzhu"), art_by_blind[bb]);
  }
  // Row and position may be given as 1.0 and 2.0, but a text row finds nothing. Row 23 is the
  // first past the 22 rows of list 0.
  check(h, {{"TexasTable_GetTableInfoByKey", {0, 1, 1}, 2},
            {"TexasTable_GetTableInfoByKey", {1, 13, 2}, 50000000},
            {"TexasTable_GetTableInfoByKey", {0, 23, 1}, {}},
            {"TexasTable_GetTableInfoByKey", {0, 1.0, 2.0}, 10000},
            {"TexasTable_GetTableInfoByKey", {0, "1", 2}, {}}});
}

// Every row of the hall lists as the lists give them: the big blinds of the
// three select lists, the match type and big blind of each flat-list row,
// and the art number of each big blind.
TEST_F(TexasTable, HallListsHoldEveryRowInItsPlace) {
  // Indexed by kind. The loop below takes its length from these vectors, so a surplus row in the
  // module would not show here; the tests that compare row counts catch that.
  const std::vector<std::int64_t> select[] = {
      {10000, 100000, 500000, 1000000, 3000000, 5000000, 10000000, 20000000, 50000000},
      {10000, 1000000, 1500000, 3000000, 5000000, 10000000, 20000000, 50000000, 100000000, 200000000},
      {10000, 1000000, 1500000, 2500000, 5000000, 10000000, 20000000, 50000000},
  };
  // One art number for each blind in any of the lists. The numbers do not simply rise with the
  // blind: 10000 has 2, while 100000 and 500000 share 1. A new blind needs an entry here before it
  // can appear in a row.
  const std::map<std::int64_t, int> art = {
      {10000, 2},    {100000, 1},   {500000, 1},    {1000000, 3},    {1500000, 4},    {2500000, 5},   {3000000, 6},
      {5000000, 7},  {10000000, 8}, {20000000, 9},  {50000000, 10},  {100000000, 11}, {200000000, 12},
  };
  for (std::int64_t kind = 0; kind < 3; ++kind) {
    std::vector<std::int64_t> got;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(select[kind].size()); ++i) {
      got.push_back(whole("TexasTable_GetTexasTableInfo", {kind, i, 0}));
      // at throws for a blind without an entry, including the -1 that whole returns after a
      // failure. Googletest normally reports such an exception as a failure of this test, and the
      // rest of the test is skipped.
      EXPECT_EQ(text("TexasTable_GetTexasAni", {kind, i}), "ryjf_jianzhu" + std::to_string(art.at(got.back())))
          << kind << " " << i;
    }
    // Comparing whole vectors checks order and content at once and prints both lists when they
    // differ.
    EXPECT_EQ(got, select[kind]) << "kind " << kind;
  }
  using Row = std::pair<std::int64_t, std::int64_t>;  // match type, big blind
  // Indexed by list type, with element 0 standing for row 1. The order among rows of equal blind
  // counts as well: in list 0 the three rows of blind 1000000 have match types 1, 3, 2 in that
  // order.
  const std::vector<Row> flat[] = {
      {{2, 10000},    {3, 10000},    {0, 100000},   {0, 500000},   {1, 1000000},   {3, 1000000},
       {2, 1000000},  {1, 1500000},  {1, 3000000},  {0, 3000000},  {1, 5000000},   {2, 5000000},
       {3, 5000000},  {3, 10000000}, {1, 10000000}, {2, 10000000}, {0, 20000000},  {1, 20000000},
       {2, 50000000}, {3, 50000000}, {3, 100000000}, {1, 200000000}},
      {{6, 10000},   {6, 1000000},  {4, 1000000},  {6, 1500000},  {4, 1500000},  {4, 2500000}, {6, 2500000},
       {4, 5000000}, {6, 5000000},  {6, 10000000}, {4, 10000000}, {4, 20000000}, {6, 50000000}},
  };
  for (std::int64_t type = 0; type < 2; ++type) {
    std::vector<Row> got;
    // Rows run from 1 up to and including the size, because the module counts flat-list rows from
    // 1.
    for (std::int64_t row = 1; row <= static_cast<std::int64_t>(flat[type].size()); ++row) {
      got.emplace_back(whole("TexasTable_GetTableInfoByKey", {type, row, 1}),
                       whole("TexasTable_GetTableInfoByKey", {type, row, 2}));
      EXPECT_EQ(text("TexasTable_GetTableInfoByKey", {type, row, 4}),
                "ryjf_jianzhu" + std::to_string(art.at(got.back().second)))
          << type << " " << row;
    }
    EXPECT_EQ(got, flat[type]) << "list " << type;
  }
}

// Covers families 0 to 2 with classes 1 to 8, then the game background, which depends on one
// number alone.
TEST_F(TexasTable, BoardImagesByFamilyAndClass) {
  for (std::int64_t family = 0; family < 3; ++family) {
    for (std::int64_t c = 1; c <= 8; ++c) {
      const std::string k = std::to_string(c);
      EXPECT_EQ(text("TexasTable_GetTexasBoardBgCfg", {family, c, "BgAni"}), "pzbg_lv" + k);
      EXPECT_EQ(text("TexasTable_GetTexasBoardBgCfg", {family, c, "TableAni"}), "pz_lv" + k);
      // Families 0 and 1 number their room pictures by class, while family 2 has one background
      // and one table for all eight classes. The board pictures above follow the class in every
      // family.
      EXPECT_EQ(text("TexasTable_GetTexasBoardBgCfg", {family, c, "RoomBg"}), family == 2 ? "saishidz_bg" : "xz_bglv" + k);
      EXPECT_EQ(text("TexasTable_GetTexasBoardBgCfg", {family, c, "RoomTable"}),
                family == 2 ? "saishidz_zhuozi" : "xz_lv" + k);
    }
  }
  // Classes 0 and 9 lie on either side of the range, and a family, class or field without an entry
  // answers nil. The game background has no nil case here: the numbers 4, 5 and 6 choose the omaha
  // picture, and everything else tried, even the text "5", falls back to the texas one.
  check(h, {{"TexasTable_GetTexasBoardBgCfg", {2, 8, "RoomBg"}, "saishidz_bg"},
            {"TexasTable_GetTexasBoardBgCfg", {0, 8, "RoomBg"}, "xz_bglv8"},
            {"TexasTable_GetTexasBoardBgCfg", {1, 3, "RoomTable"}, "xz_lv3"},
            {"TexasTable_GetTexasBoardBgCfg", {1, 3, "Other"}, {}},
            {"TexasTable_GetTexasBoardBgCfg", {3, 3, "BgAni"}, {}},
            {"TexasTable_GetTexasBoardBgCfg", {1, 0, "BgAni"}, {}},
            {"TexasTable_GetTexasBoardBgCfg", {1, 9, "BgAni"}, {}},
            {"TexasTable_GetTexasBoardBgCfg", {1, 3}, {}},
            {"TexasTable_GetTexasTableBgInGame", {3}, "texas_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {4}, "omaha_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {5}, "omaha_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {6}, "omaha_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {7}, "texas_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {"5"}, "texas_zzbg"},
            {"TexasTable_GetTexasTableBgInGame", {}, "texas_zzbg"}});
}

// The two keyed getters differ in their fallback: the message box condition answers 0 for an
// unknown group or field, the tips getter answers nil. Fields belong to their group, so Multiple
// gives 10000 under Money but 0 under WinGame.
TEST_F(TexasTable, LimitsPopUpsAndConstants) {
  check(h, {{"TexasTable_GetTexasMsgBoxCondition", {"Money", "Multiple"}, 10000},
            {"TexasTable_GetTexasMsgBoxCondition", {"Money", "GameNum"}, 2000},
            {"TexasTable_GetTexasMsgBoxCondition", {"WinGame", "GameNum1"}, 10000},
            {"TexasTable_GetTexasMsgBoxCondition", {"WinGame", "GameNum2"}, 2000},
            {"TexasTable_GetTexasMsgBoxCondition", {"WinGame", "Multiple"}, 0},
            {"TexasTable_GetTexasMsgBoxCondition", {"Other", "GameNum"}, 0},
            {"TexasTable_GetTexasMsgBoxCondition", {}, 0},
            {"TexasTable_GetTipsInfo", {"TexasSingleWaitTime"}, 10000},
            {"TexasTable_GetTipsInfo", {"BlindsNum"}, 10000},
            {"TexasTable_GetTipsInfo", {"Other"}, {}},
            // Hall server names are deployment data the client does not hold.
            {"TexasTable_GetTexasServerName", {1}, {}},
            {"TexasTable_GetTexasServerName", {41}, {}},
            {"TexasTable_GetBlindsNumStandard", {}, 10000},
            {"TexasTable_GetNoviceGuideCondition", {}, 1000},
            {"TexasTable_GetTexasNeedMoney", {}, 100000},
            {"TexasTable_GetOmahaNeedMoney", {}, 100000},
            {"TexasTable_GetTexasQuickNeedMoney", {}, 1000},
            {"TexasTable_GetOmahaQuickNeedMoney", {}, 1000},
            {"TexasTable_GetQuickNeedMoney", {3}, 1000},
            {"TexasTable_GetQuickNeedMoney", {99}, 1000},
            {"TexasTable_GetNoMoneyTimer", {}, 3000},
            {"TexasTable_GetInviteEnableLowerLimit", {}, 10000},
            {"TexasTable_GetBestCardZoom", {}, 1.2},
            {"TexasTable_GetResultCount", {}, 5},
            {"TexasTable_GetTableBlindIndex", {}, 0}});
}

// Action numbers 0, 1 and 3 have their own action text, and only action 0 is expected to name a
// heguan.
TEST_F(TexasTable, DealerActionsByStakeAndActionNumber) {
  // The stakes include negative, zero and very large values and the neighbours of 10000 and
  // 100000000. All want the same answers, so no stake given as a number may fall outside the rows.
  // An action of 2.7 still finds a row, while -0.5, tested below, finds none; cutting it towards
  // zero would wrongly reach action 0 and answer "idle".
  for (double bb : {-1.0, 0.0, 9999.0, 10000.0, 99999999.0, 100000000.0, 1e18}) {
    SCOPED_TRACE(bb);
    check(h, {{"TexasTable_GetDealActionInfo", {bb, 0, "heguan"}, "heguan4"},
              {"TexasTable_GetDealActionInfo", {bb, 0, "Action"}, "idle"},
              {"TexasTable_GetDealActionInfo", {bb, 1, "Action"}, "fapai"},
              {"TexasTable_GetDealActionInfo", {bb, 3, "Action"}, "feiwen"},
              {"TexasTable_GetDealActionInfo", {bb, 0, "Time"}, 1.0},
              {"TexasTable_GetDealActionInfo", {bb, 2.7, "Time"}, 1.0},
              {"TexasTable_GetDealActionInfo", {bb, 4, "Action"}, {}},
              {"TexasTable_GetDealActionInfo", {bb, 1, "heguan"}, {}}});
  }
  // Texts and absent arguments find nothing.
  check(h, {{"TexasTable_GetDealActionInfo", {10000, -0.5, "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {10000, "1", "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {"10000", 1, "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {{}, 1, "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {10000, 1}, {}},
            {"TexasTable_GetDealActionInfo", {10000, kNaN, "Action"}, {}},
            {"TexasTable_GetDealActionInfo", {10000, kInf, "Action"}, {}}});
}

TEST_F(TexasTable, DealerTableAndCardRecords) {
  // The dealer and table getters take the caller's own fallback as second argument: Height is not
  // held, so -1 comes back as -1 and "d" as "d", while a known field ignores it. The card getter
  // falls back to 0 and the dialog getter to nil.
  check(h, {{"TexasTable_GetTexasDealerData", {"Look", -1}, 7077},
            {"TexasTable_GetTexasDealerData", {"ObliqueAngle", -1}, -30},
            {"TexasTable_GetTexasDealerData", {"IdleEmtion"}, "heguan_daiji"},
            {"TexasTable_GetTexasDealerData", {"Height", -1}, -1},
            {"TexasTable_GetTexasDealerData", {{}, "none"}, "none"},
            {"TexasTable_GetTexasTable", {"LookOmaha", 0}, 286},
            {"TexasTable_GetTexasTable", {"Height", "d"}, "d"},
            {"TexasTable_GetTexasCardData", {"DealTimeInterval3"}, 263},
            {"TexasTable_GetTexasCardData", {"HandCardMoveSpeed4"}, 0.6},
            {"TexasTable_GetTexasCardData", {"HeroCardRotateZ1"}, -10},
            {"TexasTable_GetTexasCardData", {"Other"}, 0},
            {"TexasTable_GetTexasCardData", {}, 0},
            {"TexasTable_GetDlgInfo", {"chipmoneyShow"}, 0.5},
            {"TexasTable_GetDlgInfo", {"ShowFHTime"}, 3.0},
            {"TexasTable_GetDlgInfo", {"Other"}, {}}});
  // Eleven-digit ids stay exact whole numbers.
  Value stand_by = call("TexasTable_GetTexasTable", {"StandBy", 0});
  // These ids exceed the largest unsigned 32-bit value, 4294967295, so they need 64 bits. The kind
  // is checked too, since a floating-point answer could hold the same value without being an Int.
  EXPECT_EQ(stand_by.kind(), Kind::Int);
  EXPECT_EQ(stand_by.whole(), 9992850100);
  for (auto [field, id] : {std::pair{"FaceEmotion", 99930000100}, std::pair{"BackEmotion", 99930001041},
                           std::pair{"DealEmotion", 99930001038}, std::pair{"DrawEmotion", 99930001040}}) {
    Value v = call("TexasTable_GetTexasCardData", {field});
    EXPECT_EQ(v.kind(), Kind::Int) << field;
    EXPECT_EQ(v.whole(), id) << field;
  }
}

// Recomputes all 52 card models from a base per suit, then pins the corner cards as literals so
// that a slip in the formula itself would show.
TEST_F(TexasTable, CardModelsFollowTheSuitBaseFormula) {
  // Indexed by suit and not in rising order. The bases lie 13 apart, 3000, 3013, 3026 and 3039, so
  // the runs of 13 ranks do not overlap and the ids fill 3000 to 3051.
  const std::int64_t base[] = {3026, 3013, 3039, 3000};
  std::set<std::int64_t> seen;
  for (std::int64_t suit = 0; suit < 4; ++suit)
    for (std::int64_t rank = 0; rank < 13; ++rank) {
      const std::int64_t id = whole("TexasTable_GetTexasHandCards", {suit, rank});
      // The remainder turns the ranks by one place, so the last rank uses the suit's base itself.
      // Suit 0 rank 0 gives 3026 + 1 = 3027; suit 0 rank 12 gives 3026 + 13 % 13 = 3026.
      EXPECT_EQ(id, base[suit] + (rank + 1) % 13) << suit << "/" << rank;
      seen.insert(id);
    }
  // The set drops repeated ids, so fewer than 4 * 13 entries means that two cards share a model or
  // that an answer was not a whole number.
  EXPECT_EQ(seen.size(), 52u) << "every card has its own model";
  // An unknown suit or rank answers 0 rather than nil, and a fractional rank is not rounded to a
  // neighbour.
  check(h, {{"TexasTable_GetTexasHandCards", {0, 0}, 3027},
            {"TexasTable_GetTexasHandCards", {2, 11}, 3051},
            {"TexasTable_GetTexasHandCards", {3, 12}, 3000},
            {"TexasTable_GetTexasHandCards", {0, 12}, 3026},
            {"TexasTable_GetTexasHandCards", {3, 0}, 3001},
            {"TexasTable_GetTexasHandCards", {4, 0}, 0},
            {"TexasTable_GetTexasHandCards", {0, 13}, 0},
            {"TexasTable_GetTexasHandCards", {-1, 0}, 0},
            {"TexasTable_GetTexasHandCards", {0, 1.5}, 0},
            {"TexasTable_GetTexasHandCards", {0, kMax}, 0},
            {"TexasTable_GetTexasHandCards", {"0", 0}, 0}});
}

TEST_F(TexasTable, TipFlightRowsByRaceType) {
  // Field names count seats from 0 but the flights count from 1, so seat 4 is read from
  // ChipAction4 and wants act_choumadashang5.
  for (std::int64_t seat = 0; seat < 9; ++seat) {
    const std::string action = "ChipAction" + std::to_string(seat);
    // The spelling matters: this field begins with a small c, the one above with a capital, and
    // the all-lowercase chipactiontime0 finds nothing in the cases below.
    const std::string time = "chipActiontime" + std::to_string(seat);
    const Value flight = "act_choumadashang" + std::to_string(seat + 1);
    EXPECT_EQ(call("TexasTable_GetChipToDealerInfo", {2, action}), flight) << seat;
    EXPECT_EQ(call("TexasTable_GetChipToDealerInfo", {2, time}), Value(0.5)) << seat;
    // The five-seat row agrees with the nine-seat row on its seats.
    EXPECT_EQ(call("TexasTable_GetChipToDealerInfo", {1, action}), seat < 5 ? flight : Value()) << seat;
  }
  // Type 0 has no seat 8, so it does not reach the nine-seat row, and a large type such as 99
  // still has no ChipAction9. Type 1.5 is accepted, but seat 4 reads the same in both rows, so
  // that case does not tell which row was used.
  check(h, {{"TexasTable_GetChipToDealerInfo", {1, "ChipAction4"}, "act_choumadashang5"},
            {"TexasTable_GetChipToDealerInfo", {2, "ChipAction8"}, "act_choumadashang9"},
            {"TexasTable_GetChipToDealerInfo", {0, "ChipAction8"}, {}},
            {"TexasTable_GetChipToDealerInfo", {1.5, "ChipAction4"}, "act_choumadashang5"},
            {"TexasTable_GetChipToDealerInfo", {99, "ChipAction9"}, {}},
            {"TexasTable_GetChipToDealerInfo", {1, "chipactiontime0"}, {}},
            {"TexasTable_GetChipToDealerInfo", {{}, "ChipAction0"}, {}},
            {"TexasTable_GetChipToDealerInfo", {"1", "ChipAction0"}, {}}});
}

TEST_F(TexasTable, BoardEntriesAndTheirAxes) {
  // Entries come in two shapes: positions with an x and a y, and single values read without an
  // axis. CardBg answers the name of another entry, MetropolisMainUIHandsBG, which in turn answers
  // 100. The number 4 and the text "4" are different keys.
  check(h, {{"TexasTable_GetTexasBoardInfo", {4, "y"}, 160},
            {"TexasTable_GetTexasBoardInfo", {0, "y"}, -150},
            {"TexasTable_GetTexasBoardInfo", {8, "x"}, -20},
            {"TexasTable_GetTexasBoardInfo", {"CardBg"}, "MetropolisMainUIHandsBG"},
            {"TexasTable_GetTexasBoardInfo", {"MetropolisMainUIHandsBG"}, 100},
            {"TexasTable_GetTexasBoardInfo", {"NewSqu_BackPic"}, 50},
            {"TexasTable_GetTexasBoardInfo", {"omaha_pbpic"}, {}},
            {"TexasTable_GetTexasBoardInfo", {"vlm_txdjsx", "x"}, 79},
            {"TexasTable_GetTexasBoardInfo", {"CardBgOffset", "y"}, 0},
            {"TexasTable_GetTexasBoardInfo", {"PublicCardBgSpeed2"}, 0.5},
            // An axis of a single value or of a missing entry answers no value.
            {"TexasTable_GetTexasBoardInfo", {"CardBg", "x"}, {}},
            {"TexasTable_GetTexasBoardInfo", {"ColckAmount", "y"}, {}},
            {"TexasTable_GetTexasBoardInfo", {9, "x"}, {}},
            {"TexasTable_GetTexasBoardInfo", {"4", "y"}, {}},
            {"TexasTable_GetTexasBoardInfo", {4, "z"}, {}},
            {"TexasTable_GetTexasBoardInfo", {}, {}}});
  // Without an axis a position comes back whole as a table. The raw string literal spares escaping
  // the quotes.
  EXPECT_EQ(json(call("TexasTable_GetTexasBoardInfo", {4})), R"({"x":30,"y":160})");
}

// Three getters that sort one argument into bands or exact matches. Their fallbacks differ: the
// first two answer an empty text and the wait time answers 1000, and none answers nil.
TEST_F(TexasTable, StreakSoundAndWinWaitBoundaries) {
  // The streak bands include their upper end: up to 3 gives bg3, above 3 to 6 gives bg2, above 6
  // to 8 gives bg1. So 3 and 3.5 fall on different sides. Above 8, and for NaN or a text, the
  // answer is empty. The music getter turns the numbers 1 and 2 into text, 1.0 into "1" without a
  // decimal part, yet rejects the text "1". The wait time wants 2500 for exactly 0 and 2000 for 1
  // and 8; 0.5 matches neither and waits 1000.
  check(h, {{"TexasTable_GetKillEffect", {-5}, "liansha_bg3"},
            {"TexasTable_GetKillEffect", {0}, "liansha_bg3"},
            {"TexasTable_GetKillEffect", {3}, "liansha_bg3"},
            {"TexasTable_GetKillEffect", {3.5}, "liansha_bg2"},
            {"TexasTable_GetKillEffect", {4}, "liansha_bg2"},
            {"TexasTable_GetKillEffect", {6}, "liansha_bg2"},
            {"TexasTable_GetKillEffect", {6.5}, "liansha_bg1"},
            {"TexasTable_GetKillEffect", {8}, "liansha_bg1"},
            {"TexasTable_GetKillEffect", {8.5}, ""},
            {"TexasTable_GetKillEffect", {9}, ""},
            {"TexasTable_GetKillEffect", {kInf}, ""},
            {"TexasTable_GetKillEffect", {kNaN}, ""},
            {"TexasTable_GetKillEffect", {"3"}, ""},
            {"TexasTable_GetKillEffect", {}, ""},
            {"TexasTable_GetKillMusic", {"bg"}, "bg"},
            {"TexasTable_GetKillMusic", {1}, "1"},
            {"TexasTable_GetKillMusic", {1.0}, "1"},
            {"TexasTable_GetKillMusic", {2}, "2"},
            {"TexasTable_GetKillMusic", {"1"}, ""},
            {"TexasTable_GetKillMusic", {3}, ""},
            {"TexasTable_GetKillMusic", {true}, ""},
            {"TexasTable_GetKillMusic", {}, ""},
            {"TexasTable_GetWinEffWaitTime", {0}, 2500},
            {"TexasTable_GetWinEffWaitTime", {1}, 2000},
            {"TexasTable_GetWinEffWaitTime", {8}, 2000},
            {"TexasTable_GetWinEffWaitTime", {9}, 1000},
            {"TexasTable_GetWinEffWaitTime", {-1}, 1000},
            {"TexasTable_GetWinEffWaitTime", {0.5}, 1000},
            {"TexasTable_GetWinEffWaitTime", {kMax}, 1000},
            {"TexasTable_GetWinEffWaitTime", {"0"}, 1000},
            {"TexasTable_GetWinEffWaitTime", {}, 1000}});
}

// Reads toy records and the small tables around them. ShareCoolTime does not depend on the toy: it
// answers 1000 even for toy 99 or nil, while the other fields need a toy that holds them.
TEST_F(TexasTable, ToyRecordsAndTheSharedCooldown) {
  // The dialog getter answers 1849 for zero, as 0 or 0.0, and 1853 for all else tried, so a
  // missing argument opens the second bar. Dialog positions exist for 1 and 10 but not for 0 or
  // 11, and field names are case-sensitive, as "cd" and "X" show.
  check(h, {{"TexasTable_GetPropType", {1, "ShareCoolTime"}, 1000},
            {"TexasTable_GetPropType", {99, "ShareCoolTime"}, 1000},
            {"TexasTable_GetPropType", {{}, "ShareCoolTime"}, 1000},
            {"TexasTable_GetPropType", {1, "CoolTime"}, 4000},
            {"TexasTable_GetPropType", {1, "Sound"}, "sound/vlm_toys_bomb.mp3"},
            {"TexasTable_GetPropType", {1, "Is5xUse"}, true},
            {"TexasTable_GetPropType", {1, "10xType"}, 1},
            {"TexasTable_GetPropType", {2, "TargetEffect"}, "pzhd_jidan"},
            {"TexasTable_GetPropType", {2, "5xType"}, {}},
            {"TexasTable_GetPropType", {3, "Icon"}, {}},
            {"TexasTable_GetPropType", {3, "Price"}, {}},
            {"TexasTable_GetPropType", {12, "Icon"}, {}},
            {"TexasTable_GetPropType", {"1", "Icon"}, {}},
            {"TexasTable_GetPropMotion", {"Time"}, 500},
            {"TexasTable_GetPropMotion", {"TargetEffDurationDValue"}, 1500},
            {"TexasTable_GetPropMotion", {"Other"}, {}},
            {"TexasTable_GetBounce", {"CD"}, 5000},
            {"TexasTable_GetBounce", {"cd"}, {}},
            {"TexasTable_GetPropUIDialogID", {0}, 1849},
            {"TexasTable_GetPropUIDialogID", {0.0}, 1849},
            {"TexasTable_GetPropUIDialogID", {1}, 1853},
            {"TexasTable_GetPropUIDialogID", {-1}, 1853},
            {"TexasTable_GetPropUIDialogID", {"0"}, 1853},
            {"TexasTable_GetPropUIDialogID", {}, 1853},
            {"TexasTable_GetPropDialogPos", {1, "x"}, -45},
            {"TexasTable_GetPropDialogPos", {9, "y"}, 1},
            {"TexasTable_GetPropDialogPos", {10, "x"}, -150},
            {"TexasTable_GetPropDialogPos", {0, "x"}, {}},
            {"TexasTable_GetPropDialogPos", {11, "x"}, {}},
            {"TexasTable_GetPropDialogPos", {1, "X"}, {}}});
}

TEST_F(TexasTable, ToyBarCellsAndBlock) {
  // The toy type of every cell of bar 1849 (cell 10 has none).
  const std::map<std::int64_t, std::int64_t> types = {
      {1, 3},   {2, 4},   {3, 5},   {4, 6},   {5, 7},   {6, 8},   {7, 9},   {8, 10},  {9, 11},
      {11, 14}, {12, 15}, {13, 16}, {14, 17}, {15, 19}, {16, 20}, {17, 21}, {18, 24}, {19, 25},
      {20, 26}, {21, 27}, {22, 29}, {23, 30}, {24, 31}, {25, 32}, {26, 33}, {27, 34}, {28, 35},
  };
  // Runs over all 28 cells of the bar and treats the empty one apart, so a toy appearing in cell
  // 10 fails as surely as one vanishing elsewhere.
  for (std::int64_t cell = 1; cell <= 28; ++cell) {
    SCOPED_TRACE(cell);
    // Count belongs to the bar and not to the cell, so it is wanted for the empty cell as well.
    EXPECT_EQ(whole("TexasTable_GetPropUI", {1849, cell, "Count"}), 28);
    if (cell == 10) {
      for (const char* f : {"CellX", "CellY", "PropType"})
        EXPECT_TRUE(call("TexasTable_GetPropUI", {1849, cell, f}).is_nil()) << f;
      // Cell 10 has neither a place nor a type, so the layout formula and the types map below must
      // not be applied to it; types.at(10) would throw.
      continue;
    }
    // Cells fill two columns row by row, with column and row counted from 0. Cell 11 gives column
    // 10 % 2 = 0 and row 10 / 2 = 5; cell 28 gives column 1 and row 13. The empty cell 10 still
    // takes up its place.
    EXPECT_EQ(whole("TexasTable_GetPropUI", {1849, cell, "CellX"}), (cell - 1) % 2);
    EXPECT_EQ(whole("TexasTable_GetPropUI", {1849, cell, "CellY"}), (cell - 1) / 2);
    EXPECT_EQ(whole("TexasTable_GetPropUI", {1849, cell, "PropType"}), types.at(cell));
  }
  // The mocking bar: its cells run 1 to Count in the same layout.
  const std::int64_t mocking = whole("TexasTable_GetPropUI", {1853, 1, "Count"});
  // Without this check a count of 0, or the -1 of a failed read, would let the loop below pass
  // without testing a single cell.
  EXPECT_GT(mocking, 0);
  for (std::int64_t cell = 1; cell <= mocking; ++cell) {
    EXPECT_EQ(whole("TexasTable_GetPropUI", {1853, cell, "CellX"}), (cell - 1) % 2) << cell;
    EXPECT_EQ(whole("TexasTable_GetPropUI", {1853, cell, "CellY"}), (cell - 1) / 2) << cell;
    EXPECT_GT(whole("TexasTable_GetPropUI", {1853, cell, "PropType"}), 0) << cell;
  }
  // The cell after the last must be empty, which ties the Count field to the cells actually held.
  EXPECT_TRUE(call("TexasTable_GetPropUI", {1853, mocking + 1, "PropType"}).is_nil());
  // Count and the spacings ignore the cell, so nil and 99 still get them, but PropType needs a
  // real cell. A dialog number without a bar answers nil even for Count.
  check(h, {{"TexasTable_GetPropUI", {1849, {}, "Count"}, 28},
            {"TexasTable_GetPropUI", {1849, 99, "HSpace"}, 113},
            {"TexasTable_GetPropUI", {1849, 1, "VSpace"}, 90},
            {"TexasTable_GetPropUI", {1849, 1, "Width"}, {}},
            {"TexasTable_GetPropUI", {1849, 28, "PropType"}, 35},
            {"TexasTable_GetPropUI", {1849, 11, "CellY"}, 5},
            {"TexasTable_GetPropUI", {1849, 29, "PropType"}, {}},
            {"TexasTable_GetPropUI", {1849, 1, "Other"}, {}},
            {"TexasTable_GetPropUI", {1853, 1, "HSpace"}, 113},
            {"TexasTable_GetPropUI", {766, 1, "Count"}, {}}});
}

// Every toy a bar cell or a burst names besides the bomb and the egg names
// no art of its own (the art has the bomb's and the egg's only): its
// pictures, effects, sound, emotes, motion and words answer no value. A toy
// with a held-back burst may be used on that burst's page and shows its toys
// held back there, and no other toy holds them back.
TEST_F(TexasTable, EveryToyNamedByABarOrABurstNamesOnlyArtTheTextGives) {
  // Toys to cover whether or not a bar names them; the loop adds every type found in the cells of
  // both bars. Cells without a type, and numbers past the end of a bar, answer nil and add
  // nothing.
  std::set<std::int64_t> named = {1, 2, 4, 6, 18};
  for (std::int64_t dialog : {1849, 1853})
    for (std::int64_t cell = 1; cell <= 28; ++cell)
      if (auto t = call("TexasTable_GetPropUI", {dialog, cell, "PropType"}).whole()) named.insert(*t);
  // Guards against the loop above finding too little. Bar 1849 names 27 toys, 4 and 6 among them,
  // and the starting set adds 1, 2 and 18, which makes 30. So the other bar brings no toy beyond
  // these.
  EXPECT_EQ(named.size(), 30u);
  for (std::int64_t toy : named) {
    SCOPED_TRACE(toy);
    for (const char* f : {"Icon", "TargetEffect", "Sound", "TargetEmotion", "SenderEmotion", "TargetWords", "ActionType",
                          "FIcon"})
      if (toy > 2) {
        EXPECT_TRUE(call("TexasTable_GetPropType", {toy, f}).is_nil()) << f;
      }
    // Ties the three names of one burst size together: the key of its timing record and the two
    // toy fields that must agree with it.
    struct Page {
      const char* kind;
      const char* use;
      const char* type;
    } pages[] = {{"Type5X", "Is5xUse", "5xType"}, {"Type10X", "Is10xUse", "10xType"}};
    for (const Page& p : pages) {
      // ActiveTime serves as the sign that a toy has a burst of this size. Toy 18 has one of both
      // sizes, so all four fields below are wanted for it.
      const bool held_back = !call("TexasTable_GetProp5X10XDelayEffectInfo", {toy, p.kind, "ActiveTime"}).is_nil();
      if (held_back) {
        EXPECT_EQ(call("TexasTable_GetPropType", {toy, p.use}), Value(true)) << p.kind;
        EXPECT_EQ(call("TexasTable_GetPropType", {toy, p.type}), Value(1)) << p.kind;
      } else {
        // Only the type field is ruled out here. The use field is left open, because a toy can be
        // usable on a page without such a burst: toy 1 answers true for Is5xUse but has no Type5X
        // offset.
        EXPECT_NE(call("TexasTable_GetPropType", {toy, p.type}), Value(1)) << p.kind;
      }
    }
  }
}

TEST_F(TexasTable, HeldBackBursts) {
  // The third argument has two roles: a number picks one toy's offset, counted from 0, and a text
  // picks a timing value. Type5X ends at offset 4 and Type10X at 9, so 5 and 10 find nothing. An
  // axis after a timing value finds nothing either, since a single number has no x.
  check(h, {{"TexasTable_GetProp5X10XDelayEffectInfo", {1, "Type10X", 2, "x"}, 120},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {6, "Type10X", 9, "y"}, -96},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", 0, "x"}, 65},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {1, "Type5X", 0, "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", "ActiveTime"}, 3000},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type10X", "ActiveTime"}, 3500},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type10X", "DelayFrame"}, 5},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", "HideTime"}, 1600},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", "FlyToAroundTime"}, 350},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", "ActiveTime", "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", 5, "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type10X", 10, "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type20X", 0, "x"}, {}},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {}, {}}});
  // Leaving out the axis returns the whole offset as a table.
  EXPECT_EQ(json(call("TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type5X", 4})), R"({"x":-65,"y":55})");
  // The ten-toy bursts of the four toy types are equal.
  for (Value key : {Value("ActiveTime"), Value(0), Value(9)})
    for (std::int64_t toy : {1, 4, 6})
      EXPECT_EQ(json(call("TexasTable_GetProp5X10XDelayEffectInfo", {toy, "Type10X", key})),
                json(call("TexasTable_GetProp5X10XDelayEffectInfo", {18, "Type10X", key})))
          << toy << " " << json(key);
}

// Covers the countdown places by seat count and the duel widgets. Only seat counts 5 and 9 have
// places; 7 answers nil.
TEST_F(TexasTable, CountdownAndDuelLayout) {
  // CompareCards is a text key beside the seat numbers, while the text "2" does not reach seat 2.
  // The clock getter answers nil for what it lacks, the two duel getters answer 0, so a 0 from
  // them may mean either a stored zero or no entry.
  check(h, {{"TexasTable_GetTexasBoardClock", {5, 2, "y"}, -300},
            {"TexasTable_GetTexasBoardClock", {9, 8, "x"}, 210},
            {"TexasTable_GetTexasBoardClock", {9, 0, "y"}, 170},
            {"TexasTable_GetTexasBoardClock", {5, 7, "x"}, {}},
            {"TexasTable_GetTexasBoardClock", {5, "CompareCards", "x"}, -100},
            {"TexasTable_GetTexasBoardClock", {9, "CompareCards", "x"}, -100},
            {"TexasTable_GetTexasBoardClock", {9, "CompareCards", "y"}, 0},
            {"TexasTable_GetTexasBoardClock", {7, 0, "x"}, {}},
            {"TexasTable_GetTexasBoardClock", {5, "2", "x"}, {}},
            {"TexasTable_GetTexasBoardClock", {5, 2, "z"}, {}},
            {"TexasTable_GetPkWidgetOffset", {0, "Left", "x"}, -567},
            {"TexasTable_GetPkWidgetOffset", {0, "Right", "x"}, 0},
            {"TexasTable_GetPkWidgetOffset", {4, "Right", "HandX"}, 30},
            {"TexasTable_GetPkWidgetOffset", {3, "Right", "HandX"}, -30},
            {"TexasTable_GetPkWidgetOffset", {7, "Right", "x"}, -3},
            {"TexasTable_GetPkWidgetOffset", {9, "Left", "x"}, 0},
            {"TexasTable_GetPkWidgetOffset", {"Speed", "Left", "x"}, 0},
            {"TexasTable_GetPkWidgetOffset", {1, "Left", "z"}, 0},
            {"TexasTable_GetPkWidgetOffset", {}, 0},
            {"TexasTable_GetPkWidgetData", {"Speed"}, 40},
            {"TexasTable_GetPkWidgetData", {"MoveEnd"}, 580},
            {"TexasTable_GetPkWidgetData", {"Back"}, 30},
            {"TexasTable_GetPkWidgetData", {9}, 0},
            {"TexasTable_GetPkWidgetData", {"Other"}, 0}});
  // Entry 0 has a left side only, which is why its Right x above comes out as the fallback 0.
  EXPECT_EQ(json(call("TexasTable_GetPkWidgetData", {0})), R"({"Left":{"HandX":0,"HandY":0,"x":-567,"y":-165}})");
}

TEST_F(TexasTable, InvitationSofaAndDetailPanel) {
  // All eight places share one offset, so a change to any single place shows up here with its
  // number.
  for (std::int64_t place = 1; place <= 8; ++place) {
    EXPECT_EQ(call("TexasTable_GetInviteDialogPos", {place, "x"}), Value(-70)) << place;
    EXPECT_EQ(call("TexasTable_GetInviteDialogPos", {place, "y"}), Value(-68)) << place;
  }
  // Seat angles exist for seats 0 to 8. The detail panel's keys have a gap for five seats: 2 and
  // 10 are held but 5 is not, so they cannot be taken as a plain run. A seat count of 6 has no
  // entry.
  check(h, {{"TexasTable_GetInviteDialogPos", {0, "x"}, {}},
            {"TexasTable_GetInviteDialogPos", {9, "x"}, {}},
            {"TexasTable_GetInviteDialogPos", {1, "X"}, {}},
            {"TexasTable_GetSeatRotateAngle", {0}, 180},
            {"TexasTable_GetSeatRotateAngle", {8}, 180},
            {"TexasTable_GetSeatRotateAngle", {1}, -135},
            {"TexasTable_GetSeatRotateAngle", {9}, {}},
            {"TexasTable_GetSeatRotateAngle", {-1}, {}},
            {"TexasTable_GetPlayerDetailOffset", {9, 3, "x"}, 40},
            {"TexasTable_GetPlayerDetailOffset", {9, 8, "y"}, 0},
            {"TexasTable_GetPlayerDetailOffset", {5, 10, "x"}, -150},
            {"TexasTable_GetPlayerDetailOffset", {5, 2, "y"}, 155},
            {"TexasTable_GetPlayerDetailOffset", {5, 5, "x"}, {}},
            {"TexasTable_GetPlayerDetailOffset", {9, 0, "x"}, {}},
            {"TexasTable_GetPlayerDetailOffset", {6, 1, "x"}, {}},
            {"TexasTable_GetFaceScaleInfo", {"ScaleMax"}, 1.3},
            {"TexasTable_GetFaceScaleInfo", {"ScaleSpeed"}, 0.02},
            {"TexasTable_GetFaceScaleInfo", {"Other"}, {}},
            {"TexasTable_GetTopLeftMenuShowTime", {}, 5000}});
}

TEST_F(TexasTable, SelectAndInTableWidgets) {
  // Similar widget names live in two separate tables: ImgPlayerFlag is found only in the select
  // table and BtnProp only in the in-table one. The buttons have one place fewer than the seats,
  // so with five seats index 3 is the last and 4 answers nil; with nine seats index 8 is already
  // outside. Axis names are capital here.
  check(h, {{"TexasTable_GetSelectTableUI", {5, "ImgPlayerFlag", 4, "X"}, 1125},
            {"TexasTable_GetSelectTableUI", {5, "StaPlayerName", 0, "Y"}, 85},
            {"TexasTable_GetSelectTableUI", {5, "ImgPlayerFlag", 4, "x"}, {}},
            {"TexasTable_GetSelectTableUI", {5, "ImgPlayer", 5, "X"}, {}},
            {"TexasTable_GetSelectTableUI", {9, "ImgPlayer", 0, "X"}, {}},
            {"TexasTable_GetSelectTableUI", {5, "BtnProp", 0, "X"}, {}},
            {"TexasTable_GetTexasBoardUI", {5, "ImgPlayerFace", 0, "Y"}, 485},
            {"TexasTable_GetTexasBoardUI", {5, "ImgPlayerFaceBg", 4, "X"}, 1157},
            {"TexasTable_GetTexasBoardUI", {5, "BtnProp", 3, "X"}, 1095},
            {"TexasTable_GetTexasBoardUI", {5, "BtnInvite", 3, "Y"}, 419},
            {"TexasTable_GetTexasBoardUI", {5, "BtnProp", 4, "X"}, {}},
            {"TexasTable_GetTexasBoardUI", {5, "BtnInvite", 4, "X"}, {}},
            {"TexasTable_GetTexasBoardUI", {5, "ImgPlayerFlag", 0, "X"}, {}},
            {"TexasTable_GetTexasBoardUI", {9, "ImgPlayerFace", 0, "X"}, 587},
            {"TexasTable_GetTexasBoardUI", {9, "ImgPlayerFace", 9, "X"}, {}},
            {"TexasTable_GetTexasBoardUI", {9, "BtnProp", 8, "X"}, {}},
            {"TexasTable_GetTexasBoardUI", {9, "ImgPlayerFlag", 0, "X"}, {}},
            {"TexasTable_GetTexasBoardUI", {7, "ImgPlayerFace", 0, "X"}, {}}});
}

// The nine-seat in-table block: the five seats stand on seats 0, 2, 4, 5 and
// 7, every seat of a widget is on the design screen, and the face-bound
// widgets mirror the left side onto the right as the five-seat ones do.
TEST_F(TexasTable, NineSeatInTableBlockHoldsTheFiveSeatsAndMirrors) {
  // The index is a seat of the five-seat table and the value is the same chair's seat at the
  // nine-seat table.
  const std::int64_t nine_of_five[] = {0, 2, 4, 5, 7};
  // Describes how a widget's entries map to seats. With first_seat 1 the entries skip seat 0, so
  // entry 0 belongs to seat 1 and eight entries cover seats 1 to 8.
  struct W {
    const char* name;
    std::int64_t first_seat, seats;  // by seat, or by the other seats 1 to 8
  } widgets[] = {{"ImgPlayerFace", 0, 9}, {"ImgPlayerFaceBg", 0, 9}, {"StaRoleName", 0, 9},
                 {"BtnProp", 1, 8},       {"BtnInvite", 1, 8}};
  for (const W& w : widgets) {
    SCOPED_TRACE(w.name);
    // Takes a seat number and turns it into the widget's own index by subtracting first_seat. For
    // BtnProp, seat 4 is read at index 3.
    auto at = [&](std::int64_t seats, std::int64_t seat, const char* axis) {
      return whole("TexasTable_GetTexasBoardUI", {seats, w.name, seat - w.first_seat, axis});
    };
    // Starts at first_seat, so the buttons are not asked for seat 0. Five-seat seat 1 of BtnProp,
    // index 0, is compared with nine-seat seat 2, index 1.
    for (std::int64_t five = w.first_seat; five < 5; ++five)
      for (const char* axis : {"X", "Y"}) EXPECT_EQ(at(9, nine_of_five[five], axis), at(5, five, axis)) << five;
    for (std::int64_t seat = w.first_seat; seat < 9; ++seat) {
      EXPECT_TRUE(at(9, seat, "X") >= 0 && at(9, seat, "X") <= 1334) << seat;
      EXPECT_TRUE(at(9, seat, "Y") >= 0 && at(9, seat, "Y") <= 750) << seat;
    }
    // w.seats is the first index past the end for either kind of widget, so this call bypasses the
    // lambda and passes it directly.
    EXPECT_TRUE(call("TexasTable_GetTexasBoardUI", {9, w.name, w.seats, "X"}).is_nil());
    if (w.first_seat == 0) {
      // Two mirrored X values add up to twice the mirror axis, so comparing sums avoids halving an
      // odd number. Seats 1 and 4 of the five-seat table are such a pair and supply the sum. The
      // nine-seat pairs below each add up to seat number 9; the buttons skip this step.
      const std::int64_t axis_sum = at(5, 1, "X") + at(5, 4, "X");
      for (auto [left, right] : {std::pair{1, 8}, std::pair{2, 7}, std::pair{3, 6}, std::pair{4, 5}}) {
        EXPECT_EQ(at(9, left, "X") + at(9, right, "X"), axis_sum) << left;
        EXPECT_EQ(at(9, left, "Y"), at(9, right, "Y")) << left;
      }
    }
  }
}

TEST_F(TexasTable, ChairPositionsComeFromTheHostAtCallTime) {
  // The default host side publishes a five-seat stand-in.
  EXPECT_EQ(call("TexasTable_GetTexasChairPos", {5, 0, "X"}), h.host.lookup("TexasChairPos")[5][0]["X"]);
  // The comparison above would also hold if both sides were nil, so this makes sure that a real
  // number was found.
  EXPECT_TRUE(call("TexasTable_GetTexasChairPos", {5, 0, "X"}).whole());

  // The tables are built from the inside out, because each one is moved into its parent and must
  // be complete by then.
  Table seat;
  seat.set("X", 12);
  seat.set("Angle", 1.5);
  Table nine;
  nine.set(3, std::move(seat));
  // A seat entry that is not a table. Reading a field from it must answer nil and not fail.
  nine.set(4, "not a seat");
  Table chairs;
  chairs.set(9, std::move(nine));
  // Publishing replaces the whole value under this name. The five-seat entry is therefore gone,
  // and {5, 0, "X"} answers -1 in the cases below. That the getter sees the change without a
  // reload shows that it reads the host at each call.
  h.host.registry().publish("TexasChairPos", Value(std::move(chairs)));
  check(h, {{"TexasTable_GetTexasChairPos", {9, 3, "X"}, 12},
            {"TexasTable_GetTexasChairPos", {9.0, 3, "Angle"}, 1.5},
            // An entry for the seat count that lacks the seat or the field:
            // no value; only a seat count without an entry answers -1.
            {"TexasTable_GetTexasChairPos", {9, 3, "Y"}, {}},
            {"TexasTable_GetTexasChairPos", {9, 4, "X"}, {}},
            {"TexasTable_GetTexasChairPos", {9, 5, "X"}, {}},
            {"TexasTable_GetTexasChairPos", {9, 3}, {}},
            {"TexasTable_GetTexasChairPos", {5, 0, "X"}, -1},
            {"TexasTable_GetTexasChairPos", {8, 3, "X"}, -1},
            {"TexasTable_GetTexasChairPos", {"9", 3, "X"}, -1},
            {"TexasTable_GetTexasChairPos", {}, -1}});
  // Now the name holds a plain number instead of a table, which must count as having no entry for
  // any seat count.
  h.host.registry().publish("TexasChairPos", 7);
  EXPECT_EQ(call("TexasTable_GetTexasChairPos", {9, 3, "X"}), Value(-1));

  // A second host without the host side never has the name at all, and the answer is the same -1.
  TestHost bare({"ini/texastable"}, Host::Options{.publish_host_side = false});
  EXPECT_EQ(bare("TexasTable_GetTexasChairPos", {5, 0, "X"}), Value(-1));
}

// Steps of a needle list: whole degrees, or "angleXcount" for count steps.
std::vector<std::int64_t> needle_steps(std::string_view list) {
  std::vector<std::int64_t> steps;
  // Takes one comma-separated item off the front in each pass, so the list shrinks until it is
  // empty.
  while (!list.empty()) {
    // For the last item find returns npos, and substr then takes everything that remains.
    const std::string_view item = list.substr(0, list.find(','));
    // The extra 1 removes the comma. The last item has none, so the amount is limited to what is
    // left, because removing more than the view holds is undefined. item stays usable, since only
    // the start of list moves and not the characters.
    list.remove_prefix(std::min(list.size(), item.size() + 1));
    const std::size_t x = item.find('X');
    const std::int64_t angle = std::stoll(std::string(item.substr(0, x)));
    // An item without an X counts once. The test must come first: npos + 1 wraps to 0, so the
    // substr would read the angle again as the count.
    const std::int64_t count = x == std::string_view::npos ? 1 : std::stoll(std::string(item.substr(x + 1)));
    // Writes a repeated step out in full, so "45X32" adds 32 entries of 45 and the caller can
    // count and sum plain steps.
    steps.insert(steps.end(), static_cast<std::size_t>(count), angle);
  }
  return steps;
}

TEST_F(TexasTable, RebateWheelSegmentsAndNeedle) {
  // The wheel has segments 0 to 7, and there is one needle list for each. TransIndexEnable is held
  // by segment 0 as a stored 0, while segment 3 lacks it and answers nil.
  check(h, {{"TexasTable_GetLotteryType", {7, "RewardAmount"}, 10000000},
            {"TexasTable_GetLotteryType", {0, "RewardAmount"}, 100000},
            {"TexasTable_GetLotteryType", {5, "TransIndex"}, 5},
            {"TexasTable_GetLotteryType", {0, "TransIndexEnable"}, 0},
            {"TexasTable_GetLotteryType", {3, "TransIndexEnable"}, {}},
            {"TexasTable_GetLotteryType", {8, "RewardAmount"}, {}},
            {"TexasTable_GetLotteryType", {-1, "RewardAmount"}, {}},
            {"TexasTable_GetLotteryUI", {"NeedleTimeInterval"}, 10},
            {"TexasTable_GetLotteryUI", {"NeedleRanAngleAdd"}, -10},
            {"TexasTable_GetLotteryUI", {"NeedleAngle0"}, "45X32,45,15,-30,0,15,0,-15,5,0,-5,3,0,-3,1,-1"},
            {"TexasTable_GetLotteryUI", {"NeedleAngle7"}, "45X32,45X8,15,-30,0,15,0,-15,5,0,-5,3,0,-3,1,-1"},
            {"TexasTable_GetLotteryUI", {"NeedleAngle8"}, {}},
            {"TexasTable_GetLotteryUI", {}, {}}});
  // Added to the sum of each needle list below to find where the needle rests; it is read from the
  // module so that the lists and the correction are tested together.
  const std::int64_t correction = whole("TexasTable_GetLotteryUI", {"NeedleRanAngleAdd"});
  for (std::int64_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const std::vector<std::int64_t> steps =
        needle_steps(text("TexasTable_GetLotteryUI", {"NeedleAngle" + std::to_string(k)}));
    std::int64_t sum = 0;
    for (std::int64_t a : steps) sum += a;
    // List 0 has the 32 steps of 45X32 and 15 single steps, 47 in all. Each further segment needs
    // one more step of 45, so list 7 has 32 + 8 + 14 = 54.
    EXPECT_EQ(static_cast<std::int64_t>(steps.size()), 47 + k);
    // In list 0 the steps of 45 give 33 * 45 = 1485, and the swings after them add up to -15,
    // which leaves 1470.
    EXPECT_EQ(sum, 1470 + 45 * k);
    // The needle comes to rest inside segment k.
    const std::int64_t rest = (sum + correction) % 360;
    // For segment 0 the rest is (1470 - 10) % 360 = 20, and for segment 7 it is (1785 - 10) % 360
    // = 335, inside 315 to 360. Every segment is hit 20 degrees past its start, so a correction
    // changed by more than that margin moves the needle into a neighbour.
    EXPECT_TRUE(rest >= 45 * k && rest < 45 * (k + 1)) << rest;
  }
}

TEST_F(TexasTable, MaterialisedPotBadgesAndSounds) {
  // The pot getter has two ways of finding nothing: without a row for the stake and number it
  // answers 0, but a row without the field answers nil. The stake may be 1e8 as well as 100000000.
  // Pictures exist for 1 to 3, car pictures not for 3. Sounds are looked up by short name, so
  // passing the path that a lookup returns finds nothing.
  check(h, {{"TexasTable_GetToyFlag", {100000000, 3, "Deposit"}, 1500000000},
            {"TexasTable_GetToyFlag", {1e8, 0, "PartEff"}, "dichi_flylt"},
            {"TexasTable_GetToyFlag", {100000000, 0, "Other"}, {}},
            {"TexasTable_GetToyFlag", {1000000, 0, "Deposit"}, 0},
            {"TexasTable_GetToyFlag", {100000000, 4, "Deposit"}, 0},
            {"TexasTable_GetToyFlag", {100000000, -1, "Deposit"}, 0},
            {"TexasTable_GetToyFlag", {100000000, "0", "Deposit"}, 0},
            {"TexasTable_GetToyFlag", {}, 0},
            {"TexasTable_GetToyFlagImg", {1}, "vlmpaizhuo_jxhpcpic"},
            {"TexasTable_GetToyFlagImg", {3}, "vlmpaizhuo_jxhpcpic"},
            {"TexasTable_GetToyFlagImg", {0}, {}},
            {"TexasTable_GetToyFlagImg", {4}, {}},
            {"GetCarFlag", {1}, "fruitpc_maybachxpic"},
            {"GetCarFlag", {2}, "fruitpc_cadillacxpic"},
            {"GetCarFlag", {3}, {}},
            {"TexasTable_GetToyFlagSound", {"vlm_cars_showup"}, "sound/vlm_cars_showup.wav"},
            {"TexasTable_GetToyFlagSound", {"vlm_cars_flashing"}, "sound/vlm_cars_flashing.wav"},
            {"TexasTable_GetToyFlagSound", {"sound/vlm_cars_showup.wav"}, {}},
            {"TexasTable_GetToyFlagSound", {}, {}},
            {"TexasTable_GetPKSound", {}, "sound/vlm_cars_flashing.wav"}});
}

TEST_F(TexasTable, PotTrailEffectsBySeatCount) {
  // The y value is the same for all four parts and both seat counts; the x values, checked below,
  // differ.
  for (std::int64_t seats : {5, 9})
    for (int part = 1; part <= 4; ++part)
      EXPECT_EQ(call("TexasTable_GetToyFlagTrailEff", {seats, "PotChgEff", "y" + std::to_string(part)}), Value(-200))
          << seats << " " << part;
  // The second argument is either a group name or a seat number from 0. CompareCards is held only
  // for nine seats, and a group without a field name answers nil instead of the whole group.
  check(h, {{"TexasTable_GetToyFlagTrailEff", {5, "PotChgEff", "x4"}, -380},
            {"TexasTable_GetToyFlagTrailEff", {9, "PotChgEff", "x1"}, -500},
            {"TexasTable_GetToyFlagTrailEff", {5, "PotChgEff", "times"}, 10},
            {"TexasTable_GetToyFlagTrailEff", {9, "PotChgEff", "times"}, 10},
            {"TexasTable_GetToyFlagTrailEff", {5, "TrailEffMoveDis", "times"}, 10},
            {"TexasTable_GetToyFlagTrailEff", {9, "TrailEffMoveDis", "times"}, 20},
            {"TexasTable_GetToyFlagTrailEff", {5, 0, "x"}, -380},
            {"TexasTable_GetToyFlagTrailEff", {9, 8, "y"}, 210},
            {"TexasTable_GetToyFlagTrailEff", {9, "CompareCards", "x"}, -100},
            {"TexasTable_GetToyFlagTrailEff", {5, "CompareCards", "x"}, {}},
            {"TexasTable_GetToyFlagTrailEff", {5, 5, "x"}, {}},
            {"TexasTable_GetToyFlagTrailEff", {5, "PotChgEff", "x5"}, {}},
            {"TexasTable_GetToyFlagTrailEff", {5, "PotChgEff"}, {}},
            {"TexasTable_GetToyFlagTrailEff", {7, 0, "x"}, {}}});
}

TEST_F(TexasTable, QuickChatEmotesAndTexts) {
  // Every outcome's row: the fixed emote (key -1), then the choices 0 to count - 1.
  const std::vector<std::string> emotes[18] = {
      {"48", "08", "18", "53", "49", "45", "14"},
      {"48", "08", "18", "53", "49", "45", "14"},
      {"18", "08", "53", "48", "49", "45", "14"},
      {"45", "08", "18", "48", "49", "53", "14"},
      {"14", "08", "18", "48", "49", "45", "53"},
      {"62", "17", "24", "72", "60", "10", "50", "51", "58"},
      {"62", "17", "24", "72", "60", "10", "50", "51", "58"},
      {"17", "10", "24", "72", "60", "62", "50", "51", "58"},
      {"58", "17", "24", "72", "60", "62", "50", "51", "10"},
      {"51", "17", "24", "72", "60", "62", "50", "10", "58"},
      {"52", "47", "55", "55"},
      {"13", "67", "65", "67"},
      {"47", "68", "69", "47"},
      {"57", "49", "54", "54"},
      {"58", "55", "52", "58"},
      {"20", "61", "62", "20"},
      {"58", "72", "51", "51"},
      {"62", "14", "60", "57"},
  };
  // The 18 outcomes are checked in full against the rows above, whose element 0 belongs to key -1
  // and element i to key i - 1. The values are texts because a number would lose the leading zero
  // of "08".
  for (std::int64_t outcome = 0; outcome < 18; ++outcome) {
    SCOPED_TRACE(outcome);
    const auto& row = emotes[outcome];
    const std::int64_t count = whole("TexasTable_GetQuickChatEmo", {outcome, "count"});
    // The fixed emote is not part of the module's count, so a row of seven entries wants a count
    // of 6.
    EXPECT_EQ(count, static_cast<std::int64_t>(row.size()) - 1);
    std::vector<std::string> got;
    // Starting at -1 brings the fixed emote to the front, in line with the rows. The keys on
    // either side, -2 and count, must answer nil.
    for (std::int64_t key = -1; key < count; ++key) got.push_back(text("TexasTable_GetQuickChatEmo", {outcome, key}));
    EXPECT_EQ(got, row);
    EXPECT_TRUE(call("TexasTable_GetQuickChatEmo", {outcome, count}).is_nil());
    EXPECT_TRUE(call("TexasTable_GetQuickChatEmo", {outcome, -2}).is_nil());

    // Rows 0 to 2 are the win, lose and fold texts; 3 to 15 repeat r mod 3, 16 and 17 row 0.
    const std::int64_t type = outcome < 16 ? outcome % 3 : 0;
    // Every outcome has six texts, keys 0 to 5. Outcome 7 uses row 7 % 3 = 1, so its key 4 wants
    // STR_QUICK_CHAT_TYPE1_CHAT4. Outcomes 16 and 17 would give rows 1 and 2 by the remainder and
    // are set to row 0 instead.
    EXPECT_EQ(whole("TexasTable_GetQuickChatStrInfo", {outcome, "count"}), 6);
    for (std::int64_t key = 0; key < 6; ++key)
      EXPECT_EQ(text("TexasTable_GetQuickChatStrInfo", {outcome, key}),
                "STR_QUICK_CHAT_TYPE" + std::to_string(type) + "_CHAT" + std::to_string(key));
    EXPECT_TRUE(call("TexasTable_GetQuickChatStrInfo", {outcome, 6}).is_nil());
  }
  // An emote may occur twice in one row: outcome 12 answers "47" both for the fixed key and for
  // choice 2. Keys match by kind and by exact text, so "0" and "count " find nothing.
  check(h, {{"TexasTable_GetQuickChatEmo", {12, -1}, "47"},
            {"TexasTable_GetQuickChatEmo", {12, 2}, "47"},
            {"TexasTable_GetQuickChatEmo", {5, "count"}, 8},
            {"TexasTable_GetQuickChatEmo", {0, 0}, "08"},
            {"TexasTable_GetQuickChatEmo", {0, "0"}, {}},
            {"TexasTable_GetQuickChatEmo", {18, "count"}, {}},
            {"TexasTable_GetQuickChatEmo", {-1, 0}, {}},
            {"TexasTable_GetQuickChatStrInfo", {16, 0}, "STR_QUICK_CHAT_TYPE0_CHAT0"},
            {"TexasTable_GetQuickChatStrInfo", {2, 5}, "STR_QUICK_CHAT_TYPE2_CHAT5"},
            {"TexasTable_GetQuickChatStrInfo", {18, 0}, {}},
            {"TexasTable_GetQuickChatStrInfo", {0, "count "}, {}}});
}

// The object's short names, by group.
const std::vector<std::string> kObjectNames = {
    // Lists, entry limits and pop-ups.
    "GetTexasTableAmount", "GetTexasTableInfo", "GetTexasLowerLimit", "GetTexasAni", "GetTexasScoreAni",
    "GetAllTableAmount", "GetTableInfoByKey", "GetTexasBoardBgCfg", "GetTexasServerName", "GetTexasMsgBoxCondition",
    "GetTipsInfo", "GetBlindsNumStandard", "GetNoviceGuideCondition", "GetTexasNeedMoney", "GetOmahaNeedMoney",
    "GetTexasQuickNeedMoney", "GetOmahaQuickNeedMoney", "GetNoMoneyTimer", "GetInviteEnableLowerLimit", "Unload",
    // The scene.
    "GetTexasDealerData", "GetDealActionInfo", "GetChipToDealerInfo", "GetDlgInfo", "GetTexasTable",
    "GetTexasCardData", "GetTexasHandCards", "GetBestCardZoom", "GetResultCount", "GetTexasBoardInfo",
    "GetKillEffect", "GetKillMusic", "GetWinEffWaitTime", "GetTableBlindIndex",
    // The toys.
    "GetPropType", "GetPropUI", "GetPropUIDialogID", "GetPropMotion", "GetPropDialogPos",
    "GetProp5X10XDelayEffectInfo", "GetBounce",
    // Seats and widget layout.
    "GetTexasChairPos", "GetTexasBoardClock", "GetPkWidgetOffset", "GetPkWidgetData", "GetInviteDialogPos",
    "GetSeatRotateAngle", "GetPlayerDetailOffset", "GetSelectTableUI", "GetTexasBoardUI", "GetFaceScaleInfo",
    "GetTopLeftMenuShowTime",
    // The rebate wheel, the materialised pot and quick chat.
    "GetLotteryType", "GetLotteryUI", "GetToyFlag", "GetToyFlagImg", "GetToyFlagTrailEff", "GetToyFlagSound",
    "GetPKSound", "GetQuickChatEmo", "GetQuickChatStrInfo"};

// Published without prefix as well as in the object.
const std::vector<std::string> kPlainTwins = {"GetSelectTableUI", "GetTexasBoardUI", "GetToyFlagSound", "GetPKSound"};

// Compares the complete sets of names, so adding or removing an operation in the module must be
// matched in the lists above.
TEST_F(TexasTable, ObjectHoldsTheShortNamesEachAlsoPrefixed) {
  TablePtr object = h.host.object("TexasTable");
  // Stops the test here, because the loop below dereferences the object.
  ASSERT_TRUE(object);
  std::set<std::string> held;
  for (const auto& [key, v] : object->entries()) {
    // A key that is not text is entered as "?", which is in no list, so the comparison of the sets
    // below reports it.
    held.insert(std::string(key.text().value_or("?")));
    EXPECT_TRUE(v.is_op()) << json(key);
  }
  // Equality of sets catches both a name that is absent and one too many, whatever the order of
  // the entries.
  EXPECT_EQ(held, std::set<std::string>(kObjectNames.begin(), kObjectNames.end()));
  for (const std::string& name : kObjectNames)
    EXPECT_EQ(h.host.lookup("TexasTable_" + name), object->get(std::string_view(name))) << name;

  std::set<std::string> published(h.host.module("ini/texastable")->names.begin(),
                                  h.host.module("ini/texastable")->names.end());
  // The names published outside the object. The loop and the insert below add the prefixed form of
  // every object name and the plain twins, which completes the wanted set.
  std::set<std::string> wanted = {"TexasTable_GetTexasTableBgInGame", "TexasTable_GetQuickNeedMoney", "GetCarFlag"};
  for (const std::string& name : kObjectNames) wanted.insert("TexasTable_" + name);
  wanted.insert(kPlainTwins.begin(), kPlainTwins.end());
  EXPECT_EQ(published, wanted);
  for (const std::string& name : kPlainTwins) EXPECT_EQ(h.host.lookup(name), object->get(std::string_view(name))) << name;
  check(h, {{"GetSelectTableUI", {5, "ImgPlayer", 1, "Y"}, 305},
            {"GetTexasBoardUI", {5, "StaRoleName", 4, "X"}, 1137},
            {"GetToyFlagSound", {"vlm_cars_showup"}, "sound/vlm_cars_showup.wav"},
            {"GetPKSound", {}, "sound/vlm_cars_flashing.wav"},
            {"GetCarFlag", {0}, "fruitpc_infinitixpic"}});
  // GetCarFlag exists only under its plain name: neither the object nor the prefixed form has it.
  EXPECT_TRUE(object->get("GetCarFlag").is_nil());
  // The opposite case: these two are published with the prefix but are not in the object.
  for (const char* outside : {"GetTexasTableBgInGame", "GetQuickNeedMoney"}) {
    EXPECT_TRUE(object->get(outside).is_nil()) << outside;
    EXPECT_TRUE(h.has_op(std::string("TexasTable_") + outside)) << outside;
  }
  EXPECT_FALSE(h.host.lookup("TexasTable_GetCarFlag").truthy());
  // Links the module to the operation that the next test calls by hand.
  EXPECT_EQ(h.host.module("ini/texastable")->release, "TexasTable_Unload");
}

// Unload is expected to remove three published names and empty the data behind the rest, while
// getters that answer constants go on working.
TEST_F(TexasTable, ReleaseWithdrawsThreeNamesAndDropsTheData) {
  // Created before the unload so that it can show afterwards that releasing one host's data leaves
  // another host's alone.
  TestHost other({"ini/texastable"});
  const std::vector<std::string> before = h.host.registry().names();
  call("TexasTable_Unload");
  const std::vector<std::string> after = h.host.registry().names();
  std::vector<std::string> gone;
  // set_difference needs both ranges sorted, so this relies on names() returning them in order.
  // The result is then sorted too, and the wanted names are listed alphabetically for that reason.
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
  EXPECT_EQ(gone, (std::vector<std::string>{"TexasTable_GetChipToDealerInfo", "TexasTable_GetDealActionInfo",
                                            "TexasTable_GetDlgInfo"}));
  EXPECT_FALSE(h.has_op("TexasTable_GetDlgInfo"));
  EXPECT_TRUE(h.has_op("TexasTable_GetTexasNeedMoney"));

  // Getters still standing answer their defaults; constants stay.
  check(h, {{"TexasTable_GetTexasTableAmount", {0, 0}, 0},
            {"TexasTable_GetTexasTableInfo", {0, 0, 0}, {}},
            {"TexasTable_GetAllTableAmount", {0}, 0},
            {"TexasTable_GetTexasMsgBoxCondition", {"Money", "Multiple"}, 0},
            {"TexasTable_GetTexasDealerData", {"Look", -1}, -1},
            {"TexasTable_GetTexasCardData", {"OffsetZ"}, 0},
            {"TexasTable_GetTexasHandCards", {0, 0}, 0},
            {"TexasTable_GetTexasBoardInfo", {4, "y"}, {}},
            {"TexasTable_GetWinEffWaitTime", {0}, 1000},
            {"TexasTable_GetProp5X10XDelayEffectInfo", {1, "Type10X", 2, "x"}, {}},
            {"TexasTable_GetPropType", {1, "CoolTime"}, {}},
            {"TexasTable_GetPkWidgetOffset", {1, "Left", "x"}, 0},
            {"TexasTable_GetTexasBoardClock", {5, 2, "y"}, {}},
            {"TexasTable_GetLotteryUI", {"NeedleAngle0"}, {}},
            {"TexasTable_GetToyFlag", {100000000, 3, "Deposit"}, 0},
            {"GetCarFlag", {0}, {}},
            {"TexasTable_GetTexasNeedMoney", {}, 100000},
            {"GetPKSound", {}, "sound/vlm_cars_flashing.wav"},
            {"TexasTable_GetKillEffect", {4}, "liansha_bg2"},
            {"TexasTable_Unload", {}, {}}});
  // The published name is gone, but the object still holds the operation. Calling it through the
  // object must answer nil now that the data are dropped.
  EXPECT_TRUE(h.object_call("TexasTable", "GetDlgInfo", {"showEmotion"}).is_nil());

  // Another host keeps its own data, and loading again restores everything.
  EXPECT_EQ(other("TexasTable_GetDlgInfo", {"showEmotion"}), Value(2));
  // Stops here if the reload fails, since the next call depends on it. That call uses one of the
  // three withdrawn names, so its answer shows that both the name and its data are back.
  ASSERT_TRUE(h.host.load("ini/texastable"));
  EXPECT_EQ(call("TexasTable_GetDealActionInfo", {10000, 1, "Action"}), Value("fapai"));
}

}  // namespace
}  // namespace hall::test
