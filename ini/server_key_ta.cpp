// Server message keys, Tagalog set: the English names but for a few titles,
// and the Tagalog Texas match texts.
#include "ini/server_key_common.hpp"

namespace hall {

namespace {

using namespace server_key;

// The titles whose text differs from the English one (blanks added and the
// like); every other hairstyle and title carries its English name.
constexpr TitleText kTitleTexts[] = {
    {{9, 1}, "Chosen~One"},
    {{2020, 2020}, "Valentine Lover"},
    {{2026, 2026}, "Halloween Title"},
    {{2064, 2064}, "Lucky Star"},
    {{2083, 2083}, "High Roller"},
    {{2087, 2087}, "Card Shark"},
};

constexpr SetData kTagalog = {
    .npc_6297 = "GameManager",
    .hairstyles = 45,
    .hairstyle_texts = {},
    .titles = {},
    .title_texts = kTitleTexts,
    .match_texts = std::array<std::string_view, 3>{"No Limit 10KK(Min)", "No Limit 1M(Min)", "No Limit 5M(Min)"},
    .has_treasure_bag = true,
    .english_items = kAllItems,
    .item_texts = {},
    .has_item_desc = true,
    .english_names = true,
};

}  // namespace

const SetData& server_key::tagalog() { return kTagalog; }

void load_server_key_ta(ModuleBuilder& m) { server_key::load(m, kTagalog); }

}  // namespace hall
