/*
 * Pins what the four lookups of ini/pictureframe answer for frames, status icons, dialog images
 * and mobile portraits. Each test loads the module into a TestHost of its own; fixed cases pin
 * single values, and two loops check that texts, art and portrait blocks follow from the row
 * number. The answer for a miss depends on the lookup, and for frames and status icons on the
 * field as well. The last test releases the module and shows that the frames go while the other
 * lookups keep their data.
 */
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

TEST(PictureFrame, FramesRowFirst) {
  TestHost h({"ini/pictureframe"});
  // The row comes first and the field second, so the swapped {"Name", 1} answers 0. No single
  // default covers a missing row: frame 18 gives 0 for Anisection but "" for Name, though both
  // hold text in rows that exist.
  expect_cases(h, "PictureFrame_GetInfo", {{{3, "openPram"}, 30},
                                           {{3, "openRule"}, 1},
                                           {{2, "openPram"}, 1},
                                           {{2, "Anisection"}, "txkshouji_lv10kpic"},
                                           {{1, "openRule"}, 0},  // no condition: no rule field
                                           {{4, "openPram"}, 0},
                                           {{1, "IsOnSale"}, 1},
                                           {{5, "Tag"}, 2},
                                           {{1, "Award"}, ""},
                                           {{1, "Name"}, "STR_PICTURE_FRAME_NAME_1"},
                                           {{0, "Name"}, ""},
                                           {{0, "Tag"}, 0},
                                           {{14, "Desc"}, "STR_PICTURE_FRAME_DESC_14"},
                                           {{17, "Anisection"}, "txkshouji_txk13pic"},
                                           {{18, "Anisection"}, 0},  // the table ends at 17
                                           {{18, "Name"}, ""},
                                           {{20, "Desc"}, ""},
                                           {{1, "Icon"}, 0},
                                           {{"Name", 1}, 0},
                                           {{}, 0}});
  // Frames 6 to 17: open from wagering level 1 and new, not on sale, their
  // art numbered frame - 4; every frame's texts are keyed by its number, and
  // a locked frame names both its rule and its parameter.
  for (std::int64_t f = 1; f <= 17; ++f) {
    const std::string n = std::to_string(f);
    EXPECT_EQ(h("PictureFrame_GetInfo", {f, "Name"}), Value("STR_PICTURE_FRAME_NAME_" + n));
    EXPECT_EQ(h("PictureFrame_GetInfo", {f, "Desc"}), Value("STR_PICTURE_FRAME_DESC_" + n));
    // Compares two yes/no results, not the values: rule and parameter must both be 0 or both be
    // set. Frame 3 passes with rule 1 and parameter 30; a rule with parameter 0 would fail.
    EXPECT_EQ(h("PictureFrame_GetInfo", {f, "openRule"}) == Value(0), h("PictureFrame_GetInfo", {f, "openPram"}) == Value(0))
        << f;
    // The earlier frames don't follow the pattern checked below: frame 2 shows txkshouji_lv10kpic
    // and frame 1 is on sale.
    if (f < 6) continue;
    // Frame 6 must answer txkshouji_txk2pic and frame 17 txkshouji_txk13pic.
    EXPECT_EQ(h("PictureFrame_GetInfo", {f, "Anisection"}), Value("txkshouji_txk" + std::to_string(f - 4) + "pic"));
    EXPECT_EQ(h("PictureFrame_GetInfo", {f, "IsOnSale"}), Value(0));
    EXPECT_EQ(h("PictureFrame_GetInfo", {f, "Tag"}), Value(2));
    EXPECT_EQ(h("PictureFrame_GetInfo", {f, "openRule"}), Value(1));
    EXPECT_EQ(h("PictureFrame_GetInfo", {f, "openPram"}), Value(1));
  }
}

TEST(PictureFrame, StatusIconsAndDialogImages) {
  TestHost h({"ini/pictureframe"});
  // A missing Anisection answers "" here, while PictureFrame_GetInfo answers 0 for it. Name is no
  // field of a status row, so it gives 0 even for status 0, which has a row.
  expect_cases(h, "PictureFrame_GetStatusInfo", {{{0, "Anisection"}, "txkshouji_suopic"},
                                                 {{0, "x"}, 62},
                                                 {{0, "y"}, 35},
                                                 {{2, "Anisection"}, "txkshouji_wzsyzpic"},
                                                 {{2, "y"}, -6},
                                                 {{1, "Anisection"}, ""},  // status 1 has no icon
                                                 {{1, "x"}, 0},
                                                 {{0, "Name"}, 0},
                                                 {{{}, "Anisection"}, ""}});
  // An unknown or absent key answers an empty value, neither the 0 nor the "" of the two lookups
  // above.
  expect_cases(h, "PictureFrame_GetImg", {{{"MoneyIcon"}, "vlmtongyong_cmpic"},
                                          {{"EMoneyIcon"}, "vlmmain_zjmtspic"},
                                          {{"Icon"}, {}},
                                          {{}, {}}});
}

