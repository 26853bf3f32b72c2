/*
 * Checks the per-type settings that ini/soulobj answers through SoulObj_GetObjInfo, whose
 * arguments are an object type, a field name and a fallback. The values live in a table published
 * in the host's registry, so the tests also replace that table and confirm that the getter follows
 * it.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(SoulObj, FieldsByObjectTypeWithTheCallersDefault) {
  TestHost h({"ini/soulobj"});
  // The fallback is returned when the type or field is not found: type 2 has no accel, so -1 comes
  // back, while its initZ of 0 is a stored value and stays 0. The number 1.0 finds type 1, but the
  // text "1" does not.
  expect_cases(h, "SoulObj_GetObjInfo", {{{1, "accel", -1}, 300},
                                         {{1, "flytime", -1}, 0},  // 0 selects the accelerated flight
                                         {{1, "objeffect", ""}, "soul"},
                                         {{1, "bodyeffect"}, "GreenGlow"},
                                         {{1.0, "offsetz", -1}, 100},
                                         {{2, "flytime", -1}, 500},
                                         {{2, "statictime", -1}, 1000},
                                         {{2, "initZ", -1}, 0},
                                         {{2, "range", -1}, 5},
                                         {{2, "bodyeffect", ""}, "fwBloodDrop_jx"},
                                         {{2, "accel", -1}, -1},
                                         {{3, "flytime", -1}, -1},
                                         {{"1", "accel", -1}, -1},
                                         {{1, "Accel", "d"}, "d"},
                                         {{1, {}, "d"}, "d"},
                                         {{{}, "accel", "d"}, "d"}});
}

// The table stands under the plain name ObjInfo, and the getter reads it
// there: a table published in its place is what the getter answers from.
TEST(SoulObj, TheGetterReadsThePlainName) {
  TestHost h({"ini/soulobj"});
  Value info = h.host.lookup("ObjInfo");
  ASSERT_TRUE(info.is_table());
  EXPECT_EQ(info[2]["objeffect"], Value("fwBloodDrop_fx"));
  EXPECT_EQ(info[1]["speed"], Value(66));
  EXPECT_EQ(info[1]["beginspeedz"], Value(66));
  Table other;
  other.set(1, Table{{"accel", 7}});
  h.host.registry().publish("ObjInfo", Value(std::move(other)));
  EXPECT_EQ(h("SoulObj_GetObjInfo", {1, "accel", -1}), Value(7));
  // With a number in place of the table the getter still answers the fallback.
  h.host.registry().publish("ObjInfo", Value(5));
  EXPECT_EQ(h("SoulObj_GetObjInfo", {1, "accel", -1}), Value(-1));
}

TEST(SoulObj, ReleaseChangesNothing) {
  TestHost h({"ini/soulobj"});
  EXPECT_TRUE(h.host.release("ini/soulobj"));
  EXPECT_TRUE(h.has_op("SoulObj_GetObjInfo"));
  // The unload operation exists, yet after the release the table is still published and accel is
  // still 300.
  EXPECT_TRUE(h.has_op("SoulObj_Unload"));
  EXPECT_TRUE(h.host.lookup("ObjInfo").is_table());
  EXPECT_EQ(h("SoulObj_GetObjInfo", {1, "accel", -1}), Value(300));
}

}  // namespace
}  // namespace hall::test
