#include <map>
#include <set>

#include "ini/server_key_common.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

using server_key::Set;

constexpr std::string_view kSets[] = {"ini/server_key_ar", "ini/server_key_en", "ini/server_key_id",
                                      "ini/server_key_ta", "ini/server_key_tur"};

const server_key::SetData& data_of(std::string_view path) {
  if (path == "ini/server_key_ar") return server_key::arabic();
  if (path == "ini/server_key_id") return server_key::indonesian();
  if (path == "ini/server_key_ta") return server_key::tagalog();
  if (path == "ini/server_key_tur") return server_key::turkish();
  return server_key::english();
}

struct KeyCase {
  Value key;
  std::int64_t kind;
  Value text;       // nil: the key itself comes back
  Value item_type;
};

TEST(ServerKey, GettersOverKeysOfEveryForm) {
  const KeyCase cases[] = {
      {"STR_NPC_ID_6297", 1, "GameManager", 0},
      {"STR_MAP_ID_1001", 1, "", 0},  // a row with the empty text
      {"STR_ITEM_TYPE_3009001", 1, "BrightStarStone", "3009001"},
      {"STR_ITEM_TYPE_3004223", 1, {}, "3004223"},  // no row
      {"STR_ITEM_TYPE_", 1, {}, ""},
      {"xSTR_NPC_ID_6297", 1, {}, 0},  // a prefix after other characters
      {"xSTR_ITEM_TYPE_3009001", 1, {}, "_3009001"},  // the first 14 bytes are cut
      {"STR_ITEM_TYPEDESC_3009001", 1, {}, 0},
      {"str_npc_id_6297", 0, {}, 0},  // case counts
      {"", 0, "", 0},
      {"hello %s%n \"\\\n", 0, {}, 0},
      {"STR_INSTANCE_ID_1", 1, {}, 0},  // an empty table
      {"STR_HAIRFACE_TYPE_2_0", 1, "CrimsonWave", 0},
      {"STR_HAIRFACE_TYPE_46_0", 1, {}, 0},  // beyond the set's hairstyles
      {"STR_TITLE_TYPE_2046_2046", 1, "PokerKing", 0},
      {"TEXAS_MATCH_ID_1001", 1, "No Limit 10M (Min)", 0},
      {"STR_ID_tTreasureArea[Msg][BossShow]", 1, "%s%s%s", 0},
      {"STR_ID_tRewardTemplate[Number]", 1, "*", 0},
      // Keys that are not text: kind 0, item type 0, the key unchanged.
      {{}, 0, {}, 0},
      {6297, 0, {}, 0},
      {true, 0, {}, 0},
      {Table{{"STR_NPC_ID_", 1}}, 0, {}, 0},
  };
  TestHost h({"ini/server_key_en"});
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(json(c.key));
    EXPECT_EQ(h("ServerKey_GetKeyType", {c.key}), Value(c.kind));
    EXPECT_EQ(h("ServerKey_GetStrValue", {c.key}), c.text.is_nil() ? c.key : c.text);
    EXPECT_EQ(h("ServerKey_GetItemTypeValue", {c.key}), c.item_type);
    EXPECT_EQ(h.object_call("ServerKey", "GetStrValue", {c.key}), c.text.is_nil() ? c.key : c.text);
  }
}

struct TextCase {
  std::string_view set;  // "" for every set
  const char* key;
  const char* text;      // null: the key itself
};

