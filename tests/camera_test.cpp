/*
 * Checks the margins and the doubling operations of ini/camera, then that release withdraws the
 * names but leaves the object working.
 */
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kNames[] = {"Camera_GetDuEx", "Camera_GetDvEx", "Camera_GetBVPDu", "Camera_GetBVPDv",
                                  "Camera_Unload"};

TEST(Camera, MarginsAreHalfTheScreenWidthAndTheViewportDoubles) {
  TestHost h({"ini/camera"});
  EXPECT_EQ(h("Camera_GetDuEx"), Value(667));
  EXPECT_EQ(h("Camera_GetDvEx"), Value(667));
  // Doubling keeps fractions, and INT64_MAX goes over to a double instead of overflowing. Nil and
  // text answer nil.
  for (const char* n : {"Camera_GetBVPDu", "Camera_GetBVPDv"})
    expect_cases(h, n, {{{800}, 1600}, {{0}, 0}, {{-3}, -6}, {{1.25}, 2.5}, {{INT64_MAX}, 2.0 * INT64_MAX}, {{}, {}},
                        {{"800"}, {}}});
}

TEST(Camera, ReleaseWithdrawsTheFiveNames) {
  TestHost h({"ini/camera"});
  EXPECT_EQ(h.host.module("ini/camera")->release, "Camera_Unload");
  h("Camera_Unload");
  for (const char* n : kNames) EXPECT_FALSE(h.has_op(n)) << n;
  EXPECT_EQ(h.object_call("Camera", "GetBVPDv", {375}), Value(750));
}

}  // namespace
}  // namespace hall::test