TEST(PictureFrame, MobilePortraits) {
  TestHost h({"ini/pictureframe"});
  // Portraits run from face 701 to 832, so 700 and 833 are the first misses on either side. A miss
  // answers -1, which stays apart from 0, a real Tag at face 709.
  expect_cases(h, "PictureFrame_GetLookFaceInfo", {{{704, "openPram"}, 80},
                                                   {{706, "openPram"}, 20},
                                                   {{707, "openPram"}, 40},
                                                   {{701, "Tag"}, 2},
                                                   {{709, "Tag"}, 0},
                                                   {{712, "openPram"}, 1},
                                                   {{712, "face"}, 712},
                                                   {{705, "job"}, 1},
                                                   {{705, "openRule"}, 1},
                                                   {{705, "IsOnSale"}, 1},
                                                   {{703, "Name"}, "STR_PICTURE_FACE_NAME_3"},
                                                   {{712, "Desc"}, "STR_PICTURE_FACE_12"},
                                                   {{704, "Award"}, -1},
                                                   {{700, "face"}, -1},
                                                   {{713, "job"}, 2},  // the next family's block
                                                   {{832, "job"}, 16},
                                                   {{832, "Desc"}, "STR_PICTURE_FACE_132"},
                                                   {{833, "face"}, -1},
                                                   {{{}, "Tag"}, -1},
                                                   {{704, {}}, -1},
                                                   {{}, -1}});
  // The same operation stands under the plain name.
  ASSERT_TRUE(h.has_op("GetLookFaceInfo"));
  EXPECT_EQ(h.host.lookup("GetLookFaceInfo"), h.host.lookup("PictureFrame_GetLookFaceInfo"));
  EXPECT_EQ(h("GetLookFaceInfo", {702, "openPram"}), Value(20));
}

// Every family's block of twelve follows the Trojan's head: the same tags
// and wagering levels place by place, keys numbered face - 700.
TEST(PictureFrame, EveryFamilyHasABlockOfPortraitsLikeTheHead) {
  TestHost h({"ini/pictureframe"});
  // Eleven families of twelve places make 132 portraits. The order matters, since each block is
  // matched to its family by position: the second block, faces 713 to 724, must answer job 2, and
  // the third, from 725, job 4.
  constexpr std::int64_t kFamilies[] = {1, 2, 4, 5, 6, 7, 8, 9, 13, 14, 16};
  std::int64_t face = 701;
  for (std::int64_t family : kFamilies)
    for (std::int64_t place = 0; place < 12; ++place, ++face) {
      // place restarts in each block while face runs on, so face 713 is compared with head 701. In
      // the first block face and head are the same number and the four field comparisons hold by
      // themselves; only the fixed cases in MobilePortraits pin values there.
      const Value head = Value(701 + place);
      EXPECT_EQ(h("PictureFrame_GetLookFaceInfo", {face, "face"}), Value(face));
      EXPECT_EQ(h("PictureFrame_GetLookFaceInfo", {face, "job"}), Value(family)) << face;
      for (const char* field : {"Tag", "openRule", "openPram", "IsOnSale"})
        EXPECT_EQ(h("PictureFrame_GetLookFaceInfo", {face, field}), h("PictureFrame_GetLookFaceInfo", {head, field}))
            << face << " " << field;
      // The text number counts on through all the blocks and isn't the place within one: face 713
      // wants key 13, not 1.
      const std::string n = std::to_string(face - 700);
      EXPECT_EQ(h("PictureFrame_GetLookFaceInfo", {face, "Name"}), Value("STR_PICTURE_FACE_NAME_" + n));
      EXPECT_EQ(h("PictureFrame_GetLookFaceInfo", {face, "Desc"}), Value("STR_PICTURE_FACE_" + n));
    }
  // The loops leave face one past the last portrait, 701 + 132 = 833.
  EXPECT_LE(face, 999);  // within the mobile-native face ids
}

TEST(PictureFrame, ReleaseDropsOnlyTheFrames) {
  TestHost h({"ini/pictureframe"});
  EXPECT_TRUE(h.host.release("ini/pictureframe"));
  // The operation can still be called after the release, but frame 3 now answers like a missing
  // row: 0 instead of 30, and an empty name.
  EXPECT_EQ(h("PictureFrame_GetInfo", {3, "openPram"}), Value(0));
  EXPECT_EQ(h("PictureFrame_GetInfo", {3, "Name"}), Value(""));
  EXPECT_EQ(h("PictureFrame_GetStatusInfo", {0, "x"}), Value(62));
  EXPECT_EQ(h("PictureFrame_GetImg", {"MoneyIcon"}), Value("vlmtongyong_cmpic"));
  EXPECT_EQ(h("GetLookFaceInfo", {704, "openPram"}), Value(80));
}

}  // namespace
}  // namespace hall::test
