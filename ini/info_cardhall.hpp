// The card-hall settings of the client settings module (ini/info): the
// quick-play target and the codes it is written in, the quick-entry switch
// images, the loading screen, the main screen's idle hint and first-time
// guide effects, the Texas tables' coin effects and winner-number motion,
// the older Texas table's window settings, the pager of the hall's game
// entries, the settings centre's icons and pages, the tournament and
// points-competition values, the lucky draw and the phone-binding page.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "frame/module.hpp"

namespace hall::info {

// Card-hall match types (GameType).
enum MatchType : std::int64_t {
  TEXAS_MATCH_TYPE_CROSS_NORMAL = 6,
  TEXAS_MATCH_TYPE_DOMINO = 7,
  TEXAS_MATCH_TYPE_NEWSLOT = 8,
  TEXAS_MATCH_TYPE_BET_DICES = 9,
  TEXAS_MATCH_TYPE_FRUITLOBBY = 12,
  TEXAS_MATCH_TYPE_NEW = 13,
  TEXAS_MATCH_TYPE_QIUQIU = 14,
};

// Quick-join types (GameType); there is no code 4.
enum QuickJoinType : std::int64_t {
  VLM_QUICK_JOIN_TYPE_CROSS_NORMAL = 1,
  VLM_QUICK_JOIN_TYPE_DOMINO = 2,
  VLM_QUICK_JOIN_TYPE_NEWSLOT = 3,
  VLM_QUICK_JOIN_TYPE_FRUITLOBBY = 5,
  VLM_QUICK_JOIN_TYPE_NEW = 6,
  VLM_QUICK_JOIN_TYPE_QIUQIU = 7,
  VLM_QUICK_JOIN_TYPE_NEW_DICE = 8,
  VLM_QUICK_JOIN_TYPE_ROCKET = 9,
  VLM_QUICK_JOIN_TYPE_NEW_FRUIT = 10,
  VLM_QUICK_JOIN_TYPE_POKERMASTER = 11,
  VLM_QUICK_JOIN_TYPE_BAJIALE = 12,
  VLM_QUICK_JOIN_TYPE_MOUSE = 13,
  VLM_QUICK_JOIN_TYPE_COWBOY = 14,
  VLM_QUICK_JOIN_TYPE_FORESTDANCE = 15,
  VLM_QUICK_JOIN_TYPE_FRIENDROOM = 16,
};

// Quick-start and domino kinds (QuickType): three numberings share 0 to 2.
enum OlderQuickStart : std::int64_t {
  VLMMATCHQUICKSTART_TEXAS_NORMAL = 0,
  VLMMATCHQUICKSTART_TEXAS_CRAZY = 1,
  VLMMATCHQUICKSTART_OMAHA = 2,
};
enum NewQuickStart : std::int64_t {
  NEWQUICKSTART_FAST_TEXAS_5_NORMAL = 0,
  NEWQUICKSTART_FAST_TEXAS_5_CRAZY = 1,
  NEWQUICKSTART_FAST_OMAHA_5_NORMAL = 2,
  NEWQUICKSTART_FAST_TEXAS_3CARD_NORMAL = 5,
};
enum DominoKind : std::int64_t {
  DMOTYPE_CRAZY = 0,
  DMOTYPE_GAPLE = 1,
  DMOTYPE_QIUQIU = 2,
};

// Where the quick-play button leads (T_QuickPlay): a quick-join type and the
// kind within that game (for the slot and fruit machines, the machine's NPC
// id). Read by the quick-play getter of the general settings; dropped with
// the window settings at release.
struct QuickPlay {
  std::int64_t gametype, quickplay;
};
inline constexpr QuickPlay kQuickPlay{VLM_QUICK_JOIN_TYPE_DOMINO, DMOTYPE_QIUQIU};

// The phone-binding reward page's path and query, under the event site's
// host or its test host (the settings event_site.host and
// event_site.test_host).
inline constexpr std::string_view kBindPhonePath = "/evt/shoujiblindreward/?language=";

// Publishes the card-hall operations into m, whose prefix ("Info_") and
// object ("Info") are already set. Answers the module release's share:
// calling it drops the window settings (the key-path getter then answers its
// default); the effect, pager, icon and loading tables stay.
std::function<void()> publish_card_hall(ModuleBuilder& m);

}  // namespace hall::info
