// Server message keys, Tagalog set: the English names but for a few titles,
// and the Tagalog Texas match texts.
#include "ini/server_key_common.hpp"

namespace hall {

namespace {

using namespace server_key;

// Texts not given here are left open (the key answers itself).
constexpr IdText kHairstyles[] = {
    {1, "YouthSpark"},
    {42, "Universal(Male)"},
    {44, "Universal(Male)"},
};

// Not every title whose text differs from English is known, so the other
// titles' texts (the English poker titles included) are left open.
constexpr TitleText kTitleTexts[] = {
    {{9, 1}, "Chosen~One"},
};

constexpr SetData kTagalog = {
    .npc_6297 = "GameManager",
    .hairstyles = 45,
    .hairstyle_texts = kHairstyles,
    .titles = {},
    .title_texts = kTitleTexts,
    .match_texts = std::array<std::string_view, 3>{"No Limit 10KK(Min)", "No Limit 1M(Min)", "No Limit 5M(Min)"},
    .has_treasure_bag = true,
    .english_items = kAllItems,
    .item_texts = {},
    .has_item_desc = true,
};

}  // namespace

const SetData& server_key::tagalog() { return kTagalog; }

void load_server_key_ta(ModuleBuilder& m) { server_key::load(m, kTagalog); }

}  // namespace hall
