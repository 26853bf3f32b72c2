/*
 * Checks two modules that answer fields by a feature's number. ini/newfunctionopen gives "" for a
 * missing row or field, while ini/newfuncopenbox gives back the default the caller passes third.
 * Both still answer with their data after a release.
 */
#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

TEST(NewFunctionOpen, FeatureLevelsAndEffectTime) {
  TestHost h({"ini/newfunctionopen"});
  expect_cases(h, "NewFunctionOpen_GetNewFunctionData",
               {{{2, "boyilevel"}, 2},
                {{1, "ani"}, "vlmmain_fruitbtn"},
                {{3, "boyilevel"}, ""},
                {{0, "ani"}, ""},
                {{1, "nope"}, ""},
                {{1}, ""},
                {{}, ""}});
  EXPECT_EQ(h("NewFunctionOpen_GetEffectShowTime"), Value(2000));
  EXPECT_TRUE(h.host.release("ini/newfunctionopen"));
  // The call goes through the object this time and still finds the row after the release.
  EXPECT_EQ(h.object_call("NewFunctionOpen", "GetNewFunctionData", {2, "boyilevel"}), Value(2));
}

TEST(NewFuncOpenBox, BoxFieldsOrTheCallersDefault) {
  TestHost h({"ini/newfuncopenbox"});
  // A field that exists but is empty beats the default: box 2's destination is "", while box 1 has
  // no destinationX and gives "d" back. With no default either, the answer is nil.
  expect_cases(h, "NewFuncOpenBox_GetBoxInfo",
               {{{1, "destination", "d"}, "130-5228"},
                {{1, "destinationX", "d"}, "d"},
                {{2, "destinationX", "d"}, 360},
                {{2, "destinationY", "d"}, 165},
                {{2, "destination", "d"}, ""},
                {{1, "bg", "d"}, ""},
                {{2, "closetime", 0}, 3000},
                {{1, "hidetime", 0}, 1000},
                {{1, "flytype", 0}, 1},
                {{3, "bg", "d"}, "d"},
                {{1, "nope", 7}, 7},
                {{1, "bg"}, ""},
                {{1, "nope"}, kNil}});
  // The box and picture hide before the box closes.
  for (int f : {1, 2})
    EXPECT_LT(*h("NewFuncOpenBox_GetBoxInfo", {f, "hidetime", 0}).whole(),
              *h("NewFuncOpenBox_GetBoxInfo", {f, "closetime", 0}).whole());
  EXPECT_TRUE(h.host.release("ini/newfuncopenbox"));
  // The default is 0, so 360 can only come from data that survived the release.
  EXPECT_EQ(h("NewFuncOpenBox_GetBoxInfo", {2, "destinationX", 0}), Value(360));
}

}  // namespace
}  // namespace hall::test
