// The partner (referral) programme: the signed requests to the partner
// service (become a partner, enter an invite code) and their JSON body, the
// share texts and landing pages that carry a player's invite code, the
// recruitment rebate levels, the fund broadcast list, the partner screen's
// settings, the lottery wheel and the cash-out stages. Money is 64-bit.
#include <array>
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "frame/debug_log.hpp"
#include "frame/host.hpp"
#include "frame/rows.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string;
using std::string_view;

// ---------------------------------------------------------------------------
// Addresses: on the partner service (the setting partner.service_host) and
// the landing pages (partner.landing_host); "" while the host is not set.

constexpr string_view kBePartnerPath = "/partner/invite/bePartner";
constexpr string_view kFillInCodePath = "/partner/invite/fillInCode";

// Landing pages 1 to 3, with Arabic twins for the Arabic language (id 1).
constexpr int64_t kArabic = 1;
string landing_page(const Platform& p, int64_t page, bool arabic) {
  return https_on(p.setting(SettingId::PartnerLandingHost),
                  "/download/partner" + std::to_string(page) + (arabic ? "ar" : ""));
}

// A text argument as the host passed it: a text, a number as the host prints
// it, anything else "".
string text_of(const Value& v) { return v.is_text() || v.is_number() ? display_text(v) : string(); }

// ---------------------------------------------------------------------------
// The request record (T_PartnerData) and the state kept between calls.

struct Request {
  int64_t os_type, server_id, account_id;
  string token, tongdun_token, invite_code, sdk_device_id;
  int64_t time_stamp, game_id;
  string source;
};

struct State {
  optional<Request> request;     // the request last signed
  optional<string> landing_page;  // the page last chosen for a share text
};

// The key form: the pairs in name order, ending in "key=" for the host's key.
// Every field stands as passed, the invite code included: the service
// rebuilds this text from the raw values to check the sign. A code of ""
// leaves its pair out.
string key_form(const Request& r) {
  string s = "account_id=" + std::to_string(r.account_id) + "&game_id=" + std::to_string(r.game_id);
  if (!r.invite_code.empty()) s += "&invite_code=" + r.invite_code;
  s += "&os_type=" + std::to_string(r.os_type) + "&sdk_device_id=" + r.sdk_device_id +
       "&server_id=" + std::to_string(r.server_id) + "&timestamp=" + std::to_string(r.time_stamp) +
       "&token=" + r.token + "&tongdun_token=" + r.tongdun_token + "&key=";
  return s;
}

// The first argument is server id * 10 + os type: the os type is its last
// digit and the server id the rest, both as rounded down. No value (and the
// stored request left as it was) when a number is missing or not whole.
Value get_param(State& s, optional<int64_t> combined, optional<int64_t> account, const Value& token,
                const Value& tongdun_token, const Value& invite_code, const Value& device,
                optional<int64_t> stamp, optional<int64_t> game) {
  if (!combined || !account || !stamp || !game) return {};
  const int64_t os = (*combined % 10 + 10) % 10;
  const int64_t server = *combined / 10 - (*combined % 10 < 0 ? 1 : 0);
  Request r{os, server, *account, text_of(token), text_of(tongdun_token), text_of(invite_code), text_of(device),
            *stamp, *game, {}};
  r.source = key_form(r);
  s.request = std::move(r);
  return s.request->source;
}

// The JSON body of the request last signed, with the sign; the game id is
// not a member. No value before any request.
Value url_param(const State& s, const Value& sign) {
  if (!s.request) return {};
  const Request& r = *s.request;
  return "{\"account_id\":" + std::to_string(r.account_id) + ",\"invite_code\":" + json_quote(r.invite_code) +
         ",\"os_type\":" + std::to_string(r.os_type) + ",\"sdk_device_id\":" + json_quote(r.sdk_device_id) +
         ",\"server_id\":" + std::to_string(r.server_id) + ",\"timestamp\":" + std::to_string(r.time_stamp) +
         ",\"token\":" + json_quote(r.token) + ",\"tongdun_token\":" + json_quote(r.tongdun_token) +
         ",\"sign\":" + json_quote(text_of(sign)) + "}";
}

// A landing page drawn from 1 to 3, the random source reseeded from the clock.
string draw_landing_page(Platform& p, const Value& language) {
  p.reseed_from_clock();
  return landing_page(p, p.random(1, 3), language.whole() == kArabic);
}

