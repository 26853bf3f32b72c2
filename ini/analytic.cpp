// The analytics module: the catalogue of events the client reports to its
// analytics service, one record per event id, with the payload template whose
// two version slots the module fills; the host fills the rest. It also
// publishes the debug switch IsEnableDebug and a writefile for "analytic.log".
#include <array>
#include <memory>

#include "frame/debug_log.hpp"
#include "frame/host.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

struct EventRow {
  std::int64_t id;
  std::string_view symbol;    // the client's name of the id
  std::string_view category;
  std::string_view code;
  std::string_view name;
  bool immediately;           // false: the field is absent
  std::string_view action;    // the fixed "action" member, "" for none
  std::array<std::string_view, 4> deferred;  // members the host fills, in order
};

// The records of the other ids (start-up, clicks, tables, failures, route
// traces) must equal the analytics service's and are not known here: those
// ids answer the caller's default and "".
constexpr EventRow kEvents[] = {
    {1, "EVT_UPDATE", "app_update", "Loading_update_start", "更新", true, "update_start", {}},
    {3, "EVT_ACTIVE_DEVICE", "Loading", "Loading_EVT_ACTIVE_DEVICE", "启动游戏", true, "active device", {"DeviceVer", "NetMode", "SystemBit"}},
    {4, "EVT_DOWN_UPDATE", "Loading", "Loading_EVT_DOWN_UPDATE", "下载更新包", false, "", {"version", "file", "size"}},
    {5, "EVT_DWON_UPDATE_FINISH", "Loading", "Loading_EVT_DWON_UPDATE_FINISH", "下载更新包完成", false, "", {"version", "file", "size", "time"}},
    {6, "EVT_UNZIP", "Loading", "Loading_EVT_UNZIP", "文件解压", false, "", {"version", "file", "size"}},
    {7, "EVT_UNZIP_SCCU", "Loading", "Loading_EVT_UNZIP_SCCU", "解压成功", false, "", {"version", "file", "size"}},
};

// {"so_version":"%s","res_version":"%s"[,"action":"<action>"][,"<member>":"%%s"...]}
std::string event_format(const EventRow& row) {
  std::string f = R"({"so_version":"%s","res_version":"%s")";
  if (!row.action.empty()) f += R"(,"action":")" + std::string(row.action) + '"';
  for (std::string_view m : row.deferred)
    if (!m.empty()) f += ",\"" + std::string(m) + "\":\"%%s\"";
  return f + '}';
}

Table build_catalogue() {
  Table t;
  for (const EventRow& row : kEvents) {
    Table r{{"category", row.category}, {"code", row.code}, {"name", row.name}, {"format", event_format(row)}};
    if (row.immediately) r.set("immediately", true);
    t.set(row.id, std::move(r));
  }
  return t;
}

}  // namespace

void load_analytic(ModuleBuilder& m) {
  // Built once and never changed, the release included.
  auto catalogue = std::make_shared<const Table>(build_catalogue());

  Host* host = &m.host();
  m.prefix("Analytics_Cfg_");
  m.object("Analytics_Cfg");
  m.op("GetEventInfo", [catalogue](const Value& id, const Value& key, const Value& def) -> Value {
    Value v = catalogue->get(id)[key];
    return v.is_nil() ? def : v;
  });
  // The first fill: "%s" slots take the versions given after the id, "%%s"
  // slots come out as "%s" for the host's second pass; "" when fewer
  // versions are given than the template has immediate slots.
  m.op("GetCustomEvent", [catalogue](Args args) -> Value {
    if (args.empty()) return "";
    Value format = catalogue->get(args[0])["format"];
    if (!format.is_text()) return "";
    return printf_format(*format.text(), args.subspan(1)).value_or("");
  });
  Value debug = m.op("IsEnableDebug", [] { return false; });
  m.op("Unload", [host] { host->registry().withdraw("IsEnableDebug"); });
  m.release("Analytics_Cfg_Unload");
  m.publish("IsEnableDebug", debug);
  m.publish("writefile", file_writer(m.platform(), "analytic.log"));
}

}  // namespace hall
