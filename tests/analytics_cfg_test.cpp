/*
 * Checks the event catalogue behind the Analytics_Cfg calls through a host that loads just
 * ini/analytics_cfg. One call finds a record by id and answers one of its fields, or the caller's
 * default; the other fills the record's JSON template with the two versions and leaves the event's
 * own slots open for a later fill. Each test builds its own host, so the release test can withdraw
 * a name without disturbing the rest.
 */
#include "log_files.hpp"

namespace hall::test {
namespace {

// Ids match by numeric value, so 3.0 finds record 3, while the text "1" is not converted and falls
// to the default. Keys are case-sensitive: "Code" misses.
TEST(Analytics, EventInfoAnswersTheFieldOrTheDefault) {
  TestHost h({"ini/analytics_cfg"});
  struct Case {
    Value id, key, def, answer;
  };
  const Case cases[] = {
      {1, "immediately", false, true},
      {4, "immediately", false, false},  // the field is absent
      {3, "code", "", "Loading_EVT_ACTIVE_DEVICE"},
      {1, "category", "", "app_update"},
      {3.0, "category", "", "Loading"},
      {7, "name", "", "解压成功"},
      {2, "code", "none", "none"},       // a retired id has no record
      {1, "Code", 7, 7},
      {1, {}, 7, 7},
      {{}, "code", 7, 7},
      {"1", "code", 7, 7},
      {1, "code", {}, "Loading_update_start"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {c.id, c.key, c.def}), c.answer)
        << json(c.id) << " " << json(c.key);
  // The stored template holds the versions as %s and the event's slots as %%s. A first formatting
  // pass therefore uses up two arguments and turns each %%s into the %s that the next pass fills.
  EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {4, "format", ""}),
            Value(R"({"so_version":"%s","res_version":"%s","version":"%%s","file":"%%s","size":"%%s"})"));
}

// A surplus argument is ignored and the number 7 is written as the text "7". An id without a
// record answers an empty string here, not nil.
TEST(Analytics, FirstFillPutsTheVersionsInAndLeavesTheEventsSlots) {
  TestHost h({"ini/analytics_cfg"});
  struct Case {
    std::vector<Value> args;
    const char* answer;
  };
  const Case cases[] = {
      {{1, "a", "b"}, R"({"so_version":"a","res_version":"b","action":"update_start"})"},
      {{1, "a", "b", "c"}, R"({"so_version":"a","res_version":"b","action":"update_start"})"},
      {{4, "a", "b"}, R"({"so_version":"a","res_version":"b","version":"%s","file":"%s","size":"%s"})"},
      {{3, "1.0", 7},
       R"({"so_version":"1.0","res_version":"7","action":"active device","DeviceVer":"%s","NetMode":"%s","SystemBit":"%s"})"},
      // Values go in as they are and are never rescanned.
      {{1, "x%sy", "%%s"}, R"({"so_version":"x%sy","res_version":"%%s","action":"update_start"})"},
      {{2, "a", "b"}, ""},
      {{}, ""},
      {{Table{}, "a", "b"}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(*h.host.call("Analytics_Cfg_GetCustomEvent", Args(c.args)), Value(c.answer)) << c.answer;
}

TEST(Analytics, EveryTemplateFillsToAnObjectLedByTheVersions) {
  TestHost h({"ini/analytics_cfg"});
  int records = 0;
  for (std::int64_t id = 0; id <= 10004; ++id) {
    Value filled = h("Analytics_Cfg_GetCustomEvent", {id, "so", "res"});
    // The ids have gaps, and an empty answer marks one. The count checked after the loop keeps the
    // test from passing when no record was found at all.
    if (filled == Value("")) continue;
    ++records;
    // ordered_json keeps members in the order of the text. The default json type sorts them by
    // key, which would defeat the checks on the first two members.
    auto j = nlohmann::ordered_json::parse(std::string(*filled.text()));
    ASSERT_TRUE(j.is_object()) << id;
    auto it = j.begin();
    EXPECT_EQ(it.key(), "so_version") << id;
    EXPECT_EQ(it.value(), "so") << id;
    EXPECT_EQ((++it).key(), "res_version") << id;
    EXPECT_EQ(it.value(), "res") << id;
    // The iterator still stands on res_version, so the loop's first step moves it to the third
    // member.
    for (++it; it != j.end(); ++it)
      if (it.key() != "action") {
        EXPECT_EQ(it.value(), "%s") << id << " " << it.key();
      }
    // The same record's other fields are there.
    EXPECT_TRUE(h("Analytics_Cfg_GetEventInfo", {id, "code", {}}).is_text()) << id;
  }
  EXPECT_GT(records, 0);
}

TEST(Analytics, ReleaseWithdrawsOnlyTheBareSwitch) {
  TestHost h({"ini/analytics_cfg"});
  EXPECT_EQ(h("IsEnableDebug"), Value(false));
  EXPECT_EQ(h("Analytics_Cfg_IsEnableDebug"), Value(false));
  EXPECT_EQ(h.object_call("Analytics_Cfg", "IsEnableDebug"), Value(false));

  // Release takes the module path. It removes the unprefixed name, while the prefixed one and the
  // object's method go on answering.
  EXPECT_TRUE(h.host.release("ini/analytics_cfg"));
  EXPECT_FALSE(h.has_op("IsEnableDebug"));
  EXPECT_EQ(h("Analytics_Cfg_IsEnableDebug"), Value(false));
  EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {3, "code", ""}), Value("Loading_EVT_ACTIVE_DEVICE"));
  EXPECT_EQ(h.object_call("Analytics_Cfg", "GetCustomEvent", {1, "a", "b"}),
            Value(R"({"so_version":"a","res_version":"b","action":"update_start"})"));
  EXPECT_EQ(h("writefile", {"kept"}), Value(true));
  EXPECT_EQ(read_file(h.dir / "analytic.log"), "kept");
  // A second release finds its entry point still there and changes nothing.
  EXPECT_TRUE(h.host.release("ini/analytics_cfg"));
  EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {1, "immediately", false}), Value(true));
}

}  // namespace
}  // namespace hall::test
