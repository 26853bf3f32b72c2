// The server message key engine shared by the five language sets
// (ini/server_key_ar, _en, _id, _ta, _tur).
//
// A set turns a key from a server message (an NPC, a map, a title, an item,
// a line of a server-side event) into the text of its language and tells
// the host what kind of key it holds. Every set publishes the same names
// under "ServerKey_" and the object "ServerKey"; loading a second set
// replaces the first's names. The sets differ only in the SetData below.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/module.hpp"

namespace hall::server_key {

// The item prefix; GetItemTypeValue cuts this many bytes off the key.
inline constexpr std::string_view kItemTypeKey = "STR_ITEM_TYPE_";

// A text given for one hairstyle number or item type.
struct IdText {
  std::int64_t id;
  std::string_view text;
};

// A title key "STR_TITLE_TYPE_<a>_<b>".
struct TitleKey {
  std::int64_t a, b;
};
struct TitleText {
  TitleKey key;
  std::string_view text;
};
// A title key a set holds that the shared list does not, placed after one
// that it does.
struct TitleInsert {
  TitleKey after, key;
};

// Which of the shared title list a set holds: the list up to and including
// `through` (the whole list when absent), less the titles numbered in
// `without`, plus `inserts`.
struct TitleKeys {
  std::optional<TitleKey> through;
  std::span<const std::int64_t> without;
  std::span<const TitleInsert> inserts;
};

// Groups of the shared item list whose names a set keeps in English.
enum ItemGroup : unsigned { kStones = 1, kBag = 2, kCards = 4, kAnima = 8, kAllItems = 15 };

// Everything in which one language set differs from another. Texts are
// UTF-8, handed back byte for byte.
struct SetData {
  std::string_view npc_6297;                 // the game manager
  std::int64_t hairstyles;                   // rows 1 to this number
  std::span<const IdText> hairstyle_texts;   // by hairstyle number
  TitleKeys titles;
  std::span<const TitleText> title_texts;
  // The Texas match text of each stake class (10M, 1M, 5M); no match rows
  // when absent.
  std::optional<std::array<std::string_view, 3>> match_texts;
  bool has_treasure_bag;                     // item 3307811
  unsigned english_items;                    // ItemGroup bits
  std::span<const IdText> item_texts;        // by item type, beside the English groups
  bool has_item_desc;                        // the item description table
  // Hairstyles and titles without a text of their own carry the English set's.
  bool english_names;
};

// One row of a keyed table. A row whose text is left open (nullopt) keeps
// its key in the table but answers as if it had no row: the key itself.
struct Row {
  std::string key;
  std::optional<std::string> text;
};

struct KeyTable {
  std::string_view name;    // "NPCKeyValue"
  std::string_view prefix;  // "STR_NPC_ID_": every key of the table begins with it
  std::vector<Row> rows;    // in the order given
};

// A built set: its tables in lookup order, the prefix list StrKey in its own
// order, and the index the text lookup reads (first table wins).
struct Set {
  std::vector<KeyTable> tables;
  std::vector<std::string_view> str_key;

  // The table of that name, or null when the set has none.
  const KeyTable* table(std::string_view name) const;
  // 1 when any prefix of StrKey occurs anywhere in key, else 0.
  std::int64_t key_type(std::string_view key) const;
  // The key's text, or nothing when no table gives one.
  std::optional<std::string_view> text(std::string_view key) const;

  // Key -> text, each text owned by the index; built once, never changed.
  Table index;
};

// Builds a set's tables from its data (the rows all sets share included).
Set build(const SetData& data);

// Builds the set and publishes the ServerKey_ entry points and object.
void load(ModuleBuilder& m, const SetData& data);

// The five sets' data (defined in the module files).
const SetData& arabic();
const SetData& english();
const SetData& indonesian();
const SetData& tagalog();
const SetData& turkish();

}  // namespace hall::server_key