// The page with the invite code percent-encoded in its query; "" for no page.
string with_invite_code(const string& page, const Value& code) {
  if (page.empty()) return "";
  return page + "/?InviteCode=" + url_encode(text_of(code));
}

// The template with the landing address in its first slot and the invite
// code in its second; the page is remembered for the next page address.
Value share_text(State& s, Platform& p, const Value& tmpl, const Value& code, const Value& language) {
  string page = draw_landing_page(p, language);
  const Value values[] = {Value(with_invite_code(page, code)), Value(text_of(code))};
  s.landing_page = std::move(page);
  return printf_fill(text_of(tmpl), values);
}

// The remembered page (then forgotten), else a fresh draw not remembered.
Value page_url(State& s, Platform& p, const Value& code, const Value& language) {
  if (s.landing_page) {
    string page = std::move(*s.landing_page);
    s.landing_page.reset();
    return with_invite_code(page, code);
  }
  return with_invite_code(draw_landing_page(p, language), code);
}

// ---------------------------------------------------------------------------
// Rebate levels (NewFundReturnCfg), rows 1 to 15.

struct FundLevel {
  int64_t lev;
  int64_t team_con;      // team contribution needed
  int64_t sevenday_num;  // recruits of the last seven days needed
  int64_t coeff;         // rebate ratio
  int64_t money;         // highest daily income: coeff x teamCon
  string_view icon;
  int64_t bg_inx;
  int64_t team_xia;  // team bets
  double rad;        // commission share
};
constexpr FundLevel kFundLevels[] = {
    {1, 1, 0, 10, 10, "hhrtb_lv1", 3, 0, 0.01},
    {2, 10000, 1, 15, 150000, "hhrtb_lv2", 3, 100000000, 0.02},
    {3, 20000, 2, 20, 400000, "hhrtb_lv2", 3, 200000000, 0.04},
    {4, 50000, 3, 25, 1250000, "hhrtb_lv2", 3, 500000000, 0.06},
    {5, 100000, 4, 30, 3000000, "hhrtb_lv3", 3, 1000000000, 0.08},
    {6, 200000, 5, 35, 7000000, "hhrtb_lv3", 3, 2000000000, 0.1},
    {7, 500000, 6, 40, 20000000, "hhrtb_lv3", 3, 5000000000, 0.15},
    {8, 1000000, 7, 45, 45000000, "hhrtb_lv4", 3, 10000000000, 0.2},
    {9, 2000000, 8, 50, 100000000, "hhrtb_lv4", 3, 20000000000, 0.25},
    {10, 3000000, 9, 55, 165000000, "hhrtb_lv4", 3, 30000000000, 0.3},
    {11, 5000000, 10, 60, 300000000, "hhrtb_lv5", 3, 50000000000, 0.4},
    {12, 10000000, 15, 70, 700000000, "hhrtb_lv5", 3, 100000000000, 0.5},
    {13, 20000000, 20, 80, 1600000000, "hhrtb_lv6", 3, 200000000000, 0.6},
    {14, 50000000, 25, 90, 4500000000, "hhrtb_lv6", 3, 500000000000, 0.7},
    {15, 100000000, 30, 100, 10000000000, "hhrtb_lv7", 3, 2000000000000, 0.8},
};
constexpr int64_t kFundLevelCount = std::size(kFundLevels);

Value fund_field(const FundLevel& r, string_view field) {
  if (field == "lev") return r.lev;
  if (field == "teamCon") return r.team_con;
  if (field == "sevendayNum") return r.sevenday_num;
  if (field == "coeff") return r.coeff;
  if (field == "money") return r.money;
  if (field == "icon") return r.icon;
  if (field == "bgInx") return r.bg_inx;
  if (field == "teamXia") return r.team_xia;
  if (field == "Rad") return r.rad;
  return {};
}

Value new_fund_return_cfg(const Value& key, optional<int64_t> index) {
  if (key.text() == "count") return kFundLevelCount;
  auto field = key.text();
  const FundLevel* r = row_from_1(kFundLevels, index);
  return field && r ? fund_field(*r, *field) : Value();
}

Value partner_fund_data(optional<double> ratio, optional<string_view> key) {
  if (!ratio || !key) return {};
  for (const FundLevel& r : kFundLevels)
    if (static_cast<double>(r.coeff) == *ratio) return fund_field(r, *key);
  return {};
}

