// The operations event window's web side: the event web view's settings and
// event page rows, the signed address of an event page, the two lines of
// signed agent pages (the agent page, and the newer one that also carries
// the host's token) and the rankings page. Each signed address is built in
// two calls: the check-code call stores the player's fields and answers the
// source with its "%s" slot; the address call takes the sign back. The
// window's sub-menu and limited-time tasks publish beside these
// (ini/operateweb_menu). Also publishes a writefile for "debug/operateweb.log".
//
// Values go into the addresses as they are, without URL encoding: the event
// site reads the ticket, the device id, the account and the sign raw, as the
// client has always sent them. The sources hold them as passed too (as
// literals of their one slot), and the newer agent address, a one-slot
// template for the host's token, doubles every percent sign of its own.
#include "ini/operateweb.hpp"

#include <memory>
#include <string>

#include "frame/debug_log.hpp"
#include "frame/host.hpp"
#include "frame/text.hpp"
#include "ini/operateweb_menu.hpp"

namespace hall {

namespace {

constexpr std::int64_t kGameType = 104;

// T_OperateWeb's settings; Num is the number of event page rows.
constexpr std::string_view kRedHotAni = "youjian_hongdianpic";
constexpr bool kInner = false;
constexpr std::int64_t kFontSize = 14;
constexpr std::int64_t kFlag = 1;
constexpr std::int64_t kX = 325, kY = 197, kW = 910, kH = 525;

// The event pages are content the operators supply; none is shipped.
constexpr std::span<const EventPage> kPages{};

// The hosts of the event site and the newer one are the settings
// event_site.host and event_site.new_host; paths and queries are fixed.
constexpr std::string_view kAgentPath = "/agent/?";
constexpr std::string_view kAgentQuery = "GameType=%d&ServerId=%d&AreaID=%d&AccountID=%d&Ticket=%s&Sign=%s&DeviceID=%s";
constexpr std::string_view kRankPath = "/velmoradominorankings202310/";

// The new agent page and the rankings page: font size 14 and a scroll bar.
std::int64_t line_info(const Value& name) {
  auto n = name.text();
  if (n == "fontSize") return kFontSize;
  if (n == "flag") return kFlag;
  return 0;
}

// An address with its sign slot still open.
struct Address {
  std::string head, tail;
  bool slot = false;
};

// T_OperateWebData.
struct EventPageRecord {
  std::int64_t game_type = kGameType;
  std::int64_t account_id = 0, character = 0, server = 0, area = 0;
  std::string account, name, source;
  std::optional<Address> url;  // absent until a row matched
};

// The agent record, written by both agent lines.
struct Agent {
  std::int64_t game_type = kGameType;
  std::int64_t server = 0, area = 0, account_id = 0;
  std::string ticket, device, server_name;
  Value is_eum;
};

struct OperateWeb {
  Table settings;  // the named settings and rows 1 to Num
  std::span<const EventPage> pages;
  EventPageRecord page;
  std::optional<Agent> agent;  // absent until an agent sign call
};

std::string field_text(const Value& v) { return v.is_text() || v.is_number() ? display_text(v) : std::string(); }

Table settings_table(std::span<const EventPage> pages) {
  Table t{{"RedHotAni", kRedHotAni}, {"inner", kInner}, {"fontsize", kFontSize}, {"flag", kFlag},
          {"x", kX},                 {"y", kY},         {"w", kW},                {"h", kH}};
  std::int64_t n = 0;
  for (const EventPage& p : pages)
    t.set(++n, Table{{"id", p.id}, {"Title", p.title}, {"AniSection", p.ani_section}, {"url", p.url}});
  t.set("Num", n);
  return t;
}

// A setting by name; for a row number, the row's field or the default.
Value info(const OperateWeb& s, const Value& key, const Value& field, const Value& fallback) {
  Value v = s.settings.get(key);
  if (v.is_table()) v = v[field];
  return v.is_nil() ? fallback : v;
}

// Fills an event page template with the values in order and opens the sign
// slot at its first "%%s". Filled values are never rescanned.
Address fill_template(std::string_view url, const std::string (&values)[6]) {
  Address a;
  std::string* out = &a.head;
  std::size_t next = 0;
  for (std::size_t i = 0; i < url.size(); ++i) {
    std::string_view rest = url.substr(i);
    if (!a.slot && rest.starts_with("%%s")) {
      a.slot = true;
      out = &a.tail;
      i += 2;
    } else if (rest.starts_with("%%")) {
      out->push_back('%');
      ++i;
    } else if ((rest.starts_with("%s") || rest.starts_with("%d")) && next < std::size(values)) {
      out->append(values[next++]);
      ++i;
    } else {
      out->push_back(url[i]);
    }
  }
  return a;
}

std::string event_check_code(OperateWeb& s, const Platform& platform, std::optional<std::int64_t> type,
                             const Value& account, std::optional<std::int64_t> account_id,
                             std::optional<std::int64_t> character, const Value& name,
                             std::optional<std::int64_t> server, std::optional<std::int64_t> area) {
  std::string time = platform.local_time("%Y%m%d%H%M%S");
  EventPageRecord& r = s.page;
  r.account = field_text(account);
  r.account_id = account_id.value_or(0);
  r.character = character.value_or(0);
  r.name = field_text(name);
  r.server = server.value_or(0);
  r.area = area.value_or(0);
  r.source = std::to_string(kGameType) + std::to_string(r.server) + std::to_string(r.area) + slot_literal(r.account) +
             time + "%s";
  const std::string values[6] = {std::to_string(kGameType), std::to_string(r.server), std::to_string(r.area),
                                 r.account,                 time,                      std::to_string(r.character)};
  for (const EventPage& p : s.pages)
    if (type == p.id) r.url = fill_template(p.url, values);
  return r.source;
}

std::string event_url(const OperateWeb& s, const Value& sign) {
  if (!s.page.url) return "";
  const Address& a = *s.page.url;
  return a.slot ? a.head + field_text(sign) + a.tail : a.head;
}

std::string agent_check_code(OperateWeb& s, std::optional<std::int64_t> server, std::optional<std::int64_t> account_id,
                             const Value& server_name, const Value& ticket, const Value& device,
                             const Value* is_eum, std::optional<std::int64_t> area) {
  Agent a;
  // Only the first line stores isEum; the newer one leaves it as it was.
  a.is_eum = is_eum ? *is_eum : s.agent ? s.agent->is_eum : Value();
  a.server = server.value_or(0);
  a.area = area.value_or(0);
  a.account_id = account_id.value_or(0);
  a.ticket = field_text(ticket);
  a.device = field_text(device);
  a.server_name = field_text(server_name);
  s.agent = std::move(a);
  const Agent& r = *s.agent;
  return std::to_string(kGameType) + std::to_string(r.server) + std::to_string(r.area) + std::to_string(r.account_id) +
         slot_literal(r.ticket) + "%s" + slot_literal(r.device);
}

// The agent query on a site; "" before any agent sign call and while the
// site's host is not set.
std::string agent_url(const OperateWeb& s, std::string_view site, const Value& sign) {
  if (!s.agent || site.empty()) return "";
  const Agent& a = *s.agent;
  const Value values[] = {a.game_type, a.server, a.area, a.account_id, a.ticket, field_text(sign), a.device};
  return https_on(site, kAgentPath) + printf_fill(kAgentQuery, Args(values));
}

}  // namespace

void load_operateweb_pages(ModuleBuilder& m, std::span<const EventPage> pages) {
  auto s = std::make_shared<OperateWeb>();
  s->settings = settings_table(pages);
  s->pages = pages;
  PlatformLink platform = m.platform_link();
  m.prefix("OperateWeb_");
  m.object("OperateWeb");
  m.op("GetInfo", [s](const Value& key, const Value& field, const Value& fallback) {
    return info(*s, key, field, fallback);
  });
  m.op("GetCheckCode", [s, platform](std::optional<std::int64_t> type, const Value& account,
                                     std::optional<std::int64_t> account_id, std::optional<std::int64_t> character,
                                     const Value& name, std::optional<std::int64_t> server,
                                     std::optional<std::int64_t> area) {
    return event_check_code(*s, *platform, type, account, account_id, character, name, server, area);
  });
  // The page type is not consulted: the host asks right after signing.
  m.op("GetUrl", [s](const Value&, const Value& sign) { return event_url(*s, sign); });
  m.op("GetJsCall", [] { return true; });
  m.op("GetActivityCheckCode", [s](std::optional<std::int64_t> server, std::optional<std::int64_t> account_id,
                                   const Value& server_name, const Value& ticket, const Value& device,
                                   const Value& is_eum, std::optional<std::int64_t> area) {
    return agent_check_code(*s, server, account_id, server_name, ticket, device, &is_eum, area);
  });
  // The address operations read the agent record; their further arguments
  // are accepted and not read.
  m.op("GetActivityUrl", [s, platform](const Value& sign) {
    return agent_url(*s, platform->setting(SettingId::EventSiteHost), sign);
  });
  m.op("GetNewUILineCheckCode", [s](std::optional<std::int64_t> server, std::optional<std::int64_t> account_id,
                                    const Value& server_name, const Value& ticket, const Value& device,
                                    std::optional<std::int64_t> area) {
    return agent_check_code(*s, server, account_id, server_name, ticket, device, nullptr, area);
  });
  // The token slot stays open for the host: the address is a one-slot
  // template, its own percent signs doubled.
  m.op("GetNewUILineUrl", [s, platform](const Value& sign) -> std::string {
    std::string url = agent_url(*s, platform->setting(SettingId::EventSiteNewHost), sign);
    return url.empty() ? url : slot_literal(url) + "&token=%s";
  });
  m.op("GetNewUILineInfo", [](const Value& name) { return line_info(name); });
  m.op("GetRankUrl", [platform] { return https_on(platform->setting(SettingId::EventSiteNewHost), kRankPath); });
  m.op("GetRankInfo", [](const Value& name) { return line_info(name); });
  // Releasing changes no state.
  m.op("Unload", [] {});
  publish_operateweb_menu(m);
  m.release("OperateWeb_Unload");
  m.publish("writefile", file_writer(m.platform(), "debug/operateweb.log"));
}

void load_operateweb(ModuleBuilder& m) { load_operateweb_pages(m, kPages); }

}  // namespace hall
