// The mobile main hall (VlmMain): the gameplay buttons of each client style,
// the advertisement strip, the top and bottom menu bars, the pop-up
// priorities, the sub-package a button needs and the game-list buttons that
// show a jackpot. Values are the hall's own codes; the host acts on them.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Client style, the key of the gameplay button lists.
enum Client : int64_t { NormalNew = -1, Normal = 0, Green = 1 };

// Button type: keys the sub-package check and the jackpot queries.
enum Type : int64_t {
  TexasAuto = 0,
  NewTexasNormal = 1,
  NewTexasCrazy = 2,
  NewTexasOmaha = 3,
  OldTexasNormal = 4,
  OldTexasCrazy = 5,
  OldTexasOmaha = 6,
  DominoAuto = 7,
  DominoCrazy = 8,
  DominoGaple = 9,
  Qiuqiu = 10,
  Slots = 11,
  MTT = 12,
  SNG = 13,
  Dice = 14,
  Fruit = 15,
  FriendRoom = 16,
  XiaoShu = 17,
  Teenpatti = 18,
  Mines = 19,
  More = 999,
};

// Click event of a button, advertisement or pop-up.
enum Event : int64_t {
  OpenWnd = 0,       // param: an OpenList code
  OpenGame = 1,      // param: a PlayList code below 1000
  OpenUrl = 2,       // param: the host's
  OpenMiniGame = 3,  // param: a PlayList code from 1001
};

// The on-demand sub-package a feature needs.
enum PackType : int64_t { NO_CHECK = 0, PACK_SLOT = 1001, PACK_FRUIT = 1002, PACK_DOMINO = 1003 };

// Windows of the open-window event.
namespace open_list {
enum : int64_t {
  DominoCrazy = 1,
  DominoGaple = 2,
  Qiuqiu = 3,
  SlotHall = 4,
  Sng = 5,
  NewTexas = 6,
  OldTexas = 7,
  TexasMtt = 8,
  TexasLeagues = 9,
  TexasAuto = 10,
  DominoAuto = 11,
  NewTexasNormal = 12,
  NewTexasCrazy = 13,
  NewTexasOmaha = 14,
  OldTexasNormal = 15,
  OldTexasCrazy = 16,
  OldTexasOmaha = 17,
  Partner = 18,
  Tournament = 19,
  TournamentSng = 20,
  TournamentTexasMtt = 21,
  TournamentTexasMttInvite = 22,
  TournamentDominoMtt = 23,
  TournamentDominoInvite = 24,
  DominoMtt = 25,
  DominoLeagues = 26,
  FriendRoom = 27,
};
}  // namespace open_list

// Games of the open-game (codes below 1000, the card lobby's go-to codes)
// and mini-game (codes from 1001) events. No row here uses them yet.
namespace play_list {
enum : int64_t {
  Slot = 3,
  Fruit = 4,
  SicBo = 5,  // unnamed in the hall's list
  NewTexasNormal = 106,
  NewTexasCrazy = 107,
  NewTexasOmaha = 108,
  DominoCrazy = 112,
  DominoGaple = 113,
  DominoQiuqiu = 114,
  RocketCrash = 1001,
  NewDice = 1002,
  XiaoShu = 1003,
  BlackJack = 1004,
  Teenpatti = 1005,
  Mines = 1006,
  Dice = 1007,
  FruitMachine = 1008,
  PokerMaster = 1009,
  Cowboy = 1010,
  Baccarrat = 1011,
  ForestDance = 1012,
};
}  // namespace play_list

// Menu bar entries: the feature the host opens.
enum MenuEvent : int64_t {
  E_MENU_RANK = 1,
  E_MENU_CREDIT = 2,
  E_MENU_PARTNER = 3,
  E_MENU_GIFT = 4,
  E_MENU_GROUPS = 5,
  E_MENU_FRIENDS = 6,
  E_MENU_TRADE = 7,
  E_MENU_WALLET = 8,
  E_MENU_SHOP = 9,
  E_MENU_ACHIEV = 10,
  E_MENU_MAIL = 11,
  E_MENU_SET = 12,
  E_MENU_SCORE_PRIZE = 13,
  E_MENU_RAFFLE = 14,
  E_MENU_EVENT = 15,
  E_MENU_JIANGLI = 16,
  E_MENU_QUICKPLAY_NEW = 17,
  E_MENU_KITTY_BANK = 18,
  E_MENU_MONTH_RANK = 19,
  E_MENU_DAILY_TASK = 20,
  E_MENU_NEW_7DAY = 21,
  E_MENU_JIZI = 22,
  E_MENU_DUZHU_CHALLENGE = 23,
  E_MENU_RPSHOP = 24,
  E_MENU_XUANPAI_CHALLENGE = 25,
  E_MENU_FRIEND_INVITE = 26,
  E_MENU_QUESTION_NAIRE = 27,
  E_MENU_VIP = 28,
  E_MENU_BANGDING = 29,
};