TEST(ServerKey, TextsOfEachSet) {
  const TextCase cases[] = {
      {"", "STR_MAP_ID_10348", ""},
      {"", "STR_ID_tTreasureArea[Msg][BossShow]", "%s%s%s"},
      {"", "STR_ID_tRewardTemplate[Number]", "*"},
      {"", "STR_ID_tTreasureArea[3307087][BroadCast][3001044]", "%s"},
      {"", "STR_ITEM_TYPEDESC_3009001", nullptr},
      {"ini/server_key_id", "STR_NPC_ID_6297", "GameManajer"},
      {"ini/server_key_ta", "STR_NPC_ID_6297", "GameManager"},
      {"ini/server_key_tur", "STR_NPC_ID_6297", "OyunY\xc3\xb6neticisi"},
      {"ini/server_key_ar", "STR_NPC_ID_6297", "\xd9\x85\xd8\xaf\xd9\x8a\xd8\xb1~\xd8\xa7\xd9\x84\xd9\x84\xd8\xb9\xd8\xa8\xd9\x87"},
      {"ini/server_key_id", "TEXAS_MATCH_ID_1001", "Tanpa Batas 10KK(Min)"},
      {"ini/server_key_id", "TEXAS_MATCH_ID_1008", "Tanpa Batas 1M(Min)"},
      {"ini/server_key_ta", "TEXAS_MATCH_ID_1049", "No Limit 5M(Min)"},
      {"ini/server_key_tur", "TEXAS_MATCH_ID_1036", "S\xc4\xb1n\xc4\xb1rs\xc4\xb1z 1M(Min)"},
      {"ini/server_key_en", "TEXAS_MATCH_ID_1022", nullptr},  // between the runs
      {"ini/server_key_ar", "TEXAS_MATCH_ID_1001", nullptr},
      {"ini/server_key_ar", "TEXAS_MATCH_ID_1008", nullptr},
      {"ini/server_key_en", "STR_ITEM_TYPE_3307811", "ValuableTreasureBag"},
      {"ini/server_key_ar", "STR_ITEM_TYPE_3307811", nullptr},
      {"ini/server_key_en", "STR_ITEM_TYPE_3390080", "PokerCard10"},
      {"ini/server_key_id", "STR_ITEM_TYPE_3390084", "PokerCardA"},
      {"ini/server_key_ta", "STR_ITEM_TYPE_4200018", "P18Anima"},
      {"ini/server_key_en", "STR_ITEM_TYPE_4200001", "P1Anima"},
      {"ini/server_key_tur", "STR_ITEM_TYPE_4200001", "P1Anima"},
      {"ini/server_key_tur", "STR_ITEM_TYPE_3390072", "PokerKart\xc4\xb1" "2"},
      {"ini/server_key_tur", "STR_ITEM_TYPE_3009001", "ParlakY\xc4\xb1ld\xc4\xb1zTa\xc5\x9f\xc4\xb1"},
      {"ini/server_key_tur", "STR_ITEM_TYPE_3390084", "PokerKart\xc4\xb1" "A"},
      {"ini/server_key_ta", "STR_TITLE_TYPE_2046_2046", "PokerKing"},
      {"ini/server_key_id", "STR_TITLE_TYPE_2060_2060", "Dice Champion (Tiongkok)"},
      {"ini/server_key_ta", "STR_TITLE_TYPE_2026_2026", "Halloween Title"},
      {"ini/server_key_en", "STR_TITLE_TYPE_9_1", "ChosenOne"},
      {"ini/server_key_id", "STR_TITLE_TYPE_9_1", "Chosen~One"},
      {"ini/server_key_ta", "STR_TITLE_TYPE_9_1", "Chosen~One"},
      {"ini/server_key_ar", "STR_TITLE_TYPE_9_1", "Chosen~One"},
      {"ini/server_key_tur", "STR_TITLE_TYPE_9_1", "Se\xc3\xa7ilmi\xc5\x9f~Ki\xc5\x9fi"},
      {"ini/server_key_en", "STR_TITLE_TYPE_2049_2049", "PokerStar"},
      {"ini/server_key_en", "STR_HAIRFACE_TYPE_1_0", "YouthSpark"},
      {"ini/server_key_ta", "STR_HAIRFACE_TYPE_44_1", "Universal(Male)"},
      {"ini/server_key_id", "STR_HAIRFACE_TYPE_42_1", "Universal(Pria)"},
      {"ini/server_key_id", "STR_HAIRFACE_TYPE_1_0", "YouthSpark"},
      {"ini/server_key_id", "STR_HAIRFACE_TYPE_44_1", "Universal(Pria)"},
      {"ini/server_key_ta", "STR_HAIRFACE_TYPE_1_0", "YouthSpark"},
      {"ini/server_key_ta", "STR_HAIRFACE_TYPE_42_1", "Universal(Male)"},
      {"ini/server_key_tur", "STR_HAIRFACE_TYPE_42_1", "Evrensel(Erkek)"},
      {"ini/server_key_tur", "STR_HAIRFACE_TYPE_1_0", "Gen\xc3\xa7likAte\xc5\x9fi"},
      {"ini/server_key_ar", "STR_HAIRFACE_TYPE_1_0", "\xd8\xa8\xd8\xb1\xd9\x8a\xd9\x82~\xd8\xa7\xd9\x84\xd8\xb4\xd8\xa8\xd8\xa7\xd8\xa8"},
      {"ini/server_key_en", "STR_HAIRFACE_TYPE_42_0", nullptr},  // the key ends in _1
  };
  for (std::string_view set : kSets) {
    TestHost h({set});
    for (const TextCase& c : cases) {
      if (!c.set.empty() && c.set != set) continue;
      SCOPED_TRACE(std::string(set) + " " + c.key);
      EXPECT_EQ(h("ServerKey_GetStrValue", {c.key}), Value(c.text ? c.text : c.key));
    }
  }
}

