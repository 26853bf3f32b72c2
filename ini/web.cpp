// The generic in-game web pages by page type: the web view's frame and
// fields, whether a page's entry shows at the present local time, the page's
// address or the id of an address the game server's configuration holds,
// the check-code source of a signed page (the host adds the check code to
// the address itself) and the answer to page callbacks. Also publishes the
// writefile of the customer-service module, "debug/customservice.log".
#include <fmt/format.h>

#include <memory>
#include <string>

#include "frame/debug_log.hpp"
#include "frame/host.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

// Page types.
constexpr std::int64_t E_WEB_GAMEX = 1;
constexpr std::int64_t E_WEB_DICE_GUIDE = 2;
constexpr std::int64_t E_WEB_LINE = 3;
constexpr std::int64_t E_WEB_OTHER = 4;
constexpr std::int64_t E_WEB_CS = 5;
constexpr std::int64_t E_WEB_RECHARGE = 6;
constexpr std::int64_t E_WEB_MARK_SHOP = 7;
constexpr std::int64_t E_WEB_WENJUAN = 106;

constexpr std::int64_t kGameType = 104;

struct Frame {
  std::int64_t x, y, w, h;
};

// T_Web: a field left out (no frame, no show flag, "") is absent from the row.
struct PageRow {
  std::int64_t type;
  std::optional<Frame> frame;
  std::optional<std::int64_t> show;
  std::string_view start_time, end_time;
  std::optional<std::int64_t> portrait;
  std::optional<std::int64_t> id_url;
  std::string_view ani_section;
};

constexpr std::string_view kFrom = "20210101000000";
constexpr std::string_view kTo = "20210428170000";

constexpr PageRow kPages[] = {
    {E_WEB_GAMEX, Frame{0, 0, 1334, 690}, 0, kFrom, kTo, {}, {}, ""},
    {E_WEB_DICE_GUIDE, Frame{333, 88, 640, 460}, 0, kFrom, kTo, {}, {}, ""},
    {E_WEB_LINE, {}, {}, "", "", 0, {}, ""},
    {E_WEB_OTHER, Frame{0, 0, 1334, 750}, 1, "", "", {}, {}, "dominoty_cijibg"},
    {E_WEB_CS, Frame{0, 0, 1334, 750}, 0, "", "", {}, {}, ""},
    {E_WEB_RECHARGE, Frame{402, 90, 530, 570}, 1, kFrom, kTo, {}, {}, ""},
    {E_WEB_MARK_SHOP, Frame{0, 0, 1334, 750}, 1, "", "", {}, 108, "dominoty_cijibg"},
    {E_WEB_WENJUAN, {}, {}, "", "", {}, {}, "dominoty_cijibg"},
};

// Address ids the game server's configuration holds.
constexpr std::string_view kRechargeEnglishId = "91";
constexpr std::string_view kRechargeId = "94";
constexpr std::string_view kOtherId = "95";
constexpr std::string_view kLineId = "96";
constexpr std::string_view kQuestionnaireId = "106";
// English in the top-up service's own numbering.
constexpr std::int64_t kRechargeEnglish = 3;

// The dice guide page is on the guide site, whose host is the setting
// web.guide_host.
constexpr std::string_view kDiceGuidePath = "/guide/event/2022/video/vlm.shtml";

Table page_table() {
  Table pages;
  for (const PageRow& r : kPages) {
    Table row;
    if (r.frame) {
      row.set("x", r.frame->x);
      row.set("y", r.frame->y);
      row.set("w", r.frame->w);
      row.set("h", r.frame->h);
    }
    row.set("show", Value(r.show));
    if (!r.start_time.empty()) row.set("start_time", r.start_time);
    if (!r.end_time.empty()) row.set("end_time", r.end_time);
    row.set("Portrait", Value(r.portrait));
    row.set("IdUrl", Value(r.id_url));
    if (!r.ani_section.empty()) row.set("AniSection", r.ani_section);
    pages.set(r.type, std::move(row));
  }
  return pages;
}

// T_WebData: the fields last signed; only the mini-game page keeps them.
// The source answered is not copied on every call: it is source_of() these.
struct Signed {
  std::int64_t game_type = kGameType;
  std::int64_t account = 0, character = 0, server = 0, server_number = 0, area = 0;
  std::string name;
};

struct Web {
  Table pages;
  std::optional<Signed> gamex;
};