// The highest level whose recruits and team contribution are both reached.
Value today_fund_index(optional<double> team_con, optional<double> sevenday) {
  if (!team_con || !sevenday) return {};
  for (int64_t i = kFundLevelCount; i >= 1; --i) {
    const FundLevel& r = kFundLevels[i - 1];
    if (*sevenday >= static_cast<double>(r.sevenday_num) && *team_con >= static_cast<double>(r.team_con))
      return i;
  }
  return {};
}

// The income of the level that needs one recruit more than n; row 15's when
// none does and n is above 0.
Value max_new_fund_money(optional<double> n) {
  if (!n) return {};
  for (int64_t i = kFundLevelCount; i >= 1; --i) {
    const FundLevel& r = kFundLevels[i - 1];
    if (static_cast<double>(r.sevenday_num) == *n + 1) return r.money;
  }
  if (*n > 0) return kFundLevels[kFundLevelCount - 1].money;
  return {};
}

// ---------------------------------------------------------------------------
// Fund broadcast list (DrawBroadInfoCfg), rows 1 to 5, all placeholders.

constexpr int64_t kBroadcastCount = 5;

Value draw_broad_info(optional<int64_t> index, optional<string_view> key) {
  if (key == "count") return kBroadcastCount;
  if (!index || *index < 1 || *index > kBroadcastCount || !key) return {};
  if (*key == "lookFace") return 1;
  if (*key == "lookFrame") return 1;
  if (*key == "date") return 20230510;
  if (*key == "money") return 8664454;
  if (*key == "name") return "CN_RES_NAME1";
  return {};
}

// ---------------------------------------------------------------------------
// Lottery wheel (LotteryStage), segments 0 to 11.

struct Segment {
  int64_t angel;  // turn in degrees
  int64_t va;     // coins
};
constexpr Segment kSegments[] = {
    {3630, 10000},   {3870, 20000},   {3930, 50000},   {3900, 100000},
    {3840, 200000},  {3780, 500000},  {3810, 1000000}, {3660, 2000000},
    {3690, 5000000}, {3720, 10000000}, {3750, 20000000}, {3600, 50000000},
};
constexpr double kSpinTime = 4.5;  // seconds
constexpr int64_t kSpinAnimation = 14;

// With index "value", the segment whose coins equal key; else the field of
// segment index; 0 when neither is found.
Value lottery_stage(const Value& index, const Value& key) {
  if (index.text() == "value") {
    auto coins = key.whole();
    for (std::size_t i = 0; coins && i < std::size(kSegments); ++i)
      if (kSegments[i].va == *coins) return static_cast<int64_t>(i);
  }
  auto i = index.whole();
  auto field = key.text();
  if (!i || *i < 0 || *i >= static_cast<int64_t>(std::size(kSegments)) || !field) return 0;
  const Segment& s = kSegments[*i];
  if (*field == "angel") return s.angel;
  if (*field == "tm") return kSpinTime;
  if (*field == "actTpy") return kSpinAnimation;
  if (*field == "va") return s.va;
  return 0;
}

// ---------------------------------------------------------------------------
// Cash-out stages.

// CashPreStage 1 to 5: 1000, rising tenfold.
constexpr std::array<int64_t, 5> make_pre_stages() {
  std::array<int64_t, 5> a{};
  int64_t v = 1000;
  for (auto& x : a) x = v, v *= 10;
  return a;
}
constexpr auto kCashPreStages = make_pre_stages();

// CashDrawStage 1 to 21.
constexpr std::array<int64_t, 21> kCashDrawStages = {
    1000,       10000,      100000,     1000000,     10000000,     20000000,     30000000,
    50000000,   70000000,   90000000,   100000000,   200000000,    500000000,    700000000,
    900000000,  1000000000, 1200000000, 1500000000,  17000000000,  200000000000, 5000000000000,
};

// Stage i of a list counted from 1; 0 outside it.
int64_t stage_from_1(std::span<const int64_t> stages, optional<int64_t> i) {
  if (!i || *i < 1 || *i > static_cast<int64_t>(stages.size())) return 0;
  return stages[static_cast<std::size_t>(*i - 1)];
}

// Progress bar (CashStagePro), stages 0 to 3; Cash in millions.
struct ProStage {
  int64_t cash;
  double pro;
};
constexpr ProStage kProStages[] = {{1000, 0.3}, {10000, 0.23}, {20000, 0.23}, {10000000, 0.24}};
constexpr int64_t kProStageCount = std::size(kProStages);

Value cash_stage_pro(const Value& index, optional<string_view> field) {
  if (index.text() == "count") return kProStageCount;
  auto i = index.whole();
  if (!i || *i < 0 || *i >= kProStageCount || !field) return {};
  if (*field == "Cash") return kProStages[*i].cash;
  if (*field == "Pro") return kProStages[*i].pro;
  return {};
}