TEST(ServerKey, ArabicSetHasNoItemDescriptions) {
  for (std::string_view set : kSets) {
    SCOPED_TRACE(set);
    const bool arabic = set == "ini/server_key_ar";
    TestHost h({set});
    EXPECT_EQ(h("ServerKey_GetKeyType", {"STR_ITEM_TYPEDESC_3009001"}), Value(arabic ? 0 : 1));
    EXPECT_EQ(h("ServerKey_GetKeyType", {"TEXAS_MATCH_ID_1001"}), Value(1));
    const Set s = server_key::build(data_of(set));
    EXPECT_EQ(s.str_key.size(), arabic ? 14u : 15u);
    EXPECT_EQ(s.tables.size(), arabic ? 14u : 15u);
    EXPECT_EQ(s.table("ItemTypeDescKeyValue") == nullptr, arabic);
  }
}

TEST(ServerKey, HostConstantsAreReadAtCallTime) {
  TestHost h({"ini/server_key_en"});
  EXPECT_EQ(h("ServerKey_GetTypeStr"), h.host.lookup("KEY_TYPE_STR"));
  EXPECT_EQ(h("ServerKey_GetTypeItem"), h.host.lookup("KEY_TYPE_ITEM"));
  EXPECT_FALSE(h("ServerKey_GetTypeStr").is_nil());
  h.host.registry().publish("KEY_TYPE_STR", "str");
  h.host.registry().withdraw("KEY_TYPE_ITEM");
  EXPECT_EQ(h("ServerKey_GetTypeStr"), Value("str"));
  EXPECT_TRUE(h("ServerKey_GetTypeItem").is_nil());
  EXPECT_EQ(h.object_call("ServerKey", "GetTypeStr"), Value("str"));

  TestHost bare({"ini/server_key_ar"}, Host::Options{.publish_host_side = false});
  EXPECT_TRUE(bare("ServerKey_GetTypeStr").is_nil());
  EXPECT_TRUE(bare("ServerKey_GetTypeItem").is_nil());
}

