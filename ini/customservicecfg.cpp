// The customer-service page. Three builders (a logged-in player's fields one
// by one, the same fields as one comma-separated text that can also open the
// report page, and a guest before login) store the page's payload with one
// slot for the check code and answer the check-code source; the host signs it
// and hands the check code back for the finished payload. Also answers the
// service address and the web view's frame, and publishes the text splitter
// string_split and a writefile for "debug/customservice.log".
//
// Player texts go into the JSON payload escaped, and into the source as
// literals of its one "%s" slot (a "%" doubled), so a name can neither break
// the payload nor move the slot.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frame/debug_log.hpp"
#include "frame/host.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

constexpr std::int64_t kCooperation = 100;
constexpr std::int64_t kGameType = 104;
constexpr std::int64_t kSiteFlag = 250;
constexpr std::string_view kReportPage = "pageIndexGameIssue";

constexpr std::int64_t kArabic = 1;
constexpr std::int64_t kTagalog = 7;

// The service hosts are the settings customer_service.account_host,
// .guest_host and .guest_test_host; the paths are fixed.
constexpr std::string_view kLoggedInPath = "/v3/handlerclient/";
constexpr std::string_view kGuestPath = "/mobileservice";
// `inner` is not set, which sends the guest page to the live host.
constexpr bool kInner = false;

// T_CustomService: the web view's frame; no font size, no scroll-bar flag.
struct FrameField {
  std::string_view name;
  std::int64_t value;
};
constexpr FrameField kFrame[] = {{"x", 0}, {"y", 0}, {"w", 1334}, {"h", 690}};

std::string_view language_code(std::optional<std::int64_t> id) {
  if (id == kArabic) return "ar_eg";
  if (id == kTagalog) return "tl_ph";
  return "en_us";
}

// A field the host passes as text: a text as it is, a number as the host
// prints it, anything else "".
std::string field_text(const Value& v) {
  if (v.is_text() || v.is_number()) return display_text(v);
  return "";
}

// A text written bare into the payload when it is a JSON integer (an
// optional "-", then "0" or digits without a leading zero), else quoted, so
// the payload stays JSON.
std::string json_integer(std::string_view t) {
  std::string_view digits = t.starts_with('-') ? t.substr(1) : t;
  bool integer = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos &&
                 (digits.size() == 1 || digits[0] != '0');
  return integer ? std::string(t) : json_quote(t);
}

// A field of the one-text build read as a number: decimal, blanks around it
// allowed; nothing for any other text and for non-finite values.
std::optional<Value> text_number(std::string_view t) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  auto from = t.find_first_not_of(kBlanks);
  if (from == std::string_view::npos) return std::nullopt;
  t = t.substr(from, t.find_last_not_of(kBlanks) - from + 1);
  return parse_decimal(t);
}

// The pieces of a text at each occurrence of sep, empty pieces kept.
std::vector<std::string_view> split(std::string_view text, std::string_view sep) {
  std::vector<std::string_view> out;
  if (sep.empty()) {
    out.push_back(text);
    return out;
  }
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(sep, from)) != std::string_view::npos; from = at + sep.size())
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

// A logged-in player's fields, each as it goes into the source; numbers
// already in decimal.
struct Player {
  std::string userid, language, area, server, servername, rolename, roleid, vip, page_key;
};

// A payload around its one check-code slot.
struct Payload {
  std::string head, tail;
};

struct Page {
  std::optional<bool> login;  // absent until the first build
  Payload payload;
};

Payload logged_in_payload(const Player& p, std::string_view area_json, std::string_view server_json) {
  std::string head = "{\"userid\":" + json_integer(p.userid) + ",\"cooperation\":" + std::to_string(kCooperation) +
                     ",\"gametype\":" + std::to_string(kGameType) + ",\"language\":" + json_quote(p.language) +
                     ",\"gamearea\":" + std::string(area_json) + ",\"serverid\":" + std::string(server_json) +
                     ",\"servername\":" + json_quote(p.servername) + ",\"rolename\":" + json_quote(p.rolename) +
                     ",\"roleid\":" + json_quote(p.roleid) + ",\"vip\":" + json_integer(p.vip);
  if (!p.page_key.empty()) head += ",\"pageIndexKey\":" + json_quote(p.page_key);
  return {head + ",\"checkcode\":\"", "\"}"};
}

std::string logged_in_source(const Player& p) {
  return slot_literal(p.userid) + std::to_string(kCooperation) + std::to_string(kGameType) + p.language + p.area +
         p.server + slot_literal(p.servername) + slot_literal(p.rolename) + slot_literal(p.roleid) +
         slot_literal(p.vip) + p.page_key + "%s";
}

std::string build_logged_in(Page& page, const Value& userid, std::optional<std::int64_t> language,
                            std::optional<std::int64_t> area, std::optional<std::int64_t> server,
                            const Value& servername, const Value& rolename, std::optional<std::int64_t> roleid,
                            std::optional<std::int64_t> vip) {
  Player p{field_text(userid),
           std::string(language_code(language)),
           std::to_string(area.value_or(0)),
           std::to_string(server.value_or(0)),
           field_text(servername),
           field_text(rolename),
           std::to_string(roleid.value_or(0)),
           std::to_string(vip.value_or(0)),
           ""};
  page.login = true;
  page.payload = logged_in_payload(p, p.area, p.server);
  return logged_in_source(p);
}

