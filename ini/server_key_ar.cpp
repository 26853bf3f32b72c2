// Server message keys, Arabic set: Arabic texts with "~" between words, no
// Texas match rows, no treasure bag and no item description table.
#include "ini/server_key_common.hpp"

namespace hall {

namespace {

using namespace server_key;

// Texts not given here are left open (the key answers itself).
constexpr IdText kHairstyles[] = {
    {1, "بريق~الشباب"},
};

// The shared title list through 2059_2059, less these titles and with three
// of its own; further titles are left out.
constexpr TitleKey kLastTitle = {2059, 2059};
constexpr std::int64_t kTitlesWithout[] = {2032, 2033, 2040, 2046, 2047, 2048, 2049, 2052, 2053, 2054, 2056, 2057};
constexpr TitleInsert kTitleInserts[] = {
    {{2041, 2041}, {2042, 2042}},
    {{2041, 2041}, {2043, 2043}},
    {{2051, 2051}, {2058, 2058}},
};

constexpr TitleText kTitleTexts[] = {
    {{9, 1}, "Chosen~One"},
};

constexpr SetData kArabic = {
    .npc_6297 = "مدير~اللعبه",
    .hairstyles = 35,
    .hairstyle_texts = kHairstyles,
    .titles = {.through = kLastTitle, .without = kTitlesWithout, .inserts = kTitleInserts},
    .title_texts = kTitleTexts,
    .match_texts = std::nullopt,
    .has_treasure_bag = false,
    .english_items = 0,  // every item is translated; the texts are left open
    .item_texts = {},
    .has_item_desc = false,
};

}  // namespace

const SetData& server_key::arabic() { return kArabic; }

void load_server_key_ar(ModuleBuilder& m) { server_key::load(m, kArabic); }

}  // namespace hall
