// The operations-event module: for each operations event type, the id the
// statistics service knows and the JSON template of the event's value, which
// the host fills and sends. A type without a record leaves the line
// "op type:N" in the debug log, through whichever writefile stands then.
#include <array>
#include <memory>

#include "frame/debug_log.hpp"
#include "frame/host.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

// The service's id of an event: a text ("Loading_Download_000200") or an
// integer (11007).
struct EventId {
  constexpr EventId(const char* t) : text(t) {}
  constexpr EventId(std::int64_t n) : number(n) {}
  Value value() const { return text.empty() ? Value(number) : Value(text); }
  std::string_view text;
  std::int64_t number = 0;
};

struct EventRow {
  std::int64_t type;
  EventId id;
  std::string_view action;
  std::array<std::string_view, 3> members;  // further "%s" members, in order
};

// One record per type in use; type 40 names no event and has none. Text ids
// are the stage, the action and the step's number; the account-box clicks
// and two other steps are known to the service by integer ids.
constexpr EventRow kEvents[] = {
    // After the game has started.
    {0, 10001, "server request", {}},
    {1, "Loading_ShowServerList_001500", "show serverlist", {}},
    {2, "Loading_ChooseServer_001600", "choose server", {"serverid"}},
    {3, 11007, "Click Sign Up Button", {}},
    {4, 11008, "Click AccoutID Box", {}},
    {5, 11008, "Click Password Box", {}},
    {6, 11008, "Click Submit Box", {}},
    {7, 11009, "Click Login Button", {}},
    {8, "Loading_ClickNameBox_001900", "click name box", {}},
    {9, "Loading_CreateRole_002000", "create role", {}},
    {10, "Loading_ConnectServer_002100", "connect server", {}},
    {11, "Loading_ChoosePreference_002200", "choose texas", {}},
    {12, "Loading_ChoosePreference_002200", "choose rpg", {}},
    {13, "Loading_LoadMap_002300", "load map", {}},
    {14, "Loading_EnterMap_002400", "enter map", {}},
    {15, "SDK_Init_000100", "init sdk", {}},
    {16, "SDK_InitSuccess_000200", "init sdk success", {}},
    {17, "SDK_InitFail_000300", "init sdk fail", {}},
    {18, "SDK_Login_000400", "login sdk", {}},
    {19, "SDK_LoginSuccess_000500", "login sdk success", {}},
    {20, "SDK_LoginFail_000600", "login sdk fail", {}},
    {21, "SDK_SwitchAccount_000700", "switch account", {}},
    {22, "Loading_BeginConnectServer_002500", "begin connect server", {}},
    {23, "Loading_NewSlot_002600", "new slot", {"slotid", "value"}},
    {24, "Loading_DefaultLanguage_002700", "default language", {"language"}},
    {25, "Loading_ClickLoginButton_001700", "click login button", {}},
    {26, "Loading_ChooseProf_002800", "choose profession", {"profession"}},
    {27, "Loading_LoginServer_002900", "login server", {}},
    {28, "Loading_EnterInterface_003000", "enter interface", {}},
    {29, "Fail_ConnectAccountServer_000100", "connect account server fail", {}},
    {30, "Fail_ConnectAccountServer_000200", "connect account server fail other", {}},
    {31, "Fail_ConnectServer_000300", "connect server fail", {}},
    {32, "Fail_ListServerConnect_000400", "list server connect fail", {}},
    {33, "Fail_ListServerGetAreaServer_000500", "list server get area server fail", {}},
    {34, "Fail_LoginSDK_000600", "login sdk fail", {}},
    {35, "Fail_ListServerGetArea_000700", "list server get area fail", {}},
    {36, "Fail_RecommendServer_000800", "recommend server fail", {}},
    {37, "Fail_ListServerGetLocal_000900", "list server get local fail", {}},
    {38, "Fail_RecommendServerGetLocal_001000", "recommend server get local fail", {}},
    {39, "Fail_CreateRole_001100", "create role fail", {}},
    {41, "Fail_RecommendServerLocalGameSetup_001200", "recommend server local gamesetup fail", {}},
    {42, "Fail_Language_001300", "language fail", {}},
    // Before the game is initialised.
    {1001, "Loading_StartGame_000000", "start game", {}},
    {1002, "Loading_CheckUpdate_000100", "check update", {}},
    {1003, "Loading_Download_000200", "download", {"version", "code", "volume"}},
    {1004, "Loading_DownloadCompleted_000300", "download completed", {"code", "volume", "time"}},
    {1005, "Loading_Unzip_000400", "unzip", {"code", "volume"}},
    {1006, "Loading_UnzipCompleted_000500", "unzip completed", {"code", "volume"}},
    {1007, "Loading_InstallCompleted_000600", "install completed", {"code", "volume"}},
    {1008, "Loading_CheckUpdateAfterLogin_000700", "check update after login", {}},
    {1009, "Loading_CheckUpdateBeforeServer_000800", "check update before server", {}},
    {1010, "Loading_CheckUpdateOther_000900", "check update other", {}},
    {1011, "Loading_InitEngine_001000", "init engine", {}},
    {1012, "Loading_GetUpdateInfo_001100", "get update info", {}},
    {1013, "Fail_InitEngine_002000", "init engine fail", {}},
    {1014, "Fail_ConnectUpdateServer_002100", "connect update server fail", {}},
    {1015, "Fail_ConnectUpdateServer_002200", "connect update server fail other", {}},
    {1016, "Fail_Download_002300", "download fail", {"code", "volume"}},
    // Reported by the Android layer.
    {1101, "Android_InitResource_000100", "init resource", {}},
    {1102, "Android_InitResourceSuccess_000200", "init resource success", {}},
    {1103, "Android_InitResourceFail_000300", "init resource fail", {}},
    {1104, "Android_SoBegin_000400", "so begin", {}},
    {1105, "Android_SoEnd_000500", "so end", {}},
    {1106, "Android_SoFail_000600", "so fail", {}},
};