// The one-text build: user id, language id, area code, server id, server
// name, role name, role id, VIP level, report target, report name. Fields 2,
// 3, 4 and 9 are numbers; a missing text reads "", a missing number 0 (the
// language id: none), alike in payload and source.
std::string build_common(Page& page, std::string_view text) {
  auto f = split(text, ",");
  auto field = [&](std::size_t n) { return n <= f.size() ? f[n - 1] : std::string_view(); };
  auto number = [&](std::size_t n) { return n <= f.size() ? text_number(f[n - 1]) : std::nullopt; };
  auto decimal = [](const std::optional<Value>& v) { return v ? display_text(*v) : std::string("0"); };
  std::optional<Value> language = number(2);
  std::optional<Value> target = number(9);
  bool report = target && *target->number() > 0;
  Player p{std::string(field(1)),
           std::string(language_code(language ? language->whole() : std::nullopt)),
           decimal(number(3)),
           decimal(number(4)),
           std::string(field(5)),
           std::string(field(6)),
           std::string(field(7)),
           std::string(field(8)),
           report ? std::string(kReportPage) : std::string()};
  page.login = true;
  page.payload = logged_in_payload(p, p.area, p.server);
  return logged_in_source(p);
}

std::string build_guest(Page& page, const Platform& platform, const Value& device,
                        std::optional<std::int64_t> language) {
  std::string dev = field_text(device);
  std::string lang(language_code(language));
  std::string guid = platform.local_time("%Y%m%d%H%M%S");
  page.login = false;
  page.payload = {"{\"siteflag\":" + std::to_string(kSiteFlag) + ",\"device\":" + json_quote(dev) +
                      ",\"cooperation\":" + std::to_string(kCooperation) + ",\"gametype\":" +
                      std::to_string(kGameType) + ",\"language\":" + json_quote(lang) +
                      ",\"clientguid\":" + json_quote(guid) + ",\"checkcode\":\"",
                  "\"}"};
  return std::to_string(kSiteFlag) + slot_literal(dev) + std::to_string(kCooperation) + std::to_string(kGameType) +
         lang + guid + "%s";
}

// The finished payload; "" before any build. The check code is escaped for
// its JSON text.
std::string game_param(const Page& page, const Value& code) {
  if (!page.login) return "";
  std::string quoted = json_quote(field_text(code));
  std::string filled = page.payload.head + quoted.substr(1, quoted.size() - 2) + page.payload.tail;
  if (!*page.login) return "action=guests&gameparam=" + form_encode(filled);
  return filled;
}

// The address by the stored way of login; "" while its host is not set.
std::string service_url(const Page& page, const Platform& p) {
  if (page.login == true) return https_on(p.setting(SettingId::CustomerServiceAccountHost), kLoggedInPath);
  const SettingId guest = kInner ? SettingId::CustomerServiceGuestTestHost : SettingId::CustomerServiceGuestHost;
  return https_on(p.setting(guest), kGuestPath);
}

Value info(const Page& page, const Platform& p, const Value& key, const Value& fallback) {
  auto k = key.text();
  if (!k) return fallback;
  if (*k == "url") return service_url(page, p);
  for (const FrameField& f : kFrame)
    if (f.name == *k) return f.value;
  return fallback;
}

}  // namespace

void load_customservicecfg(ModuleBuilder& m) {
  auto page = std::make_shared<Page>();
  PlatformLink platform = m.platform_link();
  m.prefix("CustomServerCfg_");
  m.object("CustomServerCfg");
  m.op("GetGameParam", [page](const Value& code) { return game_param(*page, code); });
  m.op("GetCheckCode", [page](const Value& userid, std::optional<std::int64_t> language,
                              std::optional<std::int64_t> area, std::optional<std::int64_t> server,
                              const Value& servername, const Value& rolename, std::optional<std::int64_t> roleid,
                              std::optional<std::int64_t> vip) {
    return build_logged_in(*page, userid, language, area, server, servername, rolename, roleid, vip);
  });
  m.op("GetCommonCode", [page](std::optional<std::string_view> text) {
    return text ? build_common(*page, *text) : std::string();
  });
  m.op("GetJsCall", [] { return true; });
  m.op("GetInfo", [page, platform](const Value& key, const Value& fallback) {
    return info(*page, *platform, key, fallback);
  });
  // The account id is accepted and not used.
  m.op("GetMethodKey", [page, platform](const Value& device, std::optional<std::int64_t> language) {
    return build_guest(*page, *platform, device, language);
  });

  m.entry("string_split", [](std::optional<std::string_view> text, std::optional<std::string_view> sep) {
    Table list;
    if (text)
      for (std::string_view piece : split(*text, sep.value_or(""))) list.push(piece);
    return Table::share(std::move(list));
  });
  m.publish("writefile", file_writer(m.platform(), "debug/customservice.log"));
}

}  // namespace hall