Value jump_to_index(optional<double> count, optional<double> index) {
  if (!count || !index || *count == 0 || *index == 0 || *index < 5) return 0;
  return whole_or_real(*index - 3);
}

// ---------------------------------------------------------------------------
// Screen settings (InfoCfg), also data fields of the module object.

Table screen_settings() {
  return Table{
      {"newFoundPlayTime", 1.5},
      {"highlightColor", 0xffff7e00},
      {"highlightColor2", 0xffff7e00},
      {"mainBroadTime", 3},
      {"MinChar", 8},
      {"MaxChar", 10},
      {"CodeMinChar", 2},
      {"CodeMaxChar", 6},
      {"CodeTm", 180},
      {"HeadFrame1", "hhrzjm2_ranktxk"},
      {"HeadFrame2", "hhrzjm2_ranktxk"},
      {"HeadFrame3", "hhrzjm2_ranktxk"},
      {"HeadFrame4", "hhrzjm2_ranktxk"},
      {"PartTm", 3.3},
      {"MaxLotNum", 10},
      {"BroastInterTm", 3.0},
      {"MinCash", 2},  // millions
      {"BigCash", 10000000},
      {"DrawCloseTm", 5000},
      {"MinSpinCash", 100000},
      // The sounds (spin_sound, new_partner, new_ani1_sound to
      // new_ani5_sound) are files under "sound/" that the art does not name:
      // no value, the host plays none. Their delays:
      {"new_ani1_delay", 170},  // milliseconds
      {"new_ani2_delay", 3580},
      {"new_ani3_delay", 6870},
      {"new_ani4_delay", 10540},
      {"new_ani5_delay", 14700},
      {"notify_tem", "zjm_tyjinbi"},
      {"notify_child", "zjm_tyjinbi"},
  };
}

}  // namespace

void load_partner(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  auto settings = Table::share(screen_settings());
  PlatformLink p = m.platform_link();
  m.prefix("Partner_");
  m.object("Partner");

  m.op("GetParam", [s](optional<int64_t> combined, optional<int64_t> account, const Value& token,
                       const Value& tongdun_token, const Value& invite_code, const Value& device,
                       optional<int64_t> stamp, optional<int64_t> game) {
    return get_param(*s, combined, account, token, tongdun_token, invite_code, device, stamp, game);
  });
  m.op("GetUrlParam", [s](const Value& sign) { return url_param(*s, sign); });
  m.op("GetTimeStamp", [s]() -> Value { return s->request ? Value(s->request->time_stamp) : Value(); });
  m.op("GetPartnerUrl", [p] { return https_on(p->setting(SettingId::PartnerServiceHost), kBePartnerPath); });
  m.op("GetInviteUrl", [p] { return https_on(p->setting(SettingId::PartnerServiceHost), kFillInCodePath); });
  m.op("GetShareUrl", [](const Value& title, const Value& code_text, const Value& ending, const Value& code) {
    return text_of(title) + " " + text_of(code_text) + text_of(code) + text_of(ending);
  });
  m.op("GetShareText", [s, p](const Value& tmpl, const Value& code, const Value& language) {
    return share_text(*s, *p, tmpl, code, language);
  });
  m.op("GetPageUrl", [s, p](const Value& code, const Value& language) { return page_url(*s, *p, code, language); });

  m.op("GetNewFundReturnCfg", new_fund_return_cfg);
  m.op("GetDrawBroadInfo", draw_broad_info);
  m.op("GetPartnerFundData", partner_fund_data);
  m.op("GetTodayFundIndex", today_fund_index);
  m.op("GetMaxNewFundMoney", max_new_fund_money);
  m.op("GetLotteryStage", lottery_stage);
  m.op("GetCashPreStage", [](optional<int64_t> i) { return stage_from_1(kCashPreStages, i); });
  m.op("GetCashDrawStage", [](optional<int64_t> i) { return stage_from_1(kCashDrawStages, i); });
  m.op("GetCashStagePro", cash_stage_pro);
  m.op("GetJumpToIndex", jump_to_index);
  m.op("GetCfg", [settings](const Value& key) { return settings->get(key); });

  // The object's release does nothing; no release entry point is published.
  m.object_op("Unload", [] {});
  for (const auto& [k, v] : settings->entries())
    if (auto name = k.text()) m.field(*name, v);
}

}  // namespace hall