// The service address is "http://" + the host + this path; the host is the
// setting operations.event_host.
constexpr std::string_view kUrlPath = "/mobile/event/";

// {"game_client_version":"%s","action":"<action>","<member>":"%s",...}
std::string event_value(const EventRow& row) {
  std::string v = R"({"game_client_version":"%s","action":")" + std::string(row.action) + '"';
  for (std::string_view m : row.members)
    if (!m.empty()) v += ",\"" + std::string(m) + "\":\"%s\"";
  return v + '}';
}

struct Events {
  Table records;  // type -> {EventId, EventValue}; emptied by the release
  bool released = false;
};

// The record's field, or "" after writing "op type:<type>" through the
// writefile published now (no mode; its answer is ignored). The type fills
// "%d" only as a whole number; any other type (a text, a fraction) leaves
// the line "op type:%d", so nothing the caller passed reaches the log raw.
Value field_or_log(Host& host, const Events& s, const Value& type, std::string_view field) {
  Value v = s.records.get(type)[field];
  if (!v.is_nil()) return v;
  Value line = printf_fill("op type:%d", Args(&type, 1));
  host.call("writefile", {line});
  return "";
}

}  // namespace

void load_operateevent(ModuleBuilder& m) {
  auto s = std::make_shared<Events>();
  for (const EventRow& row : kEvents)
    s->records.set(row.type, Table{{"EventId", row.id.value()}, {"EventValue", event_value(row)}});

  HostLink host = m.host_link();
  m.prefix("OperateEvent_");
  m.object("OperateEvent");
  PlatformLink platform = m.platform_link();
  m.op("GetEventUrl", [s, platform] {
    if (s->released) return std::string();
    return address_on("http://", platform->setting(SettingId::OperationsEventHost), kUrlPath);
  });
  m.op("GetEventId", [s, host](const Value& type) { return field_or_log(*host, *s, type, "EventId"); });
  m.op("GetEventValue", [s, host](const Value& type) { return field_or_log(*host, *s, type, "EventValue"); });
  m.op("Unload", [s] { *s = Events{Table(), true}; });
  m.release("OperateEvent_Unload");
  m.publish("writefile", file_writer(m.platform(), "debug/operateevent.log"));
}

}  // namespace hall
