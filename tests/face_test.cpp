/*
 * Reads single fields of the face rows, with the field name as first argument and the face id as
 * second, then releases the module and reads again. A miss is answered according to the field: an
 * empty text for Name and Desc, 0 for anything else.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(Face, WardrobeFieldsFieldFirst) {
  TestHost h({"ini/face"});
  // An answer of 0 does not tell whether a face is listed: Tag is 0 both for 154, which has a row,
  // and for 158, which has none. Swapped arguments ask for a field called 375 and so give 0.
  expect_cases(h, "Face_GetFaceInfo", {{{"Name", 375}, "Thunderstriker(Female)"},
                                       {{"Desc", 379}, "ThunderstrikerFemaleAvatar"},
                                       {{"Order", 375}, 1},
                                       {{"Order", 379}, 5},
                                       {{"Order", 184}, 6},
                                       {{"Order", 186}, 8},
                                       {{"Order", 349}, 15},
                                       {{"Order", 154}, 16},
                                       {{"Order", 157}, 19},
                                       {{"RareType", 345}, 3},
                                       {{"Tag", 154}, 0},
                                       {{"Desc", 345}, "Only~for~female~~Pirate"},  // "~" left for the host
                                       {{"Name", 157}, "Pirate(Male)"},
                                       {{"Desc", 158}, ""},  // an unlisted face
                                       {{"Name", 380}, ""},
                                       {{"Tag", 158}, 0},
                                       {{"Order", 1}, 0},
                                       {{"Icon", 375}, 0},  // a field no row has
                                       {{"Order", 186.0}, 8},
                                       {{375, "Name"}, 0},  // the order matters
                                       {{"Name"}, ""},
                                       {{{}, 375}, 0},
                                       {{}, 0}});
}

TEST(Face, ReleaseDropsTheWardrobe) {
  TestHost h({"ini/face"});
  EXPECT_TRUE(h.host.release("ini/face"));
  // Face 375 had a name and face 186 an order of 8 while loaded, so both answers here are
  // fallbacks.
  EXPECT_EQ(h("Face_GetFaceInfo", {"Name", 375}), Value(""));
  EXPECT_EQ(h("Face_GetFaceInfo", {"Order", 186}), Value(0));
  EXPECT_EQ(h.object_call("Face", "GetFaceInfo", {"RareType", 184}), Value(0));
}

}  // namespace
}  // namespace hall::test
