/*
 * Checks the event catalogue of ini/operateevent: an id and a JSON template per event type, the
 * address events are sent to, and the debug line left when a type has no record. Both getters
 * answer "" for such a type and write the line through whatever operation stands under the name
 * writefile at that moment. For this reason several tests swap, withdraw or reorder that writer
 * and then look at which log file was written. The host does not create the debug folder, so tests
 * that expect a file there make it first.
 */
#include <cctype>
#include <string_view>

#include "frame/debug_log.hpp"
#include "log_files.hpp"

namespace hall::test {
namespace {

// "Word_Word_NNNNNN": two runs of letters and six digits, joined by "_".
bool is_text_id(std::string_view id) {
  auto letters = [](std::string_view part) {
    // Without this an empty run would pass, and "__001600" would count as an id.
    if (part.empty()) return false;
    // isalpha and isdigit are undefined for negative values other than EOF, so a char is cast to
    // unsigned char first.
    for (char c : part)
      if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
  };
  const auto first = id.find('_');
  if (first == std::string_view::npos) return false;
  const auto second = id.find('_', first + 1);
  // The check for a missing second "_" must come before the arithmetic on its position. In
  // "Loading_ChooseServer_001600" the separators are at 7 and 20 and the size is 27, so 27 - 20 -
  // 1 = 6 digits remain.
  if (second == std::string_view::npos || id.size() - second - 1 != 6) return false;
  // A third "_" in the tail is rejected here as well, since it is no digit.
  for (char c : id.substr(second + 1))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return letters(id.substr(0, first)) && letters(id.substr(first + 1, second - first - 1));
}

// Both getters treat a type without a record alike, so the log tests run over the two of them.
const char* const kGetters[] = {"OperateEvent_GetEventId", "OperateEvent_GetEventValue"};

TEST(OperateEvent, EventIdsKeepTheirKind) {
  TestHost h({"ini/operateevent"});
  EXPECT_EQ(h("OperateEvent_GetEventId", {2}), Value("Loading_ChooseServer_001600"));
  // Ids may be texts or numbers, and several types may share one: 4, 5 and 6 all answer 11008. An
  // id therefore does not lead back to a single type.
  for (int type : {4, 5, 6}) EXPECT_EQ(h("OperateEvent_GetEventId", {type}), Value(11008)) << type;
  EXPECT_EQ(h("OperateEvent_GetEventId", {3.0}), Value(11007));
}

TEST(OperateEvent, ValueTemplatesStartWithVersionAndAction) {
  TestHost h({"ini/operateevent"});
  EXPECT_EQ(h("OperateEvent_GetEventValue", {2}),
            Value(R"({"game_client_version":"%s","action":"choose server","serverid":"%s"})"));
  EXPECT_EQ(h("OperateEvent_GetEventValue", {1003}),
            Value(R"({"game_client_version":"%s","action":"download","version":"%s","code":"%s","volume":"%s"})"));
  EXPECT_EQ(h("OperateEvent_GetEventValue", {1}),
            Value(R"({"game_client_version":"%s","action":"show serverlist"})"));
  // Every record's template is one JSON object led by the two members.
  for (std::int64_t type = 0; type < 1200; ++type) {
    Value v = h("OperateEvent_GetEventValue", {type});
    if (v == Value("")) continue;
    // The order of the members is under test, so the parse has to keep it. The default
    // nlohmann::json sorts its keys and would put "action" first in every template. Malformed text
    // makes parse throw, which fails the test.
    auto j = nlohmann::ordered_json::parse(std::string(*v.text()));
    ASSERT_TRUE(j.is_object()) << type;
    auto it = j.begin();
    EXPECT_EQ(it.key(), "game_client_version") << type;
    EXPECT_EQ(it.value(), "%s") << type;
    EXPECT_EQ((++it).key(), "action") << type;
  }
}

// Every type in use has a record and no other does: 0 to 42 but 40, 1001 to
// 1016, 1101 to 1106. A text id is stage, action and six digits.
TEST(OperateEvent, EveryTypeInUseHasARecord) {
  TestHost h({"ini/operateevent"});
  auto in_use = [](std::int64_t t) {
    return (t >= 0 && t <= 42 && t != 40) || (t >= 1001 && t <= 1016) || (t >= 1101 && t <= 1106);
  };
  // The bounds lie just outside the types in use, at -1 and well above 1106, so a stray record at
  // either edge or in the gap between 42 and 1001 is noticed.
  for (std::int64_t type = -1; type <= 1200; ++type) {
    Value id = h("OperateEvent_GetEventId", {type});
    // Types without a record are dealt with first, because their "" is a text too and would
    // otherwise be held to the id pattern.
    if (!in_use(type)) {
      EXPECT_EQ(id, Value("")) << type;
      continue;
    }
    if (id.is_text()) {
      EXPECT_TRUE(is_text_id(*id.text())) << type << " " << json(id);
    } else {
      EXPECT_TRUE(id.is_number()) << type;
    }
  }
}

// The start-up steps reported to both services hold a record in each.
TEST(OperateEvent, StartUpStepsHaveARecordInBothCatalogues) {
  TestHost h({"ini/operateevent", "ini/analytic"});
  // The first number is the analytics type, the second the operations type. The ranges overlap,
  // with 1001 and 1014 present on both sides, so swapped numbers would not necessarily fail.
  const std::pair<std::int64_t, std::int64_t> steps[] = {
      {1202, 1101}, {1001, 1014}, {1002, 1015}, {1003, 1016}, {1005, 17}, {1006, 20}, {1007, 41}, {1013, 29},
      {1014, 30},   {1015, 31},   {1016, 39},   {3, 1001},    {1, 1002},  {24, 7},    {31, 28},   {1017, 42},
  };
  for (const auto& [analytics, operations] : steps) {
    EXPECT_NE(h("OperateEvent_GetEventId", {operations}), Value("")) << operations;
    EXPECT_NE(h("OperateEvent_GetEventValue", {operations}), Value("")) << operations;
    EXPECT_NE(h("Analytics_Cfg_GetCustomEvent", {analytics, "so", "res"}), Value("")) << analytics;
  }
  EXPECT_EQ(h("OperateEvent_GetEventId", {7}), Value(11009));
  EXPECT_EQ(h("OperateEvent_GetEventValue", {1016}),
            Value(R"({"game_client_version":"%s","action":"download fail","code":"%s","volume":"%s"})"));
}

TEST(OperateEvent, TypeWithoutRecordLeavesOneLineInItsOwnLog) {
  TestHost h({"ini/operateevent"});
  std::filesystem::create_directory(h.dir / "debug");
  const auto log = h.dir / "debug/operateevent.log";
  struct Case {
    Value type;
    const char* line;
  };
  // Only a whole number fills "%d"; any other type leaves the format as it
  // stands, so nothing the caller passed reaches the line raw.
  const Case cases[] = {
      {40, "op type:40"},      {-7, "op type:-7"},     {40.0, "op type:40"},  {1.5, "op type:%d"},
      {"2", "op type:%d"},     {"%s%n", "op type:%d"}, {Value(), "op type:%d"}, {true, "op type:%d"},
      {Table{}, "op type:%d"}, {INT64_MIN, "op type:-9223372036854775808"},
  };
  for (const char* getter : kGetters) {
    for (const Case& c : cases) {
      // The file has to equal the line exactly after every call, so this writer replaces the
      // content and adds no line break. A second line from one call would fail the comparison too.
      EXPECT_EQ(h(getter, {c.type}), Value("")) << getter << " " << json(c.type);
      EXPECT_EQ(read_file(log), c.line) << getter << " " << json(c.type);
    }
  }
}

TEST(OperateEvent, WithoutTheDebugFolderGettersStillAnswer) {
  TestHost h({"ini/operateevent"});
  // The writer reports false when it cannot open its file, and the getters must answer ""
  // regardless. Looking for a record must not create the folder either.
  EXPECT_EQ(h("writefile", {"x"}), Value(false));
  for (const char* getter : kGetters) EXPECT_EQ(h(getter, {40}), Value("")) << getter;
  EXPECT_FALSE(std::filesystem::exists(h.dir / "debug"));
}

TEST(OperateEvent, DebugLineGoesThroughTheWriterStandingAtCallTime) {
  TestHost h({"ini/operateevent"});
  UtcClock clock(h);
  std::filesystem::create_directory(h.dir / "debug");

  // The time-stamped writer appends.
  h.host.registry().publish("writefile", timestamp_appender(h.host.platform(), "./debug/hall.log"));
  h("OperateEvent_GetEventId", {40});
  h("OperateEvent_GetEventValue", {43});
  EXPECT_EQ(read_file(h.dir / "debug/hall.log"),
            std::string(kStamp) + "\t\top type:40\n" + kStamp + "\t\top type:43\n");

  // A type that is text cannot forge a line of its own.
  h.host.platform().fix_clock(kStampTime + 1);
  h("OperateEvent_GetEventId", {"1\n2020-01-01 00:00:00\t\tforged"});
  EXPECT_EQ(read_file(h.dir / "debug/hall.log"), std::string(kStamp) + "\t\top type:40\n" + kStamp +
                                                     "\t\top type:43\n2026-12-31 10:58:06\t\top type:%d\n");

  // Nothing standing under writefile: still "".
  h.host.registry().withdraw("writefile");
  EXPECT_EQ(h("OperateEvent_GetEventId", {40}), Value(""));
  // The module's own log never appears, although its folder exists: the first three lines went to
  // the replacement and the last had no writer at all.
  EXPECT_FALSE(std::filesystem::exists(h.dir / "debug/operateevent.log"));
}

TEST(OperateEvent, TheModuleLoadedLastDecidesTheLogFile) {
  {
    TestHost h({"ini/operateevent", "ini/analytic"});
    // The folder exists in both blocks, so the absence of debug/operateevent.log here comes from
    // the load order and not from a missing folder. Each block has a host of its own, which keeps
    // the files apart.
    std::filesystem::create_directory(h.dir / "debug");
    h("OperateEvent_GetEventId", {40});
    EXPECT_EQ(read_file(h.dir / "analytic.log"), "op type:40");
    EXPECT_FALSE(std::filesystem::exists(h.dir / "debug/operateevent.log"));
  }
  {
    TestHost h({"ini/analytic", "ini/operateevent"});
    std::filesystem::create_directory(h.dir / "debug");
    h("OperateEvent_GetEventId", {40});
    EXPECT_EQ(read_file(h.dir / "debug/operateevent.log"), "op type:40");
    EXPECT_FALSE(std::filesystem::exists(h.dir / "analytic.log"));
  }
}

TEST(OperateEvent, ObjectAndRelease) {
  TestHost h({"ini/operateevent"});
  EXPECT_EQ(h.object_call("OperateEvent", "GetEventId", {2}), Value("Loading_ChooseServer_001600"));
  EXPECT_EQ(h.object_call("OperateEvent", "GetEventUrl"), Value(""));  // no host set
  // The address is put together when it is asked for: setting the host after the module has loaded
  // is enough to change the answer from "" to the full address.
  h.host.platform().settings().set(SettingId::OperationsEventHost, "stats.example");
  EXPECT_EQ(h.object_call("OperateEvent", "GetEventUrl"), Value("http://stats.example/mobile/event/"));
  EXPECT_EQ(h("OperateEvent_GetEventUrl"), Value("http://stats.example/mobile/event/"));
  EXPECT_TRUE(h.host.release("ini/operateevent"));
  // After the release every type has no record.
  EXPECT_EQ(h("OperateEvent_GetEventId", {2}), Value(""));
  EXPECT_EQ(h("OperateEvent_GetEventValue", {1003}), Value(""));
  // The host setting is still in place, yet the address is "" again, so it depends on the released
  // data as well. The operations themselves stay published.
  EXPECT_EQ(h("OperateEvent_GetEventUrl"), Value(""));
  EXPECT_TRUE(h.has_op("OperateEvent_Unload"));
}

}  // namespace
}  // namespace hall::test
