// The three ways the catalogued modules publish: entry points and a module
// object, an object only, or entry points only.
#include <set>
#include <string>

#include "frame/catalogue.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

TEST(ModuleStyles, CountsOverTheWholeCatalogue) {
  TestHost h;
  // The loop looks records up by catalogue path, so every module has to be loaded first.
  h.host.load_all();
  int both = 0, object_only = 0;
  std::set<std::string> entries_only, neither;
  for (const ModuleInfo& info : catalogue()) {
    const ModuleRecord* m = h.host.module(info.path);
    ASSERT_NE(m, nullptr) << info.path;
    const bool object = !m->object_name.empty();
    // A name without an object, or an object without a name, would put the module in the wrong
    // group below.
    EXPECT_EQ(object, m->object != nullptr) << info.path;
    const bool entries = !m->names.empty();
    if (object && entries) ++both;
    else if (object) ++object_only;
    else if (entries) entries_only.insert(m->path);
    else neither.insert(m->path);
  }
  // The groups add up: 136 with both, 16 with an object only and the 7 listed paths make 159. A
  // module added to the catalogue changes this total and one of the groups.
  EXPECT_EQ(catalogue().size(), 159u);
  EXPECT_EQ(both, 136);
  EXPECT_EQ(object_only, 16);
  EXPECT_EQ(entries_only, (std::set<std::string>{"ini/action_effect", "ini/activity_gold_effect", "ini/prizebroadcast",
                                                 "ini/tipinfo", "ini/trophy", "ini/update_announce",
                                                 "ini/warriorawake"}));
  EXPECT_TRUE(neither.empty());
}

}  // namespace
}  // namespace hall::test