// ---------------------------------------------------------------------------
// Sub-package checks (CheckPackType) by button type; other types need none.

struct PackCheck {
  int64_t type, pack;
};
constexpr PackCheck kCheckPackType[] = {
    {Slots, PACK_SLOT},
    {More, PACK_FRUIT},
};

int64_t pack_type(optional<int64_t> type) {
  for (const PackCheck& c : kCheckPackType)
    if (type == c.type) return c.pack;
  return NO_CHECK;
}

// ---------------------------------------------------------------------------
// Gameplay buttons (HallButton), one list per client style, positions from 1.
// Every row has tag "", pkg "ui_zhujiemian" and event OpenWnd; no row carries
// checkpack. An empty optional is a field the row does not carry.

struct HallButton {
  int64_t client, pos, type, param;
  string_view res;
  optional<string_view> spine;
  optional<int64_t> boyilev;
  optional<string_view> boyitip;
};
constexpr optional<string_view> kNone;
constexpr optional<int64_t> kNoLev;

constexpr HallButton kGameplay[] = {
    {NormalNew, 1, Slots, open_list::SlotHall, "btn_zhujiemianlaohujiwanfa", "zjm_slot", kNoLev, kNone},
    {NormalNew, 2, TexasAuto, open_list::TexasAuto, "btn_zhujiemianpokerwanfa", "zjm_poker", 0, ""},
    {NormalNew, 3, DominoAuto, open_list::DominoAuto, "btn_zhujiemiandominowanfa", "zjm_domino", 0, ""},
    {NormalNew, 4, SNG, open_list::Sng, "btn_zhujiemiansng2wanfa", "zjm_sng", kNoLev, kNone},
    {NormalNew, 5, MTT, open_list::Tournament, "btn_zhujiemianmtt", "zjm_mtt", 0, ""},
    {NormalNew, 6, FriendRoom, open_list::FriendRoom, "btn_zhujiemianhyroom", "zjm_private", 0, "STR_MAIN_BOYI_FRIEND_ROOM_TIP"},
    {Normal, 1, Slots, open_list::SlotHall, "btn_zhujiemianlaohujiwanfa", "zjm_slot", kNoLev, kNone},
    {Normal, 2, TexasAuto, open_list::OldTexasOmaha, "btn_zhujiemianpokerwanfa", "zjm_poker", 0, ""},
    {Normal, 3, DominoAuto, open_list::DominoAuto, "btn_zhujiemiandominowanfa", "zjm_domino", 0, ""},
    {Normal, 4, SNG, open_list::Sng, "btn_zhujiemiansng2wanfa", "zjm_sng2", 0, ""},
    {Normal, 5, MTT, open_list::Tournament, "btn_zhujiemianmtt", "zjm_mtt", 0, ""},
    {Normal, 6, FriendRoom, open_list::FriendRoom, "btn_zhujiemianhyroom", "zjm_private", 0, "STR_MAIN_BOYI_FRIEND_ROOM_TIP"},
    {Green, 1, MTT, open_list::Tournament, "btn_zhujiemianmtt", kNone, 0, ""},
    {Green, 2, Slots, open_list::SlotHall, "btn_zhujiemianlaohujiwanfa", "zjm_slot", kNoLev, kNone},
    {Green, 3, TexasAuto, open_list::OldTexasOmaha, "btn_zhujiemianpokerwanfa", kNone, 0, ""},
    {Green, 4, DominoAuto, open_list::DominoAuto, "btn_zhujiemiandominowanfa", kNone, 0, ""},
    {Green, 5, FriendRoom, open_list::FriendRoom, "btn_zhujiemianhyroom", "", 0, "STR_MAIN_BOYI_FRIEND_ROOM_TIP"},
    {Green, 6, SNG, open_list::Sng, "btn_zhujiemiansng2wanfa", "zjm_sng", kNoLev, kNone},
};
constexpr string_view kButtonTag = "";
constexpr string_view kButtonPkg = "ui_zhujiemian";
constexpr int64_t kButtonEvent = OpenWnd;