TEST(ServerKey, LastLoadedSetAnswersAndNoReleaseIsBound) {
  TestHost h({"ini/server_key_en", "ini/server_key_id"});
  EXPECT_EQ(h("ServerKey_GetStrValue", {"STR_NPC_ID_6297"}), Value("GameManajer"));
  EXPECT_TRUE(h.host.load("ini/server_key_ar"));
  EXPECT_EQ(h("ServerKey_GetStrValue", {"TEXAS_MATCH_ID_1001"}), Value("TEXAS_MATCH_ID_1001"));
  EXPECT_EQ(h("ServerKey_GetKeyType", {"STR_ITEM_TYPEDESC_1"}), Value(0));
  EXPECT_TRUE(h.host.load("ini/server_key_en"));
  EXPECT_EQ(h("ServerKey_GetStrValue", {"STR_NPC_ID_6297"}), Value("GameManager"));

  EXPECT_FALSE(h.has_op("ServerKey_Unload"));
  EXPECT_FALSE(h.host.release("ini/server_key_en"));
  EXPECT_EQ(h("ServerKey_GetStrValue", {"STR_NPC_ID_6297"}), Value("GameManager"));
  TablePtr object = h.host.object("ServerKey");
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->get("Unload").is_nil());
  for (const char* op : {"GetKeyType", "GetStrValue", "GetItemTypeValue", "GetTypeStr", "GetTypeItem"})
    EXPECT_TRUE(object->get(op).is_op()) << op;
}

TEST(ServerKey, LanguageRowsNameTheSets) {
  TestHost h({"ini/language"});
  std::set<std::string> named;
  for (std::int64_t id : {1, 2, 7, 9, 10}) {
    const Value path = h("LanguageCfg_GetLanguageInfoByID", {id, "ServerKeyRes", ""});
    ASSERT_TRUE(path.text()) << id;
    EXPECT_TRUE(h.host.load(*path.text())) << *path.text();
    EXPECT_TRUE(h.has_op("ServerKey_GetStrValue")) << *path.text();
    named.emplace(*path.text());
  }
  EXPECT_EQ(named, std::set<std::string>(std::begin(kSets), std::end(kSets)));
}

// Rows per set: {NPC, maps, hairstyles, titles, items, event lines} as
// given, and the least number of Texas match rows given.
struct Counts {
  std::string_view set;
  std::size_t npc, maps, hairstyles, titles, items, lines, matches_at_least;
};

std::size_t rows(const Set& s, std::string_view table) {
  const auto* t = s.table(table);
  return t ? t->rows.size() : 0;
}

TEST(ServerKey, RowsPerSet) {
  const Counts counts[] = {
      {"ini/server_key_ar", 1, 11, 35, 40, 33, 37, 0},
      {"ini/server_key_en", 1, 11, 45, 164, 34, 37, 41},
      {"ini/server_key_id", 1, 11, 45, 164, 34, 37, 40},
      {"ini/server_key_ta", 1, 11, 45, 164, 34, 37, 42},
      {"ini/server_key_tur", 1, 11, 43, 44, 34, 37, 40},
  };
  for (const Counts& c : counts) {
    SCOPED_TRACE(c.set);
    const Set s = server_key::build(data_of(c.set));
    EXPECT_EQ(rows(s, "NPCKeyValue"), c.npc);
    EXPECT_EQ(rows(s, "MapKeyValue"), c.maps);
    EXPECT_EQ(rows(s, "HairfaceTypeKeyValue"), c.hairstyles);
    EXPECT_EQ(rows(s, "TitleTypeKeyValue"), c.titles);
    EXPECT_EQ(rows(s, "ItemTypeKeyValue"), c.items);
    EXPECT_EQ(rows(s, "NPCDialogKeyValue"), c.lines);
    EXPECT_GE(rows(s, "TexasMatchKeyValue"), c.matches_at_least);
    if (c.matches_at_least == 0) {
      EXPECT_EQ(rows(s, "TexasMatchKeyValue"), 0u);
    }
    for (const char* empty : {"InstanceKeyValue", "MonsterKeyValue", "MagicTypeKeyValue", "TrapKeyValue",
                              "OfficialKeyValue", "InnerStrengthTypeKeyValue", "ShootgameKeyValue",
                              "ItemTypeDescKeyValue"})
      EXPECT_EQ(rows(s, empty), 0u) << empty;
  }
}

// The text of every row of a table, by key; a row left open has none.
std::map<std::string, std::optional<std::string>> texts_of(std::string_view set, std::string_view table) {
  std::map<std::string, std::optional<std::string>> texts;
  const Set s = server_key::build(data_of(set));
  for (const auto& r : s.table(table)->rows) texts[r.key] = r.text;
  return texts;
}