bool shown(const Web& w, const Platform& platform, const Value& type) {
  Value row = w.pages.get(type);
  if (!row.is_table()) return false;
  std::string now = platform.local_time("%Y%m%d%H%M%S");
  Value from = row["start_time"], to = row["end_time"];
  if (from.is_text() && now < *from.text()) return false;
  if (to.is_text() && now > *to.text()) return false;
  return true;
}

Value url(const Web& w, const Platform& p, std::optional<std::int64_t> type, std::optional<std::int64_t> language) {
  if (type == E_WEB_RECHARGE) return language == kRechargeEnglish ? kRechargeEnglishId : kRechargeId;
  if (type == E_WEB_OTHER) return kOtherId;
  if (type == E_WEB_LINE) return kLineId;
  if (type == E_WEB_DICE_GUIDE) return https_on(p.setting(SettingId::WebGuideHost), kDiceGuidePath);
  if (type == E_WEB_WENJUAN) return kQuestionnaireId;
  if (!type) return {};
  return w.pages.get(*type)["IdUrl"];
}

// Account id, character id, server id, name, the slot, 104, server number,
// area number. Sized once and written in place: a source that fits in a
// value allocates nothing, a longer one only its own bytes.
Value source_of(std::int64_t account, std::int64_t character, std::int64_t server, std::string_view name,
                std::int64_t server_number, std::int64_t area) {
  const fmt::format_int head[] = {fmt::format_int(account), fmt::format_int(character), fmt::format_int(server)};
  const fmt::format_int tail[] = {fmt::format_int(kGameType), fmt::format_int(server_number), fmt::format_int(area)};
  std::size_t size = 2 + slot_literal_size(name);
  for (const auto& d : head) size += d.size();
  for (const auto& d : tail) size += d.size();
  return Value::written_text(size, [&](char* out) {
    auto put = [&out](const char* p, std::size_t k) {  // a few bytes each: no call to memcpy
      for (std::size_t i = 0; i < k; ++i) *out++ = p[i];
    };
    for (const auto& d : head) put(d.data(), d.size());
    out = write_slot_literal(out, name);  // only the one slot stays a directive
    put("%s", 2);
    for (const auto& d : tail) put(d.data(), d.size());
  });
}

Value check_code(Web& w, std::optional<std::int64_t> type, std::optional<std::int64_t> account,
                 std::optional<std::int64_t> character, std::optional<std::int64_t> server, const Value& name,
                 std::optional<std::int64_t> server_number, std::optional<std::int64_t> area) {
  const std::string shown_name = name.is_number() ? display_text(name) : std::string();
  const std::string_view n = name.is_text() ? *name.text() : std::string_view(shown_name);
  if (type == E_WEB_GAMEX) {
    // Kept in place: the name keeps its storage from one signing to the next.
    if (!w.gamex) w.gamex.emplace();
    Signed& g = *w.gamex;
    g.game_type = kGameType;
    g.account = account.value_or(0);
    g.character = character.value_or(0);
    g.server = server.value_or(0);
    g.server_number = server_number.value_or(0);
    g.area = area.value_or(0);
    if (std::string_view(g.name) != n) g.name.assign(n);  // one player signs again and again
  }
  return source_of(account.value_or(0), character.value_or(0), server.value_or(0), n, server_number.value_or(0),
                   area.value_or(0));
}

}  // namespace

void load_web(ModuleBuilder& m) {
  auto w = std::make_shared<Web>();
  w->pages = page_table();
  PlatformLink platform = m.platform_link();
  m.prefix("WebCfg_");
  m.object("WebCfg");
  m.op("GetShow", [w, platform](const Value& type) { return shown(*w, *platform, type); });
  m.op("GetCheckCode", [w](std::optional<std::int64_t> type, std::optional<std::int64_t> account,
                           std::optional<std::int64_t> character, std::optional<std::int64_t> server,
                           const Value& name, std::optional<std::int64_t> server_number,
                           std::optional<std::int64_t> area) {
    return check_code(*w, type, account, character, server, name, server_number, area);
  });
  m.op("GetUrl", [w, platform](std::optional<std::int64_t> type, std::optional<std::int64_t> language) {
    return url(*w, *platform, type, language);
  });
  m.op("GetJsCall", [] { return true; });
  m.op("GetInfo", [w](const Value& type, const Value& field, const Value& fallback) {
    Value v = w->pages.get(type)[field];
    return v.is_nil() ? fallback : v;
  });
  m.publish("writefile", file_writer(m.platform(), "debug/customservice.log"));
}

}  // namespace hall
