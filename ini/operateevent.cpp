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

// The other types' records are the service's and are not known here: those
// types answer "" and leave the debug line.
constexpr EventRow kEvents[] = {
    {1, "Loading_ShowServerList_001500", "show serverlist", {}},
    {2, "Loading_ChooseServer_001600", "choose server", {"serverid"}},
    {3, 11007, "Click Sign Up Button", {}},
    {4, 11008, "Click AccoutID Box", {}},
    {5, 11008, "Click Password Box", {}},
    {6, 11008, "Click Submit Box", {}},
    {8, "Loading_ClickNameBox_001900", "click name box", {}},
    {1003, "Loading_Download_000200", "download", {"version", "code", "volume"}},
    {1004, "Loading_DownloadCompleted_000300", "download completed", {"code", "volume", "time"}},
    {1005, "Loading_Unzip_000400", "unzip", {"code", "volume"}},
    {1006, "Loading_UnzipCompleted_000500", "unzip completed", {"code", "volume"}},
    {1007, "Loading_InstallCompleted_000600", "install completed", {"code", "volume"}},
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

  Host* host = &m.host();
  m.prefix("OperateEvent_");
  m.object("OperateEvent");
  const Platform* platform = &m.platform();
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
