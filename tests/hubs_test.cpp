/*
 * Checks the two hub pages that map a position to a tab, a tab to an icon and an amount of money
 * to the tab opened first. A Hub record holds the operation names of one page, so the same loops
 * can run over both pages although their tab orders differ. Later tests cover the constants one
 * hub publishes, what a release removes, and how module objects mirror the published names. The
 * last test widens that check to five more modules.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// The operation names are looked up literally, so they must keep the exact spelling the modules
// publish.
struct Hub {
  const char* path;
  const char* menu;       // position -> tab id
  const char* open;       // money -> first tab
  const char* icon;       // tab id -> icon
  std::int64_t order[5];  // tab ids by position
};
// On this hub a tab's position equals its id.
constexpr Hub kPoker = {"ini/texasallmain",
                        "TexasAllMain_GetTexasMenu",
                        "TexasAllMain_GetOpenSelext",
                        "TexasAllMain_GetTexasMenuIcon",
                        {0, 1, 2, 3, 4}};
// Here id 4 stands first and the others move down one place: position 0 is tab 4 and position 1 is
// tab 0.
constexpr Hub kTournament = {"ini/tournamentmain",
                             "TournamentMain_GetTournamentMenu",
                             "TournamentMain_GetOpenSelect",
                             "TournamentMain_GetTournamentMenuIcon",
                             {4, 0, 1, 2, 3}};

TEST(Hubs, FirstTabByMoneyBands) {
  struct Case {
    Value money;
    std::int64_t poker, tournament;
  };
  // The bands start at 100000 and 5000000000. Poker answers 0, 1, 2 across them and the tournament
  // hub 0, 2, 0. The amount is not rounded, so 99999.9 stays in the lowest band; nil, text and NaN
  // answer 0.
  const Case cases[] = {
      {99999, 0, 0}, {100000, 1, 2},    {4999999999, 1, 2}, {5000000000, 2, 0},   {-1, 0, 0},           {99999.9, 0, 0},
      {1e30, 2, 0},  {INT64_MAX, 2, 0}, {Value(), 0, 0},    {"5000000000", 0, 0}, {std::nan(""), 0, 0},
  };
  TestHost h({kPoker.path, kTournament.path});
  for (const Case& c : cases) {
    // The poker operation gets a second argument, and none of its three values may change the tab.
    for (Value account : {Value(), Value(true), Value(false)})
      EXPECT_EQ(h(kPoker.open, {c.money, account}), Value(c.poker)) << json(c.money) << " " << json(account);
    EXPECT_EQ(h(kTournament.open, {c.money}), Value(c.tournament)) << json(c.money);
  }
}

TEST(Hubs, DisplayOrderAndCountWithOrWithoutNewPlayerFlag) {
  TestHost h({kPoker.path, kTournament.path});
  for (const Hub* hub : {&kPoker, &kTournament}) {
    for (Value flag : {Value(), Value(true), Value(false), Value(1)}) {
      for (int pos = 0; pos < 5; ++pos)
        EXPECT_EQ(h(hub->menu, {pos, flag}), Value(hub->order[pos])) << hub->menu << " " << pos;
      // "Count" shares the operation with the positions and is case-sensitive: "count" below
      // answers nil.
      EXPECT_EQ(h(hub->menu, {"Count", flag}), Value(5));
      for (Value other : {Value(5), Value(-1), Value(0.5), Value("0"), Value("count"), Value()})
        EXPECT_TRUE(h(hub->menu, {other, flag}).is_nil()) << hub->menu << " " << json(other);
    }
  }
}

TEST(Hubs, IconsByTabId) {
  TestHost h({kPoker.path, kTournament.path});
  EXPECT_EQ(h(kPoker.icon, {0}), Value("common_icon_lobby_wu"));
  EXPECT_EQ(h(kPoker.icon, {2}), Value("common_icon_lobby_wu"));
  EXPECT_EQ(h(kPoker.icon, {4}), Value("common_icon_lobby_bisai"));
  EXPECT_EQ(h(kTournament.icon, {4}), Value("common_icon_lobby_poker"));
  EXPECT_EQ(h(kTournament.icon, {1}), Value("common_icon_lobby_poker"));
  EXPECT_EQ(h(kTournament.icon, {2}), Value("common_icon_lobby_domino"));
  for (const Hub* hub : {&kPoker, &kTournament}) {
    // An unknown id and a missing one both answer nil, so there is no fallback icon.
    EXPECT_TRUE(h(hub->icon, {5}).is_nil());
    EXPECT_TRUE(h(hub->icon, {}).is_nil());
  }
}

TEST(Hubs, OnlyTheTournamentHubPublishesItsTabConstants) {
  // This host loads the poker hub alone; with the tournament module beside it the constant would
  // exist and the check would mean nothing.
  TestHost poker({kPoker.path});
  EXPECT_TRUE(poker.host.lookup("E_MENU_SNG").is_nil());

  TestHost h({kPoker.path, kTournament.path});
  const std::pair<const char*, std::int64_t> constants[] = {{"E_MENU_TEXAS_MTT", 0},
                                                            {"E_MENU_TEXAS_MTT_INVITE", 1},
                                                            {"E_MENU_DOMINO_MTT", 2},
                                                            {"E_MENU_DOMINO_MTT_SCORE", 3},
                                                            {"E_MENU_SNG", 4}};
  for (auto [name, id] : constants) EXPECT_EQ(h.host.lookup(name), Value(id)) << name;
  // Each hub answers in its own ids: the sit-and-go tab is first on both.
  EXPECT_EQ(h(kTournament.menu, {0}), h.host.lookup("E_MENU_SNG"));
  EXPECT_EQ(h(kPoker.menu, {0}), Value(0));
}

TEST(Hubs, ReleaseNamesAndObjects) {
  TestHost h({kPoker.path, kTournament.path});
  EXPECT_TRUE(h.has_op("TexasAllMain_Unload"));
  // The release is published in lower case, unlike the hub's other names, so it cannot be built
  // from the prefix.
  EXPECT_TRUE(h.has_op("tournamentmain_Unload"));
  EXPECT_FALSE(h.has_op("TournamentMain_Unload"));
  EXPECT_EQ(h.object_call("TexasAllMain", "GetOpenSelext", {100000}), Value(1));
  EXPECT_EQ(h.object_call("TournamentMain", "GetOpenSelect", {100000}), Value(2));
  EXPECT_TRUE(h.host.object("TournamentMain")->get("Unload").is_op());

  EXPECT_TRUE(h.host.release(kPoker.path));
  EXPECT_TRUE(h.host.release(kTournament.path));
  for (const Hub* hub : {&kPoker, &kTournament}) {
    EXPECT_TRUE(h(hub->menu, {0}).is_nil());
    EXPECT_TRUE(h(hub->menu, {"Count"}).is_nil());
    EXPECT_TRUE(h(hub->icon, {0}).is_nil());
  }
  // The constants outlive the release, although the menu and icon answers are gone.
  EXPECT_EQ(h.host.lookup("E_MENU_SNG"), Value(4));
}

// Each module object holds its entry points under their short names, and its
// Unload is the module's release, whatever name that is published under.
TEST(Hubs, ModuleObjectsHoldTheEntryPointsUnderTheirShortNames) {
  // An empty release means that the module record names none.
  struct Case {
    const char *path, *object, *prefix, *release;
  };
  const Case cases[] = {
      {"ini/texasallmain", "TexasAllMain", "TexasAllMain_", "TexasAllMain_Unload"},
      {"ini/tournamentmain", "TournamentMain", "TournamentMain_", "tournamentmain_Unload"},
      {"ini/mttcfg", "MttCfg", "MttCfg_", "mtt_Inload"},
      {"ini/mttdomino", "MttDomino", "MttDomino_", "MttDomino_Unload"},
      {"ini/sng", "sng", "sng_", "sng_Unload"},
      {"ini/jvbaopen", "JvBaoPen", "JvBaoPen_", "JvBaoPen_Unload"},
      {"ini/kittybank", "KittyBank", "KittyBank_", ""},
  };
  for (const Case& c : cases) {
    TestHost h({c.path});
    const std::string prefix = c.prefix;
    const ModuleRecord* rec = h.host.module(c.path);
    TablePtr object = h.host.object(c.object);
    // This must be an ASSERT, because the lines below dereference both pointers.
    ASSERT_TRUE(rec && object) << c.path;
    EXPECT_EQ(rec->release, c.release);
    for (const auto& [key, op] : object->entries()) {
      std::string name = prefix + std::string(key.text().value_or("?"));
      // The release may be published under a name unlike the prefix. For ini/mttcfg the entry
      // "Unload" would give MttCfg_Unload, but the name to look up is mtt_Inload.
      if (key == Value("Unload")) name = c.release;
      EXPECT_TRUE(op.is_op()) << name;
      EXPECT_EQ(op, h.host.lookup(name)) << name;
    }
    for (std::string_view name : rec->names) {
      // Only prefixed names have a short form to cut out. This loop goes from published names to
      // the object, the one above from the object to published names, so an entry missing on
      // either side fails.
      if (!name.starts_with(prefix)) continue;
      EXPECT_EQ(object->get(name.substr(prefix.size())), h.host.lookup(name)) << name;
    }
  }
}

}  // namespace
}  // namespace hall::test
