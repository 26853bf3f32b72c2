#include "log_files.hpp"

namespace hall::test {
namespace {

TEST(Analytics, EventInfoAnswersTheFieldOrTheDefault) {
  TestHost h({"ini/analytic"});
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
  EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {4, "format", ""}),
            Value(R"({"so_version":"%s","res_version":"%s","version":"%%s","file":"%%s","size":"%%s"})"));
}

TEST(Analytics, FirstFillPutsTheVersionsInAndLeavesTheEventsSlots) {
  TestHost h({"ini/analytic"});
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
      // Fewer versions than immediate slots: no half-filled template, whose
      // open version slot the host's second pass would fill with an event value.
      {{1, "a"}, ""},
      {{4}, ""},
      {{}, ""},
      {{Table{}, "a", "b"}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(*h.host.call("Analytics_Cfg_GetCustomEvent", Args(c.args)), Value(c.answer)) << c.answer;
}

TEST(Analytics, EveryTemplateFillsToAnObjectLedByTheVersions) {
  TestHost h({"ini/analytic"});
  int records = 0;
  for (std::int64_t id = 0; id <= 10004; ++id) {
    Value filled = h("Analytics_Cfg_GetCustomEvent", {id, "so", "res"});
    if (filled == Value("")) continue;
    ++records;
    auto j = nlohmann::ordered_json::parse(std::string(*filled.text()));
    ASSERT_TRUE(j.is_object()) << id;
    auto it = j.begin();
    EXPECT_EQ(it.key(), "so_version") << id;
    EXPECT_EQ(it.value(), "so") << id;
    EXPECT_EQ((++it).key(), "res_version") << id;
    EXPECT_EQ(it.value(), "res") << id;
    for (++it; it != j.end(); ++it)
      if (it.key() != "action") {
        EXPECT_EQ(it.value(), "%s") << id << " " << it.key();
      }
    // The same record's other fields are there.
    EXPECT_TRUE(h("Analytics_Cfg_GetEventInfo", {id, "code", {}}).is_text()) << id;
  }
  EXPECT_GT(records, 0);
}

// Which ids hold a record: 167 of 1 to 200 (the others are retired), the
// whole name list from 201 to its last entry, the mines game's, every
// abnormal event, none of the retired Android ids, both Android failures and
// the four route traces.
TEST(Analytics, CatalogueHoldsEveryIdInUse) {
  TestHost h({"ini/analytic"});
  auto has = [&](std::int64_t id) { return !h("Analytics_Cfg_GetEventInfo", {id, "code", {}}).is_nil(); };
  auto count = [&](std::int64_t first, std::int64_t last) {
    int n = 0;
    for (std::int64_t id = first; id <= last; ++id) n += has(id);
    return n;
  };
  EXPECT_EQ(count(1, 200), 167);
  EXPECT_EQ(count(201, 236), 36);
  EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {236, "code", ""}), Value("Loading_Evt_Click_Entry_Mines"));
  EXPECT_EQ(count(237, 1000), 0);
  EXPECT_EQ(count(1001, 1020), 20);
  EXPECT_EQ(count(1021, 1200), 0);  // 1101 to 1104 are retired
  EXPECT_EQ(count(1201, 1202), 2);
  EXPECT_EQ(count(1203, 10000), 0);
  EXPECT_EQ(count(10001, 10004), 4);
  for (std::int64_t retired : {2, 9, 13, 15, 23, 25, 30, 32, 35, 49, 50, 54, 56, 74, 76})
    EXPECT_FALSE(has(retired)) << retired;
  for (std::int64_t used : {8, 14, 24, 31, 36, 37, 48, 51, 53, 57, 73, 77, 87, 88, 200})
    EXPECT_TRUE(has(used)) << used;
}