// How many rows of a table the set gives another text than the English set.
int differing(std::string_view set, std::string_view table) {
  const auto en = texts_of("ini/server_key_en", table);
  int n = 0;
  for (const auto& [key, text] : texts_of(set, table)) {
    auto it = en.find(key);
    n += it == en.end() || it->second != text;
  }
  return n;
}

// Every hairstyle, title and item row of every set has its text. The
// Tagalog set differs from the English one in six titles, the Indonesian in
// nine and in the two "Universal" hairstyles; the Turkish and Arabic sets
// translate every hairstyle and title, the Turkish keeps the anima names.
TEST(ServerKey, EveryNameRowHasItsTextAndTheSetsDifferAsStated) {
  for (std::string_view set : kSets) {
    for (std::string_view table : {"HairfaceTypeKeyValue", "TitleTypeKeyValue", "ItemTypeKeyValue"}) {
      for (const auto& [key, text] : texts_of(set, table)) {
        ASSERT_TRUE(text.has_value()) << set << " " << key;
        EXPECT_FALSE(text->empty()) << set << " " << key;
        // Arabic texts join their words with "~".
        if (set == "ini/server_key_ar") {
          EXPECT_EQ(text->find(' '), std::string::npos) << key;
        }
      }
    }
  }
  EXPECT_EQ(differing("ini/server_key_ta", "HairfaceTypeKeyValue"), 0);
  EXPECT_EQ(differing("ini/server_key_ta", "TitleTypeKeyValue"), 6);
  EXPECT_EQ(differing("ini/server_key_ta", "ItemTypeKeyValue"), 0);
  EXPECT_EQ(differing("ini/server_key_id", "HairfaceTypeKeyValue"), 2);
  EXPECT_EQ(differing("ini/server_key_id", "TitleTypeKeyValue"), 9);
  EXPECT_EQ(differing("ini/server_key_id", "ItemTypeKeyValue"), 0);
  for (std::string_view set : {"ini/server_key_tur", "ini/server_key_ar"}) {
    SCOPED_TRACE(set);
    EXPECT_EQ(differing(set, "HairfaceTypeKeyValue"), static_cast<int>(texts_of(set, "HairfaceTypeKeyValue").size()));
    EXPECT_EQ(differing(set, "TitleTypeKeyValue"), static_cast<int>(texts_of(set, "TitleTypeKeyValue").size()));
  }
  EXPECT_EQ(differing("ini/server_key_tur", "ItemTypeKeyValue"), 16);  // all but the 18 anima gems
  EXPECT_EQ(differing("ini/server_key_ar", "ItemTypeKeyValue"), 33);
  // The English poker titles, and the wings from 6000 up.
  const auto en = texts_of("ini/server_key_en", "TitleTypeKeyValue");
  EXPECT_EQ(en.at("STR_TITLE_TYPE_2047_2047"), "PokerLord");
  EXPECT_EQ(en.at("STR_TITLE_TYPE_2048_2048"), "PokerMaster");
  for (const auto& [key, text] : en)
    if (key.starts_with("STR_TITLE_TYPE_6") || key == "STR_TITLE_TYPE_4001_1000") {
      EXPECT_TRUE(text->ends_with("Wings")) << key;
    }
}

TEST(ServerKey, TablesKeepTheirPrefixesAndUniqueKeys) {
  for (std::string_view set : kSets) {
    SCOPED_TRACE(set);
    const Set s = server_key::build(data_of(set));
    std::set<std::string_view> prefixes(s.str_key.begin(), s.str_key.end());
    EXPECT_EQ(prefixes.size(), s.str_key.size());
    for (const auto& t : s.tables) {
      EXPECT_TRUE(prefixes.count(t.prefix)) << t.name;
      std::set<std::string> keys;
      for (const auto& r : t.rows) {
        EXPECT_TRUE(r.key.starts_with(t.prefix)) << r.key;
        EXPECT_TRUE(keys.insert(r.key).second) << "repeated " << r.key;
        for (unsigned char ch : r.key) EXPECT_LT(ch, 0x80) << r.key;
      }
    }
  }
}

