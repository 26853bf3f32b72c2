// Server message keys, Turkish set: the NPC, hairstyles, titles, stones, bag
// and cards in Turkish; the anima gems keep their English names.
#include "ini/server_key_common.hpp"

namespace hall {

namespace {

using namespace server_key;

// Looked up by number, so the order here does not matter, and if a number came twice the first
// entry would win. The keys are built elsewhere: 42 answers "STR_HAIRFACE_TYPE_42_1", while 41
// answers "STR_HAIRFACE_TYPE_41_0". An entry above SetData::hairstyles would get no row, so a new
// hairstyle needs that count raised as well.
constexpr IdText kHairstyles[] = {
    {1, "GençlikAteşi"},
    {2, "KızılDalga"},
    {3, "GümüşYele"},
    {4, "GeceBukle"},
    {5, "RüzgârSaç"},
    {6, "SonbaharÖrgü"},
    {7, "AyazUcu"},
    {8, "GüneşÖpücüğü"},
    {9, "FırtınaTepesi"},
    {10, "YeşimKuyruk"},
    {11, "AyPeçesi"},
    {12, "KorDiken"},
    {13, "OkyanusAkıntısı"},
    {14, "FildişiTopuz"},
    {15, "GölgePerçem"},
    {16, "AltınBukleler"},
    {17, "DikenTaç"},
    {18, "SakuraBurgu"},
    {19, "KuzgunTüy"},
    {20, "ŞafakDalgası"},
    {21, "MaviÇağlayan"},
    {22, "VahşiAlev"},
    {23, "İnciDüğüm"},
    {24, "DemirTepe"},
    {25, "KadifeDalga"},
    {26, "LotusİkizToka"},
    {27, "AlevMohikan"},
    {28, "SisÖrgü"},
    {29, "YıldızBukle"},
    {30, "AsilSavruk"},
    {31, "KaplanÇizgisi"},
    {32, "KarYaprağı"},
    {33, "BakırHelezon"},
    {34, "AnkaTüyü"},
    {35, "İpekKurdele"},
    {36, "AlacakaranlıkHale"},
    {37, "YakutAtkuyruğu"},
    {38, "BoraÇizgisi"},
    {39, "KehribarIşıltı"},
    {40, "OniksBıçak"},
    {41, "MercanBurgu"},
    {42, "Evrensel(Erkek)"},
    {43, "AyYayı"},
};

// The first 44 titles of the shared list; further titles are left out.
constexpr TitleKey kLastTitle = {2052, 2052};

// A text is found by both numbers of its key, so {9, 1} serves "STR_TITLE_TYPE_9_1" and {9, 9}
// would match nothing. An entry here adds no row by itself: title_rows walks the shared list and
// stops after kLastTitle, so a text for a later title stays unused until that bound moves. With
// english_names off, a title dropped from here would answer its own key.
constexpr TitleText kTitleTexts[] = {
    {{1, 1000}, "Öncü"},
    {{9, 1}, "Seçilmiş~Kişi"},
    {{2000, 2000}, "Şampiyon"},
    {{2001, 2}, "Meydanokuyan"},
    {{2002, 3}, "Gladyatör"},
    {{2003, 4}, "Fatih"},
    {{2004, 5}, "SavaşBeyi"},
    {{2005, 6}, "Hükümdar"},
    {{2006, 7}, "Efsane"},
    {{2013, 14}, "Muhafız"},
    {{2014, 15}, "Savunucu"},
    {{2015, 16}, "Koruyucu"},
    {{2016, 17}, "Nöbetçi"},
    {{2018, 1}, "YükselenYıldız"},
    {{2020, 2020}, "AşkElçisi"},
    {{2021, 2021}, "BaharÇiçeği"},
    {{2022, 2022}, "ŞanslıYonca"},
    {{2023, 2023}, "RamazanAyı"},
    {{2024, 2024}, "YazGüneşi"},
    {{2025, 2025}, "PlajKralı"},
    {{2026, 2026}, "CadılarBayramı"},
    {{2027, 2027}, "BalkabağıLordu"},
    {{2028, 2028}, "KışYıldızı"},
    {{2029, 2029}, "NoelÇanı"},
    {{2030, 2030}, "YılbaşıKahramanı"},
    {{2031, 2031}, "HavaiFişekUstası"},
    {{2032, 2032}, "FenerBekçisi"},
    {{2033, 2033}, "EjderhaDansçısı"},
    {{2034, 2034}, "AltınYumurta"},
    {{2035, 2035}, "ZıpZıpTavşan"},
    {{2036, 2036}, "FutbolYıldızı"},
    {{2037, 2037}, "GolKralı"},
    {{2038, 2038}, "DünyaKupasıKahramanı"},
    {{2040, 2040}, "DikenSavaşçısı"},
    {{2041, 2041}, "DemirYumruk"},
    {{2044, 2044}, "SlotUstası"},
    {{2045, 2045}, "BüyükİkramiyeAvcısı"},
    {{2046, 2046}, "PokerKralı"},
    {{2047, 2047}, "PokerLordu"},
    {{2048, 2048}, "PokerUstası"},
    {{2049, 2049}, "PokerYıldızı"},
    {{2050, 2050}, "KraliyetFloşu"},
    {{2051, 2051}, "FulEv"},
    {{2052, 2052}, "HepsiOrtadaKahramanı"},
};

// The stones, the bag and the cards ("PokerKartı" and the rank) in Turkish.
constexpr IdText kItemTexts[] = {
    {3009001, "ParlakYıldızTaşı"},
    {3009002, "IşıltılıYıldızTaşı"},
    {3307811, "DeğerliHazineÇantası"},
    {3390072, "PokerKartı2"},
    {3390073, "PokerKartı3"},
    {3390074, "PokerKartı4"},
    {3390075, "PokerKartı5"},
    {3390076, "PokerKartı6"},
    {3390077, "PokerKartı7"},
    {3390078, "PokerKartı8"},
    {3390079, "PokerKartı9"},
    {3390080, "PokerKartı10"},
    {3390081, "PokerKartıJ"},
    {3390082, "PokerKartıQ"},
    {3390083, "PokerKartıK"},
    {3390084, "PokerKartıA"},
};

// The match texts are indexed by stake class, not by size: id 1010 lies in the run 1008 to 1014 of
// class 1 and gets the 1M text. Item texts are tried before the English names, and kAnima lets
// just the gems fall back, so 4200001 becomes "P1Anima" while a card without a text would be left
// open.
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
    .english_names = false,
};

}  // namespace

// Hands out the constant itself, not a copy: shared_set caches built sets by the address of their
// data.
const SetData& server_key::turkish() { return kTurkish; }

// The first load builds the tables and the index; a later one in the same process reuses them and
// publishes the entry points again.
void load_server_key_tur(ModuleBuilder& m) { server_key::load(m, kTurkish); }

}  // namespace hall