// Every record's fields follow the catalogue's form: a category, a code of
// "Loading_" and the event's name (but the first), a label; failures and
// route traces are sent at once, the ordinary events are not.
TEST(Analytics, EveryRecordFollowsTheCatalogueForm) {
  TestHost h({"ini/analytic"});
  for (std::int64_t id = 1; id <= 10004; ++id) {
    Value code = h("Analytics_Cfg_GetEventInfo", {id, "code", {}});
    if (code.is_nil()) continue;
    ASSERT_TRUE(code.is_text()) << id;
    if (id != 1) {
      EXPECT_TRUE(code.text()->starts_with("Loading_") && code.text()->size() > 8) << id;
    }
    EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {id, "category", {}}), Value(id == 1 ? "app_update" : "Loading")) << id;
    Value name = h("Analytics_Cfg_GetEventInfo", {id, "name", {}});
    EXPECT_TRUE(name.is_text() && !name.text()->empty()) << id;
    const bool at_once = id == 1 || id == 3 || id > 1000;
    EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {id, "immediately", "absent"}), at_once ? Value(true) : Value("absent"))
        << id;
  }
}

// The values an event carries are its deferred slots, in order.
TEST(Analytics, EventsCarryTheirValuesAsDeferredSlots) {
  TestHost h({"ini/analytic"});
  struct Case {
    std::int64_t id;
    std::vector<std::string> members;
  };
  const Case cases[] = {
      {8, {"version", "file", "size"}},
      {108, {"big_blind"}},
      {109, {"bet"}},
      {114, {"level"}},
      {131, {"bet", "coins"}},
      {140, {"table_type", "big_blind", "stage"}},
      {151, {"table_type", "big_blind", "stage", "amount"}},
      {154, {"table_type", "big_blind", "stage", "toy", "result"}},
      {157, {"table_type", "big_blind", "stage", "buy_in", "balance", "carry_min", "carry_max", "auto_rebuy", "auto_topup"}},
      {161, {"table_type", "result"}},
      {163, {}},
      {224, {"func_id"}},
      {1002, {"address", "port", "error"}},
      {10003, {"error"}},
      {1201, {}},
  };
  for (const Case& c : cases) {
    Value filled = h("Analytics_Cfg_GetCustomEvent", {c.id, "so", "res"});
    ASSERT_TRUE(filled.is_text()) << c.id;
    auto j = nlohmann::ordered_json::parse(std::string(*filled.text()));
    std::vector<std::string> members;
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.value() == "%s") members.push_back(it.key());
    EXPECT_EQ(members, c.members) << c.id;
  }
}

TEST(Analytics, ReleaseWithdrawsOnlyTheBareSwitch) {
  TestHost h({"ini/analytic"});
  EXPECT_EQ(h("IsEnableDebug"), Value(false));
  EXPECT_EQ(h("Analytics_Cfg_IsEnableDebug"), Value(false));
  EXPECT_EQ(h.object_call("Analytics_Cfg", "IsEnableDebug"), Value(false));

  EXPECT_TRUE(h.host.release("ini/analytic"));
  EXPECT_FALSE(h.has_op("IsEnableDebug"));
  EXPECT_EQ(h("Analytics_Cfg_IsEnableDebug"), Value(false));
  EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {3, "code", ""}), Value("Loading_EVT_ACTIVE_DEVICE"));
  EXPECT_EQ(h.object_call("Analytics_Cfg", "GetCustomEvent", {1, "a", "b"}),
            Value(R"({"so_version":"a","res_version":"b","action":"update_start"})"));
  EXPECT_EQ(h("writefile", {"kept"}), Value(true));
  EXPECT_EQ(read_file(h.dir / "analytic.log"), "kept");
  // A second release finds its entry point still there and changes nothing.
  EXPECT_TRUE(h.host.release("ini/analytic"));
  EXPECT_EQ(h("Analytics_Cfg_GetEventInfo", {1, "immediately", false}), Value(true));
}

}  // namespace
}  // namespace hall::test