std::vector<std::string> title_keys(std::string_view set) {
  const Set s = server_key::build(data_of(set));
  std::vector<std::string> keys;
  for (const auto& r : s.table("TitleTypeKeyValue")->rows) keys.push_back(r.key);
  return keys;
}

TEST(ServerKey, TitleKeysOfEachSet) {
  const auto en = title_keys("ini/server_key_en");
  EXPECT_EQ(title_keys("ini/server_key_id"), en);
  EXPECT_EQ(title_keys("ini/server_key_ta"), en);
  EXPECT_EQ(en.front(), "STR_TITLE_TYPE_1_1000");
  EXPECT_EQ(en.back(), "STR_TITLE_TYPE_2220_2220");

  const auto tur = title_keys("ini/server_key_tur");
  EXPECT_EQ(tur, std::vector<std::string>(en.begin(), en.begin() + 44));
  EXPECT_EQ(tur.back(), "STR_TITLE_TYPE_2052_2052");

  const auto ar = title_keys("ini/server_key_ar");
  auto at = [&](std::string_view key) { return std::find(ar.begin(), ar.end(), key) - ar.begin(); };
  EXPECT_EQ(ar.back(), "STR_TITLE_TYPE_2059_2059");
  EXPECT_EQ(at("STR_TITLE_TYPE_2042_2042"), at("STR_TITLE_TYPE_2041_2041") + 1);
  EXPECT_EQ(at("STR_TITLE_TYPE_2043_2043"), at("STR_TITLE_TYPE_2041_2041") + 2);
  EXPECT_EQ(at("STR_TITLE_TYPE_2058_2058"), at("STR_TITLE_TYPE_2051_2051") + 1);
  for (const char* gone : {"STR_TITLE_TYPE_2032_2032", "STR_TITLE_TYPE_2040_2040", "STR_TITLE_TYPE_2046_2046",
                           "STR_TITLE_TYPE_2049_2049", "STR_TITLE_TYPE_2054_2054", "STR_TITLE_TYPE_2057_2057"})
    EXPECT_EQ(at(gone), static_cast<std::ptrdiff_t>(ar.size())) << gone;
  // The keys it shares with the list keep the list's order.
  std::vector<std::string> shared;
  for (const auto& k : ar)
    if (std::find(en.begin(), en.end(), k) != en.end()) shared.push_back(k);
  EXPECT_EQ(shared.size(), 37u);
  EXPECT_TRUE(std::is_sorted(shared.begin(), shared.end(), [&](const std::string& x, const std::string& y) {
    return std::find(en.begin(), en.end(), x) < std::find(en.begin(), en.end(), y);
  }));
}

TEST(ServerKey, TexasMatchRunsShareTheirClassText) {
  struct Run {
    std::int64_t first, last;
  };
  const Run classes[3][2] = {{{1001, 1007}, {1029, 1035}}, {{1008, 1014}, {1036, 1042}}, {{1015, 1021}, {1043, 1049}}};
  for (std::string_view set : kSets) {
    if (set == "ini/server_key_ar") continue;
    SCOPED_TRACE(set);
    TestHost h({set});
    std::set<std::string> texts;
    for (const auto& runs : classes) {
      const Value first = h("ServerKey_GetStrValue", {"TEXAS_MATCH_ID_" + std::to_string(runs[0].first)});
      ASSERT_TRUE(first.text());
      texts.emplace(*first.text());
      for (const Run& r : runs)
        for (std::int64_t id = r.first; id <= r.last; ++id)
          EXPECT_EQ(h("ServerKey_GetStrValue", {"TEXAS_MATCH_ID_" + std::to_string(id)}), first) << id;
    }
    EXPECT_EQ(texts.size(), 3u);
  }
}

}  // namespace
}  // namespace hall::test
