// Server message keys, Indonesian set: English names for hairstyles, titles
// and items with a few changes; the NPC and the Texas matches in Indonesian.
#include "ini/server_key_common.hpp"

namespace hall {

namespace {

using namespace server_key;

// Texts not given here are left open (the key answers itself).
constexpr IdText kHairstyles[] = {
    {1, "YouthSpark"},
    {42, "Universal(Pria)"},
    {44, "Universal(Pria)"},
};

// Not every title whose text differs from English is known, so the other
// titles' texts (the English poker titles included) are left open.
constexpr TitleText kTitleTexts[] = {
    {{9, 1}, "Chosen~One"},
};

constexpr SetData kIndonesian = {
    .npc_6297 = "GameManajer",
    .hairstyles = 45,
    .hairstyle_texts = kHairstyles,
    .titles = {},
    .title_texts = kTitleTexts,
    .match_texts = std::array<std::string_view, 3>{"Tanpa Batas 10KK(Min)", "Tanpa Batas 1M(Min)", "Tanpa Batas 5M(Min)"},
    .has_treasure_bag = true,
    .english_items = kAllItems,
    .item_texts = {},
    .has_item_desc = true,
};

}  // namespace

const SetData& server_key::indonesian() { return kIndonesian; }

void load_server_key_id(ModuleBuilder& m) { server_key::load(m, kIndonesian); }

}  // namespace hall
