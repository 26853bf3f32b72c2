// Server message keys, Indonesian set: English names for hairstyles, titles
// and items with a few changes; the NPC and the Texas matches in Indonesian.
#include "ini/server_key_common.hpp"

namespace hall {

namespace {

using namespace server_key;

// The hairstyles and titles whose text differs from the English one; every
// other one carries its English name.
constexpr IdText kHairstyles[] = {
    {42, "Universal(Pria)"},
    {44, "Universal(Pria)"},
};

constexpr TitleText kTitleTexts[] = {
    {{9, 1}, "Chosen~One"},
    {{2020, 2020}, "Valentine Lover"},
    {{2026, 2026}, "Halloween Title"},
    {{2060, 2060}, "Dice Champion (Tiongkok)"},
    {{2061, 2061}, "Dice Champion (India)"},
    {{2062, 2062}, "Dice Champion (Turki)"},
    {{2064, 2064}, "Lucky Star"},
    {{2083, 2083}, "High Roller"},
    {{2087, 2087}, "Card Shark"},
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
    .english_names = true,
};

}  // namespace

const SetData& server_key::indonesian() { return kIndonesian; }

void load_server_key_id(ModuleBuilder& m) { server_key::load(m, kIndonesian); }

}  // namespace hall