int64_t gameplay_num(optional<int64_t> client) {
  int64_t n = 0;
  for (const HallButton& b : kGameplay)
    if (client == b.client) ++n;
  return n;
}

// A style without a list or a position without a row: 0; a field the row
// does not carry: no value.
Value gameplay_by_index(optional<int64_t> client, optional<int64_t> pos, optional<string_view> field) {
  for (const HallButton& b : kGameplay) {
    if (client != b.client || pos != b.pos) continue;
    if (field == "tag") return kButtonTag;
    if (field == "type") return b.type;
    if (field == "event") return kButtonEvent;
    if (field == "param") return b.param;
    if (field == "pkg") return kButtonPkg;
    if (field == "res") return b.res;
    if (field == "spine") return b.spine;
    if (field == "boyilev") return b.boyilev;
    if (field == "boyitip") return b.boyitip;
    return {};
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Advertisements (AdList), positions from 1.

struct Ad {
  int64_t event, param, level, money;
  string_view res;
};
constexpr Ad kAdList[] = {
    {OpenWnd, open_list::Tournament, 0, 100000, "com_guanggao_1"},
};
constexpr int64_t kAdDisplayNum = 2;
constexpr double kAdInterval = 2.0;  // seconds between page turns
constexpr int64_t kAdOffsetY = 1;

Value ad_by_index(optional<int64_t> pos, optional<string_view> field) {
  const Ad* a = row_from_1(kAdList, pos);
  if (!a) return 0;
  if (field == "event") return a->event;
  if (field == "param") return a->param;
  if (field == "level") return a->level;
  if (field == "money") return a->money;
  if (field == "res") return a->res;
  return {};
}

// New-account money figures by key.
struct NewAccountMoney {
  int64_t key, money;
};
constexpr NewAccountMoney kNewAccountMoney[] = {{1, 0}, {2, 0}};

optional<int64_t> new_account_money(optional<int64_t> key) {
  for (const NewAccountMoney& n : kNewAccountMoney)
    if (key == n.key) return n.money;
  return {};
}

// ---------------------------------------------------------------------------
// Local pop-ups (PopupData: pkg, com, priority, event, param): the list is
// empty, so every position and field answers "".

constexpr int64_t kLocalPopupNum = 0;

// Pop-up priorities by window id; larger is higher.
struct Priority {
  int64_t idd, priority;
};
constexpr Priority kPopupPriority[] = {
    {3437, 1},  // domino prize wheel
    {3431, 2},  // prize wheel
    {3021, 3},  // partner programme
    {3025, 4},  // partner invitation
};

int64_t popup_priority(optional<int64_t> idd) {
  for (const Priority& p : kPopupPriority)
    if (idd == p.idd) return p.priority;
  return 0;
}

// ---------------------------------------------------------------------------
// Jackpot queries (Query_Type) by button type: the query type and the
// machine ids, positions from 1.

struct JackpotQuery {
  int64_t type, query_type, machine_count;
  int64_t machines[5];
};
constexpr JackpotQuery kQueryType[] = {
    {Teenpatti, 22, 1, {0}},
    {Mines, 24, 5, {1, 2, 3, 4, 5}},
};

const JackpotQuery* find_query(optional<int64_t> type) {
  for (const JackpotQuery& q : kQueryType)
    if (type == q.type) return &q;
  return nullptr;
}

optional<int64_t> query_machine(optional<int64_t> type, optional<int64_t> pos) {
  const JackpotQuery* q = find_query(type);
  if (!q) return {};
  return at_from_1(std::span(q->machines, static_cast<std::size_t>(q->machine_count)), pos);
}

// ---------------------------------------------------------------------------
// Menu bars (MenuList): bar 0 the top bar, bar 1 the bottom bar; positions
// from 1, in display order.

struct MenuEntry {
  int64_t bar, pos, event;
  string_view name;
};
constexpr MenuEntry kMenuList[] = {
    {0, 1, E_MENU_XUANPAI_CHALLENGE, "btn_zhujiemianxuanpai"},
    {0, 2, E_MENU_RPSHOP, "btn_zhujiemianrpshop"},
    {0, 3, E_MENU_DUZHU_CHALLENGE, "btn_zhujiemianzaixian"},
    {0, 4, E_MENU_NEW_7DAY, "btn_zhujiemianxinren"},
    {0, 5, E_MENU_JIZI, "btn_zhujiemianjizi"},
    {0, 6, E_MENU_CREDIT, "btn_zhujiemianshouchong"},
    {0, 7, E_MENU_KITTY_BANK, "btn_zhujiemiancunqianguan"},
    {0, 8, E_MENU_PARTNER, "btn_zhujiemianhuodong"},
    {0, 9, E_MENU_DAILY_TASK, "btn_zhujiemianmeiri"},
    {0, 10, E_MENU_JIANGLI, "btn_zhujiemianjiangli"},
    {0, 11, E_MENU_EVENT, "btn_zhujiemianeventwanfa"},
    {1, 1, E_MENU_SET, "btn_zhujiemianshezhi"},
    {1, 2, E_MENU_TRADE, "btn_zhujiemianjiaoyi"},
    {1, 3, E_MENU_WALLET, "btn_zhujiemiancangku"},
    {1, 4, E_MENU_FRIENDS, "btn_zhujiemianhaoyou"},
    {1, 5, E_MENU_GIFT, "btn_zhujiemiangift"},
    {1, 6, E_MENU_MAIL, "btn_zhujiemianyoujian"},
    {1, 7, E_MENU_ACHIEV, "btn_zhujiemianchengjiu"},
    {1, 8, E_MENU_SHOP, "btn_zhujiemianshangdian"},
    {1, 9, E_MENU_QUICKPLAY_NEW, "btn_quick"},
};

int64_t menu_num(optional<int64_t> bar) {
  int64_t n = 0;
  for (const MenuEntry& e : kMenuList)
    if (bar == e.bar) ++n;
  return n;
}

// A bar without a list or a position without a row: 0; another field: no value.
Value menu_by_index(optional<int64_t> bar, optional<int64_t> pos, optional<string_view> field) {
  for (const MenuEntry& e : kMenuList) {
    if (bar != e.bar || pos != e.pos) continue;
    if (field == "event") return e.event;
    if (field == "name") return e.name;
    return {};
  }
  return 0;
}

}  // namespace

void load_vlmmain(ModuleBuilder& m) {
  constexpr string_view kPrefix = "VlmMain_";
  m.prefix(kPrefix);
  m.object("VlmMain");

  // Every name published below, for the release to withdraw.
  auto names = std::make_shared<std::vector<std::string>>();
  auto op = [&](string_view name, auto f) {
    m.op(name, std::move(f));
    names->push_back(std::string(kPrefix) + std::string(name));
  };

  op("GetPackType", pack_type);
  op("GetGameplayNum", gameplay_num);
  op("GetGameplayByIndex", gameplay_by_index);
  op("GetAdByIndex", ad_by_index);
  op("GetAdNum", [] { return static_cast<int64_t>(std::size(kAdList)); });
  op("GetAdDisplayNum", [] { return kAdDisplayNum; });
  op("GetAdInterval", [] { return kAdInterval; });
  op("GetAdOffsetY", [] { return kAdOffsetY; });
  op("GetNewAccountMoney", new_account_money);
  op("GetLocalPopupNum", [] { return kLocalPopupNum; });
  op("GetPopupPriority", popup_priority);
  op("GetLocalPopupData", [](const Value&, const Value&) { return string_view(""); });
  op("GetMiniGameQueryType", [](optional<int64_t> type) -> optional<int64_t> {
    const JackpotQuery* q = find_query(type);
    if (!q) return {};
    return q->query_type;
  });
  op("GetMiniGameQueryMachineCount", [](optional<int64_t> type) -> optional<int64_t> {
    const JackpotQuery* q = find_query(type);
    if (!q) return {};
    return q->machine_count;
  });
  op("GetMiniGameQueryIdMachine", query_machine);
  op("IsMiniGame", [](optional<int64_t> type) { return find_query(type) != nullptr; });
  op("GetMenuNum", menu_num);
  op("GetMenuByIndex", menu_by_index);

  // Withdraws every entry point of the module, itself included; the module
  // object keeps its operations and the tables.
  HostLink host = m.host_link();
  op("Unload", [host, names] {
    for (const std::string& n : *names) host->registry().withdraw(n);
  });
  m.release("VlmMain_Unload");
}

}  // namespace hall
