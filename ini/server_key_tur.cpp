// Server message keys, Turkish set: the NPC, hairstyles, titles, stones, bag
// and cards in Turkish; the anima gems keep their English names.
#include "ini/server_key_common.hpp"

namespace hall {

namespace {

using namespace server_key;

// Texts not given here are left open (the key answers itself).
constexpr IdText kHairstyles[] = {
    {1, "GençlikAteşi"},
    {42, "Evrensel(Erkek)"},
};

// The first 44 titles of the shared list; further titles are left out.
constexpr TitleKey kLastTitle = {2052, 2052};

constexpr TitleText kTitleTexts[] = {
    {{9, 1}, "Seçilmiş~Kişi"},
};

// Stones, bag and the other cards are translated; their texts are left open.
constexpr IdText kItemTexts[] = {
    {3390072, "PokerKartı2"},
};

constexpr SetData kTurkish = {
    .npc_6297 = "OyunYöneticisi",
    .hairstyles = 43,
    .hairstyle_texts = kHairstyles,
    .titles = {.through = kLastTitle, .without = {}, .inserts = {}},
    .title_texts = kTitleTexts,
    .match_texts = std::array<std::string_view, 3>{"Sınırsız 10KK(Min)", "Sınırsız 1M(Min)", "Sınırsız 5M(Min)"},
    .has_treasure_bag = true,
    .english_items = kAnima,
    .item_texts = kItemTexts,
    .has_item_desc = true,
};

}  // namespace

const SetData& server_key::turkish() { return kTurkish; }

void load_server_key_tur(ModuleBuilder& m) { server_key::load(m, kTurkish); }

}  // namespace hall
