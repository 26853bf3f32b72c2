/*
 * Checks the getters of "ini/dlgloadingcfg", which take the caller's default as their last
 * argument and return it when the row or field is missing. The cases run through one helper that
 * adds the name prefix, first on a loaded module and then after its release, which must change
 * nothing.
 */
#include "support.hpp"

namespace hall::test {
namespace {

struct Case {
  const char* getter;
  std::vector<Value> args;
  Value answer;
};

// Builds a label from the getter and its arguments so that a failure names its case. The ASSERT
// guards the dereference below it and, on failure, leaves this helper only.
void check(TestHost& h, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    std::string what = c.getter;
    for (const Value& a : c.args) what += " " + json(a);
    auto r = h.host.call(std::string("DlgLoadingCfg_") + c.getter, Args(c.args));
    ASSERT_TRUE(r) << what;
    EXPECT_EQ(*r, c.answer) << what;
  }
}

TEST(DlgLoadingCfg, GettersAnswerTheRowOrTheDefault) {
  TestHost h({"ini/dlgloadingcfg"});
  // Defaults are chosen to differ from the stored answers: "English" is asked with 1 and answers
  // 0, so a stored 0 isn't mistaken for a missing row. Keys are case-sensitive, and an empty Value
  // as key yields the default.
  check(h, {
               {"GetSupportVersion", {"English", 1}, 0},
               {"GetSupportVersion", {"中文", 0}, 1},
               {"GetSupportVersion", {"english", "d"}, "d"},
               {"GetSupportVersion", {{}, "d"}, "d"},
               {"GetAniInfo", {"CloudEffect", ""}, "loading_cloud"},
               {"GetAniInfo", {"TipOffset", "d"}, "d"},
               {"GetOffset", {"TextOffset", "x", 0}, -360},
               {"GetOffset", {"TextOffset", "y", 0}, 350},
               {"GetOffset", {"CloudEffect", "x", 0}, 512},
               {"GetOffset", {"TextOffset", "z", 9}, 9},
               {"GetOffset", {"TextOffset", {}, 9}, 9},
               {"GetOffset", {"BgAni", "x", 9}, 9},
               {"GetLocationEffect", {"中文", ""}, "loading_fubiao"},
               {"GetLocationEffect", {"English", "d"}, "d"},
               {"GetLocationEffectOffset", {"中文", "x", 0}, 780},
               {"GetLocationEffectOffset", {"中文", "y", 0}, 300},
               {"GetLocationEffectOffset", {"Arabic", "x", -1}, -1},
               {"GetLoadingInfo", {"fontsize", 0}, 18},
               {"GetLoadingInfo", {"speed", 0}, 2},
               {"GetLoadingInfo", {"size", "d"}, "d"},
           });
}

TEST(DlgLoadingCfg, ReleaseLeavesTheGettersAnswering) {
  TestHost h({"ini/dlgloadingcfg"});
  EXPECT_TRUE(h.host.release("ini/dlgloadingcfg"));
  check(h, {{"GetSupportVersion", {"中文", 0}, 1}, {"GetOffset", {"TipOffset", "y", 0}, 150}});
  EXPECT_EQ(h.object_call("DlgLoadingCfg", "GetAniInfo", {"BgAni", ""}), Value("loading"));
}

}  // namespace
}  // namespace hall::test
