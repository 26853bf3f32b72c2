// The server message key engine and the rows every language set shares.
#include "ini/server_key_common.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "frame/host.hpp"

namespace hall::server_key {

namespace {

// StrKey, the prefixes GetKeyType tests, in list order. The Arabic set has
// no item description table and stops before its prefix.
constexpr std::string_view kStrKey[] = {
    "STR_NPC_ID_",        "STR_MAP_ID_",     "STR_MONSTER_ID_",  "STR_HAIRFACE_TYPE_", "STR_TITLE_TYPE_",
    "STR_MAGIC_TYPE_",    "TEXAS_MATCH_ID_", "STR_ITEM_TYPE_",   "INNER_STRENGTHKEY_", "STR_ID_",
    "STR_INSTANCE_ID_",   "STR_TRAP_ID_",    "STR_OFFICIAL_TYPE_", "STR_SHOOT_",       "STR_ITEM_TYPEDESC_",
};

// Maps whose names translate to the empty text, the same in every set.
constexpr std::int64_t kEmptyMaps[] = {1001, 1020, 10137, 10209, 10210, 10211, 10212, 10213, 10214, 10250, 10348};

// Hairstyles whose key ends in "_1"; every other one ends in "_0". Each set
// holds hairstyles 1 to SetData::hairstyles; the rows beyond are left out.
constexpr std::int64_t kHairstylesEndingInOne[] = {42, 44};

// The title keys of the English, Indonesian and Tagalog sets, in order; the
// Turkish and Arabic sets hold parts of this list (SetData::titles), and
// their further titles are left out.
constexpr TitleKey kTitles[] = {
    {1, 1000}, {9, 1}, {2000, 2000}, {2001, 2}, {2002, 3}, {2003, 4}, {2004, 5}, {2005, 6},
    {2006, 7}, {2013, 14}, {2014, 15}, {2015, 16}, {2016, 17}, {2018, 1}, {2020, 2020}, {2021, 2021},
    {2022, 2022}, {2023, 2023}, {2024, 2024}, {2025, 2025}, {2026, 2026}, {2027, 2027}, {2028, 2028}, {2029, 2029},
    {2030, 2030}, {2031, 2031}, {2032, 2032}, {2033, 2033}, {2034, 2034}, {2035, 2035}, {2036, 2036}, {2037, 2037},
    {2038, 2038}, {2040, 2040}, {2041, 2041}, {2044, 2044}, {2045, 2045}, {2046, 2046}, {2047, 2047}, {2048, 2048},
    {2049, 2049}, {2050, 2050}, {2051, 2051}, {2052, 2052}, {2053, 2053}, {2054, 2054}, {2056, 2056}, {2057, 2057},
    {2059, 2059}, {2060, 2060}, {2061, 2061}, {2062, 2062}, {2063, 2063}, {2064, 2064}, {2065, 2065}, {2077, 2077},
    {2078, 2078}, {2079, 2079}, {2080, 2080}, {2081, 2081}, {2082, 2082}, {2083, 2083}, {2084, 2084}, {2085, 2085},
    {2086, 2086}, {2087, 2087}, {2088, 2088}, {2089, 2089}, {2090, 2090}, {2091, 2091}, {2092, 2092}, {2100, 2100},
    {2101, 2101}, {2102, 2102}, {2103, 2103}, {2123, 2123}, {2124, 2124}, {2125, 2125}, {2126, 2126}, {2127, 2127},
    {2128, 2128}, {2129, 2129}, {2130, 2130}, {2131, 2131}, {2132, 2132}, {2133, 2133}, {2134, 2134}, {2135, 2135},
    {2136, 2136}, {2138, 2138}, {2139, 2139}, {2140, 2140}, {2141, 2141}, {2142, 2142}, {2143, 2143}, {2145, 2145},
    {2148, 2148}, {2149, 2149}, {2150, 2150}, {2151, 2151}, {2152, 2152}, {2162, 2162}, {2174, 2174}, {2175, 2175},
    {2216, 2216}, {4001, 1000}, {6000, 6000}, {6001, 20}, {6002, 21}, {6003, 22}, {6004, 23}, {6005, 6005},
    {6007, 6007}, {6008, 6008}, {6009, 6009}, {6011, 6011}, {6012, 6012}, {6013, 6013}, {6014, 6014}, {6015, 6015},
    {6016, 6016}, {6017, 6017}, {6018, 6018}, {6021, 6021}, {6022, 6022}, {6023, 6023}, {6024, 6024}, {6025, 6025},
    {6030, 6030}, {6031, 6031}, {6032, 6032}, {6020, 6020}, {2179, 2179}, {2180, 2180}, {2185, 2185}, {2189, 2189},
    {2190, 2190}, {2191, 2191}, {2188, 2188}, {2194, 2194}, {2195, 2195}, {2196, 2196}, {2197, 2197}, {2198, 2198},
    {2199, 2199}, {6036, 6036}, {6037, 6037}, {2203, 2203}, {2204, 2204}, {2200, 2200}, {2201, 2201}, {6038, 6038},
    {6039, 6039}, {6040, 6040}, {6041, 6041}, {2210, 2211}, {2210, 2212}, {2210, 2213}, {2210, 2214}, {2210, 2215},
    {2210, 2217}, {2210, 6043}, {2210, 6044}, {2220, 2220},
};

// Texas matches come in runs of seven ids by stake class (0: 10M, 1: 1M,
// 2: 5M); every id of a run has its class's text. Ids outside these runs
// are the server's and are left out.
struct MatchRun {
  std::int64_t first, last;
  int stake_class;
};
constexpr MatchRun kMatchRuns[] = {
    {1001, 1007, 0}, {1008, 1014, 1}, {1015, 1021, 2},
    {1029, 1035, 0}, {1036, 1042, 1}, {1043, 1049, 2},
};

// The items every set names, with their English names; the poker cards and
// anima gems follow as runs below.
struct Item {
  std::int64_t type;
  ItemGroup group;
  std::string_view english;
};
constexpr Item kItems[] = {
    {3009001, kStones, "BrightStarStone"},
    {3009002, kStones, "RadiantStarStone"},
    {3307811, kBag, "ValuableTreasureBag"},
};
constexpr std::int64_t kFirstCard = 3390072;  // "PokerCard" + rank, 2 to A
constexpr std::string_view kCardRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr std::int64_t kFirstAnima = 4200001;  // "P<n>Anima", n from 1
constexpr std::int64_t kAnimaGems = 18;
constexpr std::int64_t kTreasureBag = 3307811;

// Lines of server-side events; the rows given are the same in every set and
// hold only placeholders, an asterisk or nothing.
struct KeyText {
  std::string_view key;
  std::string_view text;
};
constexpr KeyText kEventLines[] = {
    {"STR_ID_tRewardTemplate[Number]", "*"},
    {"STR_ID_tPowerChampionships_Match[Text20054]", ""},
    {"STR_ID_tGenderTransitionService[Success][1]", "%s"},
    {"STR_ID_tGenderTransitionService[Success][2]", "%s"},
    {"STR_ID_tWeekCards[3008174][OneSuccess]", "%s"},
    {"STR_ID_tWeekCards[3008178][OneSuccess]", "%s"},
    {"STR_ID_tLooting_villages[9]", ""},
    {"STR_ID_tUndergroundPalace[Msg][BossShow][1]", ""},
    {"STR_ID_tUndergroundPalace[BossName_1][4220]", ""},
    {"STR_ID_tUndergroundPalace[BossName_1][4212]", ""},
    {"STR_ID_tUndergroundPalace[BossName_1][4171]", ""},
    {"STR_ID_tUndergroundPalace[BossName_1][4151]", ""},
    {"STR_ID_tTreasureArea[Msg][BossDie][3971]", "%s"},
    {"STR_ID_tTreasureArea[Msg][BossDie][3977]", "%s"},
    {"STR_ID_tTreasureArea[Msg][BossDie][3978]", "%s"},
    {"STR_ID_tTreasureArea[Msg][BossDie][3976]", "%s"},
    {"STR_ID_tTreasureArea[Msg][BossDie][3970]", "%s"},
    {"STR_ID_tTreasureArea[Msg][BossShow]", "%s%s%s"},
    {"STR_ID_tTreasureArea[Msg][RandomExtraDrop][3976]", ""},
    {"STR_ID_tTreasureArea[Msg][RandomExtraDrop][3977]", ""},
    {"STR_ID_tTreasureArea[Msg][RandomExtraDrop][3970]", ""},
    {"STR_ID_tTreasureArea[Msg][RandomExtraDrop][3971]", ""},
    {"STR_ID_tTreasureArea[Msg][RandomExtraDrop][3978]", "%s"},
    {"STR_ID_tTreasureArea[Msg][3978]", "%s"},
    {"STR_ID_tTreasureArea[Msg][4613]", "%s%s%s"},
    {"STR_ID_tTreasureArea[Msg][4614]", "%s%s%s"},
    {"STR_ID_tTreasureArea[Msg][4615]", "%s%s%s"},
    {"STR_ID_tTreasureArea[Msg][EmoneyItem]", "%s"},
    {"STR_ID_tTreasureArea[Msg][BroadCast]", "%s%s"},
    {"STR_ID_tTreasureArea[3307088][BroadCast]", "%s"},
    {"STR_ID_tTreasureArea[3307089][BroadCast]", "%s"},
    {"STR_ID_tTreasureArea[3307090][BroadCast]", "%s"},
    {"STR_ID_tTreasureArea[3307085][BroadCast]", "%s"},
    {"STR_ID_tTreasureArea[3307086][BroadCast]", "%s"},
    {"STR_ID_tTreasureArea[3304049][BroadCast]", "%s"},
    {"STR_ID_tTreasureArea[3307087][BroadCast][3307091]", "%s"},
    {"STR_ID_tTreasureArea[3307087][BroadCast][3001044]", "%s"},
};

std::string number_key(std::string_view prefix, std::int64_t id) { return std::string(prefix) + std::to_string(id); }

std::string title_key(TitleKey k) {
  return "STR_TITLE_TYPE_" + std::to_string(k.a) + "_" + std::to_string(k.b);
}

bool same(TitleKey x, TitleKey y) { return x.a == y.a && x.b == y.b; }

template <class T, class Match>
std::optional<std::string> text_of(std::span<const T> texts, Match match) {
  for (const T& t : texts)
    if (match(t)) return std::string(t.text);
  return std::nullopt;
}

std::optional<std::string> id_text(std::span<const IdText> texts, std::int64_t id) {
  return text_of(texts, [id](const IdText& t) { return t.id == id; });
}

std::vector<Row> hairstyle_rows(const SetData& d) {
  std::vector<Row> rows;
  for (std::int64_t n = 1; n <= d.hairstyles; ++n) {
    const bool one = std::ranges::find(kHairstylesEndingInOne, n) != std::end(kHairstylesEndingInOne);
    auto text = id_text(d.hairstyle_texts, n);
    if (!text && d.english_names) text = id_text(english().hairstyle_texts, n);
    rows.push_back({"STR_HAIRFACE_TYPE_" + std::to_string(n) + (one ? "_1" : "_0"), std::move(text)});
  }
  return rows;
}

std::vector<Row> title_rows(const SetData& d) {
  std::vector<Row> rows;
  auto add = [&](TitleKey k) {
    auto is_k = [k](const TitleText& t) { return same(t.key, k); };
    auto text = text_of(d.title_texts, is_k);
    if (!text && d.english_names) text = text_of(english().title_texts, is_k);
    rows.push_back({title_key(k), std::move(text)});
  };
  for (TitleKey k : kTitles) {
    if (std::ranges::find(d.titles.without, k.a) == d.titles.without.end()) {
      add(k);
      for (const TitleInsert& i : d.titles.inserts)
        if (same(i.after, k)) add(i.key);
    }
    if (d.titles.through && same(*d.titles.through, k)) break;
  }
  return rows;
}

std::vector<Row> match_rows(const SetData& d) {
  std::vector<Row> rows;
  if (!d.match_texts) return rows;
  for (const MatchRun& r : kMatchRuns)
    for (std::int64_t id = r.first; id <= r.last; ++id)
      rows.push_back({number_key("TEXAS_MATCH_ID_", id), std::string((*d.match_texts)[r.stake_class])});
  return rows;
}

std::vector<Row> item_rows(const SetData& d) {
  std::vector<Row> rows;
  auto add = [&](std::int64_t type, ItemGroup group, std::string english) {
    auto text = id_text(d.item_texts, type);
    if (!text && (d.english_items & group)) text = std::move(english);
    rows.push_back({number_key(kItemTypeKey, type), std::move(text)});
  };
  for (const Item& i : kItems)
    if (i.type != kTreasureBag || d.has_treasure_bag) add(i.type, i.group, std::string(i.english));
  for (std::size_t r = 0; r < std::size(kCardRanks); ++r)
    add(kFirstCard + static_cast<std::int64_t>(r), kCards, "PokerCard" + std::string(kCardRanks[r]));
  for (std::int64_t n = 1; n <= kAnimaGems; ++n)
    add(kFirstAnima + n - 1, kAnima, "P" + std::to_string(n) + "Anima");
  return rows;
}

}  // namespace

const KeyTable* Set::table(std::string_view name) const {
  for (const KeyTable& t : tables)
    if (t.name == name) return &t;
  return nullptr;
}

std::int64_t Set::key_type(std::string_view key) const {
  for (std::string_view p : str_key)
    if (key.find(p) != std::string_view::npos) return 1;
  return 0;
}

std::optional<std::string_view> Set::text(std::string_view key) const {
  return index.lookup(key).text();
}

Set build(const SetData& d) {
  Set s;
  auto& t = s.tables;
  t.push_back({"NPCKeyValue", "STR_NPC_ID_", {{"STR_NPC_ID_6297", std::string(d.npc_6297)}}});
  t.push_back({"MapKeyValue", "STR_MAP_ID_", {}});
  for (std::int64_t id : kEmptyMaps) t.back().rows.push_back({number_key("STR_MAP_ID_", id), std::string()});
  t.push_back({"InstanceKeyValue", "STR_INSTANCE_ID_", {}});
  t.push_back({"MonsterKeyValue", "STR_MONSTER_ID_", {}});
  // A hairstyle, title or item row whose text is left open keeps its key and
  // answers the key itself.
  t.push_back({"HairfaceTypeKeyValue", "STR_HAIRFACE_TYPE_", hairstyle_rows(d)});
  t.push_back({"TitleTypeKeyValue", "STR_TITLE_TYPE_", title_rows(d)});
  t.push_back({"MagicTypeKeyValue", "STR_MAGIC_TYPE_", {}});
  t.push_back({"TexasMatchKeyValue", "TEXAS_MATCH_ID_", match_rows(d)});
  t.push_back({"NPCDialogKeyValue", "STR_ID_", {}});
  // Only the event lines every set shares are given; the further rows of
  // each set are the server's and are left out.
  for (const KeyText& r : kEventLines) t.back().rows.push_back({std::string(r.key), std::string(r.text)});
  t.push_back({"TrapKeyValue", "STR_TRAP_ID_", {}});
  t.push_back({"OfficialKeyValue", "STR_OFFICIAL_TYPE_", {}});
  t.push_back({"ItemTypeKeyValue", std::string_view(kItemTypeKey), item_rows(d)});
  t.push_back({"InnerStrengthTypeKeyValue", "INNER_STRENGTHKEY_", {}});
  t.push_back({"ShootgameKeyValue", "STR_SHOOT_", {}});
  if (d.has_item_desc) t.push_back({"ItemTypeDescKeyValue", "STR_ITEM_TYPEDESC_", {}});

  s.str_key.assign(std::begin(kStrKey), std::end(kStrKey) - (d.has_item_desc ? 0 : 1));
  // The first table with the key answers: the rows go in last to first, and
  // of one key the entry given last stands.
  Table::Entries texts;
  for (auto table = s.tables.rbegin(); table != s.tables.rend(); ++table)
    for (auto r = table->rows.rbegin(); r != table->rows.rend(); ++r)
      if (r->text) texts.emplace_back(Value(r->key), Value(*r->text));
  s.index = Table::from_entries(std::move(texts));
  return s;
}

namespace {

// Each language's set, built once for the process: the sets are constant,
// so the texts they answer are handed out by reference. Never destroyed.
std::shared_ptr<const Set> shared_set(const SetData& data) {
  static std::mutex mu;
  static auto* built = new std::map<const SetData*, std::shared_ptr<const Set>>;
  std::lock_guard<std::mutex> lock(mu);
  auto& s = (*built)[&data];
  if (!s) s = std::make_shared<const Set>(build(data));
  return s;
}

}  // namespace

void load(ModuleBuilder& m, const SetData& data) {
  auto set = shared_set(data);
  HostLink host = m.host_link();
  m.prefix("ServerKey_");
  m.object("ServerKey");

  // A key that is not text holds no prefix and no translation.
  m.op("GetKeyType", [set](std::optional<std::string_view> key) -> std::int64_t {
    return key ? set->key_type(*key) : 0;
  });
  m.op("GetStrValue", [set](const Value& key) -> Value {
    auto k = key.text();
    if (!k) return key;
    if (auto text = set->text(*k)) return Value::static_text(*text);
    return key;
  });
  // The cut is always of the first 14 bytes, wherever the prefix stands.
  m.op("GetItemTypeValue", [](std::optional<std::string_view> key) -> Value {
    if (!key || key->find(kItemTypeKey) == std::string_view::npos) return 0;
    return key->substr(kItemTypeKey.size());
  });
  // The host's constants, read at call time; nil when it defines none.
  m.op("GetTypeStr", [host] { return host->lookup("KEY_TYPE_STR"); });
  m.op("GetTypeItem", [host] { return host->lookup("KEY_TYPE_ITEM"); });
  m.unbound("ServerKey_Unload");
  m.release("ServerKey_Unload");
}

}  // namespace hall::server_key
