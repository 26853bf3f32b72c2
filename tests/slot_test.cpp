/*
 * Checks the slot-machine tables of ini/slot through its getters, from the lobby layout down to
 * the reel, wheel, result, help, ranking and sound records of a machine. Every test loads its own
 * host, so no host state passes from one to the next. The machine id picks one of three styles,
 * and the tests compare styles by asking for the same key with an id from each. Key lists built
 * before the tests run drive the loops over styles and stages, while the expect_cases tables pin
 * single values and the answers to bad input. Several loop limits, such as room, page and effect
 * counts, are read from the module.
 */
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support.hpp"

namespace hall::test {
namespace {

// 24773 belongs here by its style although the lobby shows no entry for it. 24774 belongs here
// too, but its reel screen takes the Egypt record, so a loop over this list cannot expect default
// values from Slot_GetSlot.
constexpr std::int64_t kDefaultMachines[] = {24400, 24401, 24403, 24773, 24774};
constexpr std::int64_t kPirateMachines[] = {29352, 29354};
constexpr std::int64_t kEgyptMachines[] = {29356, 29358};
// The three style lists joined, written out by hand: a new machine id has to be added both here
// and to the list of its style.
constexpr std::int64_t kKnownMachines[] = {24400, 24401, 24403, 24773, 24774, 29352, 29354, 29356, 29358};

// Getters that take a machine id and then a key. Slot_GetScore answers GuiSection even for an id
// without a style, so that key cannot be among those probed with this list.
const char* const kPerMachine[] = {"Slot_GetSlot",  "Slot_GetSlotMiniGame", "Slot_GetScore",
                                   "Slot_GetHelp",  "Slot_GetRank",         "Slot_GetSoundOfSlot5X3"};

// Cuts a comma list into its fields, so "100,50,20" gives three. An empty field between two commas
// is kept, but an empty text gives no field and a trailing comma adds none, because getline fails
// once nothing is left to read.
std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> parts;
  std::stringstream in{std::string(text)};
  for (std::string p; std::getline(in, p, ',');) parts.push_back(p);
  return parts;
}

TEST(Slot, LobbySettings) {
  TestHost h({"ini/slot"});
  // Keys are case-sensitive. A misspelt key, a number in place of a key and a call without
  // arguments answer nil, not 0.
  expect_cases(h, "Slot_GetMain", {{{"AdvertMax"}, 1},
                                   {{"RoomCount"}, 5},
                                   {{"RoomSpace"}, 290},
                                   {{"LastRoomSpace"}, 345},
                                   {{"AdvertIconChangeTime"}, 10000},
                                   {{"JackpotGivePrizeHour"}, 20},
                                   {{"JackpotGivePrizeWDay"}, 6},  // Saturday, counted from 0 Sunday
                                   {{"advertmax"}, {}},
                                   {{1}, {}},
                                   {{}, {}}});
  // The page is matched as a number, so 1.0 finds page 1 while the text "1" finds nothing.
  // AdvertMax above is 1 and page 2 answers nil; the two have to change together.
  expect_cases(h, "Slot_GetMainAdvert", {{{1, "Icon"}, ""},
                                         {{1, "MiniDialog"}, 1846},
                                         {{1.0, "FullDialog"}, 1848},
                                         {{2, "MiniDialog"}, {}},  // one page only
                                         {{0, "MiniDialog"}, {}},
                                         {{1, "Dialog"}, {}},
                                         {{"1", "MiniDialog"}, {}},
                                         {{1}, {}}});
  // Rooms run from 1 to RoomCount, which is 5, so 0 and 6 sit just outside. INT64_MIN catches a
  // lookup that subtracts 1 from the row before checking its range, which would overflow.
  expect_cases(h, "Slot_GetMainRoom", {{{1, "Icon"}, "vlmzhu_rkvqpic"},
                                       {{5, "Icon"}, "vlmzhu_rkgqpic"},
                                       {{3, "RoomType"}, 3},
                                       {{6, "Icon"}, {}},
                                       {{0, "RoomType"}, {}},
                                       {{INT64_MIN, "Icon"}, {}},
                                       {{2, {}}, {}}});
  // ItemCount depends on the group and is nil for group 6, whereas UnlockTime is one shared value
  // that answers even for a nil group.
  expect_cases(h, "Slot_GetQuick", {{{1, "ItemCount"}, 2},
                                    {{3, "ItemCount"}, 2},
                                    {{4, "ItemCount"}, 1},
                                    {{6, "ItemCount"}, {}},
                                    {{1, "UnlockTime"}, 1800},
                                    {{99, "UnlockTime"}, 1800},  // whatever the group
                                    {{{}, "UnlockTime"}, 1800},
                                    {{1, "Count"}, {}},
                                    {{1}, {}}});
  expect_cases(h, "Slot_GetSlotNeedMoney", {{{}, 0}});
  expect_cases(h, "Slot_GetSlotNeedEMoney", {{{}, 20}});
}

TEST(Slot, MachineEntries) {
  TestHost h({"ini/slot"});
  // The arguments are group, entry and field, with both numbers counted from 1. Group 3 reports an
  // ItemCount of 2, yet its entry 3 still answers 29358, so a caller must stop at ItemCount
  // itself. A field that an entry lacks answers nil, not a default.
  expect_cases(h, "Slot_GetQuickItem", {{{1, 1, "NpcID"}, 24401},
                                        {{1, 2, "ChipValue"}, "2M-100M"},
                                        {{2, 1, "OffsetY"}, 6},
                                        {{2, 3, "NpcID"}, 29354},  // beyond ItemCount, still answered
                                        {{2, 3, "OffsetX"}, 0},
                                        {{3, 3, "NpcID"}, 29358},
                                        {{4, 1, "ChipIcon"}, "vlmmain_zjmtspic"},
                                        {{4, 1, "BoYiLev"}, 1},
                                        {{5, 1, "BoYiLev"}, 1},
                                        {{1, 1, "BoYiLev"}, {}},  // ungated entries have no gate field
                                        {{1, 1, "ManagerType"}, 0},
                                        {{1, 3, "NpcID"}, {}},
                                        {{4, 2, "NpcID"}, {}},
                                        {{6, 1, "NpcID"}, {}},
                                        {{1, 0, "NpcID"}, {}},
                                        {{1, 1, "npcid"}, {}},
                                        {{1, {}, "NpcID"}, {}}});
  // The premium machine's entry money is the low end of its stake caption.
  Value caption = h("Slot_GetQuickItem", {4, 1, "ChipValue"});
  EXPECT_EQ(caption, Value("20-1K"));
  // stoll stops at the first character that is not part of the number, so "20-1K" gives 20. It
  // ignores unit letters: "2M-100M" would give 2, so the comparison works only while the low end
  // is written in plain digits.
  EXPECT_EQ(Value(std::stoll(std::string(*caption.text()))), h("Slot_GetSlotNeedEMoney"));
}

// The lobby as the host lays it out: every group shows ItemCount entries, each
// a known machine that a player of the lowest wagering level may open.
TEST(Slot, EveryShownEntryIsAKnownOpenMachine) {
  TestHost h({"ini/slot"});
  std::set<std::int64_t> shown;
  std::int64_t groups = *h("Slot_GetMain", {"RoomCount"}).whole();
  for (std::int64_t g = 1; g <= groups; ++g) {
    // Room g has type g, which ties the room table to the group numbers that Slot_GetQuick and
    // Slot_GetQuickItem take.
    EXPECT_EQ(h("Slot_GetMainRoom", {g, "RoomType"}), Value(g));
    std::int64_t count = *h("Slot_GetQuick", {g, "ItemCount"}).whole();
    for (std::int64_t e = 1; e <= count; ++e) {
      Value npc = h("Slot_GetQuickItem", {g, e, "NpcID"});
      // An assertion, because the next line dereferences the id; an entry missing within ItemCount
      // ends the test here.
      ASSERT_TRUE(npc.whole()) << g << " " << e;
      shown.insert(*npc.whole());
      // A whole MaxPage marks a known machine, since an id without a style answers nil for this
      // key.
      EXPECT_TRUE(h("Slot_GetHelp", {npc, "MaxPage"}).whole().has_value()) << json(npc);
      // Level 1 is the lowest that opens a gated machine: the level gate test below has 24400 shut
      // at 0 and open at 1.
      EXPECT_EQ(h("Slot_IsNpcIDValid", {npc, 1}), Value(true)) << json(npc);
    }
  }
  // These are the known machines without 24773, which has no lobby entry. A set is compared, so an
  // id shown in several groups counts once and the order of the groups does not matter.
  EXPECT_EQ(shown, (std::set<std::int64_t>{24400, 24401, 24403, 24774, 29352, 29354, 29356, 29358}));
}

TEST(Slot, MachinesOpenByTheirLevelGate) {
  TestHost h({"ini/slot"});
  // Two conditions meet here: the id must have a hall entry, and a gated machine also needs a
  // numeric level of at least 1. A fraction is not rounded up, so 0.5 stays shut, and the text "5"
  // is not converted. An ungated machine opens even with a nil or negative level.
  expect_cases(h, "Slot_IsNpcIDValid", {{{24400, 1}, true},
                                        {{24774, 1}, true},
                                        {{24774, 249}, true},
                                        {{24400, 0}, false},
                                        {{24774, 0}, false},
                                        {{24400, 0.5}, false},
                                        {{24400, 1.5}, true},
                                        {{24400, {}}, false},  // a gated machine without a level stays shut
                                        {{24400, "5"}, false},
                                        {{24401, 0}, true},  // ungated machines open at any level
                                        {{29352, 0}, true},
                                        {{29358, -5}, true},
                                        {{29356, {}}, true},
                                        {{24773, 100}, false},  // no hall entry
                                        {{12345, 100}, false},
                                        {{24400.0, 1}, true},
                                        {{"24400", 1}, false},
                                        {{{}, 1}, false}});
}

TEST(Slot, PerMachineGettersChooseTheStyleByNpcId) {
  TestHost h({"ini/slot"});
  // Each key has a different value in all three styles, so its value alone tells which style an id
  // resolved to. Slot_GetSlot could not join this list, because 24774 takes the Egypt record there
  // and would fail the default loop.
  const std::pair<const char*, const char*> probes[] = {
      {"Slot_GetHelp", "ReturnAniSection"}, {"Slot_GetRank", "DlgBgAniSection"}, {"Slot_GetSoundOfSlot5X3", "S_Bg"}};
  for (auto [name, key] : probes) {
    // One id of each style supplies the reference value. The inequality checks matter to the loops
    // after them: if two references were equal, a machine resolved to the wrong style could pass
    // unnoticed.
    Value def = h(name, {24401, key}), pirate = h(name, {29352, key}), egypt = h(name, {29356, key});
    EXPECT_NE(def, pirate) << name;
    EXPECT_NE(def, egypt) << name;
    EXPECT_NE(pirate, egypt) << name;
    for (auto id : kDefaultMachines) EXPECT_EQ(h(name, {id, key}), def) << name << " " << id;
    for (auto id : kPirateMachines) EXPECT_EQ(h(name, {id, key}), pirate) << name << " " << id;
    for (auto id : kEgyptMachines) EXPECT_EQ(h(name, {id, key}), egypt) << name << " " << id;
  }
  // An id without a style answers nothing from every per-machine getter.
  for (const char* name : kPerMachine)
    for (const Value& id : {Value(), Value(0), Value(24402), Value("24401"), Value(24401.5)})
      for (const char* key : {"DlgBgX", "ListSize", "S_Bg", "MaxPage", "DigitAniWidth", "EffectAmount"})
        EXPECT_TRUE(h(name, {id, key}).is_nil()) << name << " " << json(id) << " " << key;
  // A float equal to the id finds the machine, unlike the 24401.5 tried above.
  EXPECT_EQ(h("Slot_GetHelp", {24401.0, "MaxPage"}), Value(3));
}

// The keys with which each screen record opens, in the default style.
std::vector<std::string> with_parts(const std::vector<std::pair<std::string, std::string>>& elements) {
  // Each pair holds an element name and its part letters. X, Y, W and H are appended as they
  // stand, and A becomes AniSection: {"Spin", "XYA"} gives SpinX, SpinY and SpinAniSection. An
  // empty part string gives the bare name, as with PageSize.
  std::vector<std::string> keys;
  for (const auto& [element, parts] : elements) {
    if (parts.empty()) keys.push_back(element);
    for (char part : parts) {
      if (part == 'A') keys.push_back(element + "AniSection");
      else keys.push_back(element + part);
    }
  }
  return keys;
}
// The style tests ask for every key here with ids of all three styles, and a nil from the default
// style stops them, so a key may be added only if each style has it.
const std::vector<std::string> kReelKeys = [] {
  auto keys = with_parts({{"ListIcon", "XYWH"}, {"DlgBg", "XYA"}, {"DlgBgFull", "XYA"}, {"ChipsBetBg", "XYA"},
                          {"AutoTimesBg", "XYA"}, {"AutoTimesScrollView", "XYWH"}, {"LeftTimes", "XY"}});
  for (const char* k : {"DigitAniWidth", "InitIcon", "AutoTimes", "AutoTimesBtnAniSection", "AutoTimesBtnSpace",
                        "AutoTimesLastBtnSpace", "Icon", "DingNum", "Douhao", "DingNumStepXAdd", "NewNum",
                        "NewNumStepXAdd", "LeftTimesFontColor"})
    keys.push_back(k);
  return keys;
}();
const std::vector<std::string> kWheelKeys = [] {
  auto keys = with_parts({{"DlgBg", "XYWHA"}, {"Spin", "XYWHA"}});
  // Place 1 adds six keys, three for its icon and three for its number. Place 5 adds five, because
  // Number5AniSection is left out here and is expected to be nil by way of kUnnamedPictures.
  for (int i = 0; i < 8; ++i) {
    for (const char* part : {"X", "Y", "AniSection"}) {
      keys.push_back("Icon" + std::to_string(i) + part);
      // Every place shows its amount; the art names the pictures of the
      // first two amounts only.
      if (i < 2 || std::string_view(part) != "AniSection") keys.push_back("Number" + std::to_string(i) + part);
    }
  }
  keys.push_back("EffectAmount");
  // Just the first effect is listed; MiniGameWheelHasEightPrizePlaces walks the default style's
  // effects from 0 up to EffectAmount.
  keys.push_back("Effect0");
  return keys;
}();
// These keys are asked for plain in every style and again behind the prefixes GuanQia1_ to
// GuanQia3_ in the default style. A key added here must therefore exist in all those forms;
// CloseAniSection alone is skipped in the stages.
const std::vector<std::string> kScoreKeys =
    with_parts({{"DlgBg", "XYA"}, {"DlgTitle", "XYA"}, {"PageBg", "XYA"}, {"Close", "XYWHA"}, {"PrePage", "XYWHA"},
                {"NextPage", "XYWHA"}, {"Page", "XY"}, {"PageSize", ""}, {"PageColor", ""}, {"ListSize", ""},
                {"ListColor", ""}});

// Supplied keys whose pictures and effects the art does not name: they hold
// places only, and the pictures answer no value in every style and stage.
const std::vector<std::pair<const char*, std::string>> kUnnamedPictures = [] {
  std::vector<std::pair<const char*, std::string>> keys;
  for (const char* e : {"Spin", "Stop", "Auto", "Add", "Del", "Score", "Help", "Close", "JackpotBg", "WinBg",
                        "FreeTimesBg"})
    keys.push_back({"Slot_GetSlot", std::string(e) + "AniSection"});
  keys.push_back({"Slot_GetSlot", "LineEffect"});
  keys.push_back({"Slot_GetSlot", "LineIconEffect"});
  // Starts where the i < 2 condition in kWheelKeys stops, so the two limits have to move together.
  for (int i = 2; i < 8; ++i) keys.push_back({"Slot_GetSlotMiniGame", "Number" + std::to_string(i) + "AniSection"});
  // Only the stage variants of this key are nil. The plain CloseAniSection is in kScoreKeys and
  // must answer a picture.
  for (const char* stage : {"GuanQia1_", "GuanQia2_", "GuanQia3_"})
    keys.push_back({"Slot_GetScore", std::string(stage) + "CloseAniSection"});
  return keys;
}();

TEST(Slot, PicturesTheArtDoesNotNameAnswerNoValue) {
  TestHost h({"ini/slot"});
  for (const auto& [name, key] : kUnnamedPictures)
    for (std::int64_t npc : {24401, 24774, 29352, 29358})
      EXPECT_TRUE(h(name, {npc, key}).is_nil()) << name << " " << npc << " " << key;
  // Their places stay.
  EXPECT_EQ(h("Slot_GetSlot", {24401, "SpinX"}), Value(-40));
  // These coordinates show that the reel and result records are present, so the nil answers above
  // belong to the single keys and not to a missing record.
  EXPECT_EQ(h("Slot_GetScore", {24774, "GuanQia1_CloseW"}), Value(14));
}

bool is_picture_key(std::string_view key) {
  // Separates picture names from other texts such as InitIcon and AutoTimes, to which the prefix
  // check does not apply. Icon is compared whole, so InitIcon does not match, while
  // Icon0AniSection does through its ending.
  return key.ends_with("AniSection") || key == "Icon" || key == "DingNum" || key == "Douhao" || key == "NewNum";
}

// Every style answers each key of the default record in the same form, and
// draws its pictures from its own set.
TEST(Slot, EveryStyleDressesItsScreensInItsOwnPictures) {
  TestHost h({"ini/slot"});
  const std::pair<const char*, const std::vector<std::string>*> screens[] = {
      {"Slot_GetSlot", &kReelKeys}, {"Slot_GetSlotMiniGame", &kWheelKeys}, {"Slot_GetScore", &kScoreKeys}};
  // The default style may draw on two sets: its result background is slotssl_jgdkpic but its
  // result title is slotshd_jsjlwzpic. The other two styles are held to one set each.
  const std::pair<std::int64_t, std::vector<std::string>> sets[] = {
      {24401, {"slotssl_", "slotshd_"}}, {29352, {"slotshd_"}}, {29358, {"slotsaj_"}}};
  for (auto [name, keys] : screens)
    for (const std::string& key : *keys) {
      Value def = h(name, {24401, key});
      // The default style is the reference for every comparison that follows, so a nil here stops
      // the test.
      ASSERT_FALSE(def.is_nil()) << name << " " << key;
      for (const auto& [npc, prefixes] : sets) {
        Value v = h(name, {npc, key});
        // Together with the next check this tells text, whole numbers and other values apart. It
        // is an assertion because the text of v is dereferenced further down.
        ASSERT_EQ(v.is_text(), def.is_text()) << name << " " << npc << " " << key;
        EXPECT_EQ(v.whole().has_value(), def.whole().has_value()) << name << " " << npc << " " << key;
        if (!is_picture_key(key)) continue;
        std::string pic(*v.text());
        bool own = false;
        for (const std::string& prefix : prefixes) own = own || pic.starts_with(prefix);
        EXPECT_TRUE(own) << name << " " << npc << " " << key << " " << pic;
        // The same picture as the default style's, from the style's own set.
        std::string stem(*def.text());
        // Cutting at the first underscore drops the set name, so slotssl_jgdkpic and
        // slotshd_jgdkpic both leave _jgdkpic. substr would throw for a name without an
        // underscore, but each accepted prefix ends in one.
        EXPECT_EQ(pic.substr(pic.find('_')), stem.substr(stem.find('_'))) << name << " " << npc << " " << key;
      }
    }
  for (std::int64_t npc : {24401, 29352, 29358}) {
    for (const char* key : {"Icon", "DingNum", "NewNum"}) {
      std::string pic(*h("Slot_GetSlot", {npc, key}).text());
      EXPECT_NE(pic.find("%d"), std::string::npos) << npc << " " << key;
      // find and rfind agree when "%d" occurs once, but also when it is absent, so the check
      // before this one is needed as well.
      EXPECT_EQ(pic.find("%d"), pic.rfind("%d")) << npc << " " << key;
    }
    // A prize moves along the wheel's path points.
    std::int64_t points = *h("Slot_GetSlotMiniGame", {npc, "PathAmount"}).whole();
    EXPECT_GT(points, 0) << npc;
    // The loop goes one step past the last point, where the expectation turns round. With 10
    // points, Path0 to Path9 must have whole coordinates and Path10 must not, so a PathAmount that
    // is too small fails as surely as one that is too large.
    for (std::int64_t i = 0; i <= points; ++i)
      for (const char* axis : {"X", "Y"})
        EXPECT_EQ(h("Slot_GetSlotMiniGame", {npc, "Path" + std::to_string(i) + axis}).whole().has_value(), i < points)
            << npc << " " << i << axis;
  }
}

// Only the reel screen dresses the stage machine in the Egypt style.
TEST(Slot, ReelScreenTakesTheStageMachineInTheEgyptStyle) {
  TestHost h({"ini/slot"});
  for (const std::string& key : kReelKeys) {
    Value stage = h("Slot_GetSlot", {24774, key});
    ASSERT_FALSE(stage.is_nil()) << key;
    EXPECT_EQ(stage, h("Slot_GetSlot", {29356, key})) << key;
    EXPECT_EQ(stage, h("Slot_GetSlot", {29358, key})) << key;
    // Only pictures must differ from the default style. Other values, such as positions or widths,
    // may be equal in both and are not compared.
    if (is_picture_key(key)) {
      EXPECT_NE(stage, h("Slot_GetSlot", {24401, key})) << key;
    }
  }
  // Each style starts its reels on its own fifteen symbols.
  Value start = h("Slot_GetSlot", {24774, "InitIcon"});
  ASSERT_TRUE(start.is_text());
  EXPECT_EQ(split(*start.text()).size(), 15u);
  EXPECT_NE(start, h("Slot_GetSlot", {24401, "InitIcon"}));
  EXPECT_NE(start, h("Slot_GetSlot", {29352, "InitIcon"}));
  EXPECT_EQ(h("Slot_GetSlot", {24400, "DigitAniWidth"}), Value(45));
  EXPECT_EQ(h("Slot_GetSlot", {24773, "LeftTimesFontColor"}), Value(0xff7b4518));
  EXPECT_EQ(h("Slot_GetSlot", {24773, "InitIcon"}), Value("2,1,2,5,6,3,4,1,5,100,4,100,2,7,5"));
  // The other screens take it in the default style.
  EXPECT_EQ(h("Slot_GetSlotMiniGame", {24774, "DlgBgAniSection"}), Value("slotssl_zpdpic"));
  EXPECT_EQ(h("Slot_GetScore", {24774, "DlgBgAniSection"}), Value("slotssl_jgdkpic"));
  EXPECT_EQ(h("Slot_GetHelp", {24774, "MaxPage"}), Value(3));
  // This name starts with neither slotssl_ nor slotshd_, so the ranking window would not pass the
  // prefix check that the reel, wheel and result screens go through.
  EXPECT_EQ(h("Slot_GetRank", {24774, "DlgBgAniSection"}), Value("gqpaiming_phdkbg"));
  EXPECT_EQ(h("Slot_GetSoundOfSlot5X3", {24774, "S_Bg"}), Value("sound/slot_velmora_bgm.mp3"));
}

// The stage machine's result window has a variant of every key in each of
// its three stages; only the default style holds them.
TEST(Slot, ResultRecordHasAVariantOfEveryKeyPerStage) {
  TestHost h({"ini/slot"});
  for (const std::string& key : kScoreKeys) {
    if (key == "CloseAniSection") continue;  // a picture the art does not name
    Value first = h("Slot_GetScore", {24774, "GuanQia1_" + key});
    ASSERT_FALSE(first.is_nil()) << key;
    // Only the form is compared with the plain key, because the values may differ: the plain title
    // is a picture name, the stage title an empty text.
    EXPECT_EQ(first.is_text(), h("Slot_GetScore", {24774, key}).is_text()) << key;
    // Stages 2 and 3 must repeat stage 1 value for value, so a change to one stage's record has to
    // be made in all three.
    for (const char* stage : {"GuanQia2_", "GuanQia3_"})
      EXPECT_EQ(h("Slot_GetScore", {24774, stage + key}), first) << stage << key;
    // 0 and 4 are the nearest numbers outside the stages 1 to 3.
    for (const char* stage : {"GuanQia0_", "GuanQia4_"})
      EXPECT_TRUE(h("Slot_GetScore", {24774, stage + key}).is_nil()) << stage << key;
    for (std::int64_t npc : {29352, 29356})
      EXPECT_TRUE(h("Slot_GetScore", {npc, "GuanQia1_" + key}).is_nil()) << npc << " " << key;
  }
  // The title key is in kScoreKeys, so this has to be an empty text; a nil would already have
  // failed the assertion in the loop above.
  for (const char* stage : {"GuanQia1_", "GuanQia2_", "GuanQia3_"})
    EXPECT_EQ(h("Slot_GetScore", {24774, std::string(stage) + "DlgTitleAniSection"}), Value("")) << stage;
}

TEST(Slot, ReelScreenStartsOnFifteenSymbols) {
  TestHost h({"ini/slot"});
  // The codes are compared as text, so "02" or a code with a space beside it would fail even
  // though its number is known.
  const std::set<std::string> symbols{"0", "1", "2", "3", "4", "5", "6", "7", "98", "99", "100"};
  auto icons = split(*h("Slot_GetSlot", {24401, "InitIcon"}).text());
  ASSERT_EQ(icons.size(), 15u);
  for (const auto& code : icons) EXPECT_TRUE(symbols.count(code)) << code;
  EXPECT_EQ(split(*h("Slot_GetSlot", {24401, "AutoTimes"}).text()),
            (std::vector<std::string>{"100", "50", "20", "10", "5"}));
  // Picture names carry one "%d" slot for the symbol code or digit.
  for (const char* key : {"Icon", "DingNum", "NewNum"}) {
    std::string pic(*h("Slot_GetSlot", {24401, key}).text());
    EXPECT_EQ(pic.find("%d"), pic.rfind("%d")) << key;
    EXPECT_NE(pic.find("%d"), std::string::npos) << key;
  }
  expect_cases(h, "Slot_GetSlot", {{{24401, "ListIconW"}, -100},
                                   {{24401, "DlgBgFullY"}, -68},
                                   {{24401, "AutoTimesScrollViewH"}, 30},
                                   {{24401, "digitaniwidth"}, {}},
                                   {{24401, 1}, {}},
                                   {{24401}, {}}});
}

TEST(Slot, MiniGameWheelHasEightPrizePlaces) {
  TestHost h({"ini/slot"});
  for (int i = 0; i < 8; ++i) {
    std::string icon = "Icon" + std::to_string(i);
    // Places 0 to 2 share one picture and places 3 to 7 another, so the picture does not identify
    // a place.
    EXPECT_EQ(h("Slot_GetSlotMiniGame", {24401, icon + "AniSection"}), Value(i < 3 ? "slotssl_bxpic" : "slotssl_777tbpic"))
        << i;
    EXPECT_TRUE(h("Slot_GetSlotMiniGame", {24401, icon + "X"}).whole().has_value()) << i;
    EXPECT_EQ(h("Slot_GetSlotMiniGame", {24401, icon + "Y"}), Value(-15)) << i;
  }
  EXPECT_TRUE(h("Slot_GetSlotMiniGame", {24401, "Icon8AniSection"}).is_nil());
  std::int64_t effects = *h("Slot_GetSlotMiniGame", {24401, "EffectAmount"}).whole();
  // Effects count from 0, unlike help pages, which count from 1. With an EffectAmount of n the
  // last one is n - 1, and number n must answer nil.
  for (std::int64_t i = 0; i < effects; ++i)
    EXPECT_TRUE(h("Slot_GetSlotMiniGame", {24401, "Effect" + std::to_string(i)}).is_text()) << i;
  EXPECT_TRUE(h("Slot_GetSlotMiniGame", {24401, "Effect" + std::to_string(effects)}).is_nil());
  expect_cases(h, "Slot_GetSlotMiniGame", {{{24401, "Icon2X"}, -35},
                                           {{24401, "Icon4X"}, -20},
                                           {{24401, "Number1AniSection"}, "slotssl_xy2pic"},
                                           {{24401, "SpinAniSection"}, "slotssl_xspinbtn"}});
}

TEST(Slot, ResultRecordSectionAndStageVariant) {
  TestHost h({"ini/slot"});
  // The premium machines read the section whose amounts name the premium currency.
  expect_cases(h, "Slot_GetScore", {{{24400, "GuiSection"}, "990-0"},
                                    {{24773, "GuiSection"}, "990-0"},
                                    {{24401, "GuiSection"}, ""},
                                    {{29352, "GuiSection"}, ""},
                                    {{12345, "GuiSection"}, ""},  // no style, still a section
                                    {{{}, "GuiSection"}, ""},
                                    {{24401, "DlgTitleAniSection"}, "slotshd_jsjlwzpic"},
                                    {{24401, "GuanQia1_DlgTitleAniSection"}, ""},  // no title picture, not missing
                                    {{24401, "GuanQia1_DlgBgAniSection"}, "gqpaiming_lsjlbg"},
                                    {{24401, "GuanQia1_CloseY"}, -5},
                                    {{24401, "PageColor"}, 0xffecea9e},
                                    {{24401, "ListColor"}, 0xffffffff},
                                    {{24401, "guisection"}, {}}});
}

TEST(Slot, HelpPagesRunUpToMaxPage) {
  TestHost h({"ini/slot"});
  // Checks that pages 1 to MaxPage exist and that the page after them does not, then returns the
  // count for the caller to pin. The prefix selects a stage: "GuanQia2_" reads GuanQia2_MaxPage
  // and then GuanQia2_Page1AniSection.
  auto pages_of = [&](std::int64_t npc, const std::string& prefix) {
    std::int64_t max = *h("Slot_GetHelp", {npc, prefix + "MaxPage"}).whole();
    for (std::int64_t p = 1; p <= max; ++p)
      EXPECT_TRUE(h("Slot_GetHelp", {npc, prefix + "Page" + std::to_string(p) + "AniSection"}).is_text())
          << npc << " " << prefix << p;
    EXPECT_TRUE(h("Slot_GetHelp", {npc, prefix + "Page" + std::to_string(max + 1) + "AniSection"}).is_nil())
        << npc << " " << prefix;
    return max;
  };
  EXPECT_EQ(pages_of(24401, ""), 3);
  EXPECT_EQ(pages_of(29352, ""), 4);
  EXPECT_EQ(pages_of(29356, ""), 5);
  for (int stage = 1; stage <= 3; ++stage) {
    std::string prefix = "GuanQia" + std::to_string(stage) + "_";
    EXPECT_EQ(pages_of(24774, prefix), 2);
    // Each stage has its own first page, gqhelp_help1pic to gqhelp_help3pic, and all three share
    // the second.
    EXPECT_EQ(h("Slot_GetHelp", {24774, prefix + "Page1AniSection"}),
              Value("gqhelp_help" + std::to_string(stage) + "pic"));
    EXPECT_EQ(h("Slot_GetHelp", {24774, prefix + "Page2AniSection"}), Value("gqhelp_help4pic"));
    EXPECT_EQ(h("Slot_GetHelp", {24774, prefix + "RightW"}), Value(-10));
  }
  expect_cases(h, "Slot_GetHelp", {{{29352, "GuanQia2_Page1AniSection"}, {}},
                                   {{24774, "GuanQia4_MaxPage"}, {}},
                                   {{24774, "GuanQia0_MaxPage"}, {}},
                                   {{24401, "Page4AniSection"}, {}},
                                   {{29352, "Page4AniSection"}, "slotshd_lxbz2pic"},
                                   {{29358, "ReturnY"}, -40},
                                   {{29358, "RightX"}, -50},
                                   {{24774, "GuanQia1_ReturnAniSection"}, "gqhelp_backdbtn"}});
}

TEST(Slot, ReopenTip) {
  TestHost h({"ini/slot"});
  // Every id tried other than 24773 gets an empty text instead of nil, and so does a call without
  // an argument.
  expect_cases(h, "Slot_GetReOpenTip", {{{24773}, "STR_SLOT_REOPEN_TIP"},
                                        {{24773.0}, "STR_SLOT_REOPEN_TIP"},
                                        {{24400}, ""},
                                        {{"24773"}, ""},
                                        {{}, ""}});
}

TEST(Slot, StageRanking) {
  TestHost h({"ini/slot"});
  // These three answers are the same in every style, yet the id still counts: 24402, which has no
  // style, gets nil for the same message key.
  for (auto id : kKnownMachines) {
    EXPECT_EQ(h("Slot_GetRank", {id, "MsgBoxGuanQiaReward"}), Value("VLM_NEW_SLOT_5X3_REWARD_AR")) << id;
    EXPECT_EQ(h("Slot_GetRank", {id, "MsgBoxRankUp"}), Value("VLM_NEW_SLOT_5X3_RANK_UP_AR")) << id;
    EXPECT_EQ(h("Slot_GetRank", {id, "ListColor"}), Value(0xffffffff)) << id;
  }
  expect_cases(h, "Slot_GetRank", {{{24402, "MsgBoxGuanQiaReward"}, {}},
                                   {{29356, "DlgBgX"}, -25},
                                   {{29356, "CloseAniSection"}, "slotsaj_gbbtn"},
                                   {{29352, "CloseH"}, 14},
                                   {{29352, "DlgBgAniSection"}, "slotshd_jgdkpic"},
                                   {{24401, "PageSize"}, {}}});
}

TEST(Slot, SoundsOfEachStyleFollowItsSet) {
  TestHost h({"ini/slot"});
  const char* const keys[] = {"S_Bg",          "S_LuckTimeBg",      "S_FreeBg",          "S_Score",
                              "S_Add",         "S_Del",             "S_Auto",            "S_Spin",
                              "S_Roll",        "S_Highlight",       "S_WinChipsEffect",  "S_WinChipsEffect2",
                              "S_WinChipsEffect3", "S_LuckTime",    "S_LuckTimePopUp",   "S_LuckTimeSpin",
                              "S_LuckTimeRoll", "S_LuckTimeResult"};
  const std::pair<std::int64_t, std::string> sets[] = {{24401, "velmora"}, {29354, "pirate"}, {29358, "egypt"}};
  for (const auto& [npc, set] : sets) {
    for (std::string key : keys) {
      Value v = h("Slot_GetSoundOfSlot5X3", {npc, key});
      ASSERT_TRUE(v.is_text()) << npc << " " << key;
      std::string file(*v.text());
      EXPECT_TRUE(file.starts_with("sound/slot_")) << file;
      // Keys ending in Bg name music and the rest name short sounds, so S_FreeBg must be an mp3
      // and S_Spin a wav.
      bool music = key.ends_with("Bg");
      EXPECT_TRUE(file.ends_with(music ? ".mp3" : ".wav")) << file;
      bool win = key.starts_with("S_WinChipsEffect");
      // The comparison works both ways: a win sound must not carry the set name, and every other
      // sound must.
      EXPECT_EQ(file.find(set) != std::string::npos, !win) << file;
      // The other styles rename the default style's file after their set.
      std::string def(*h("Slot_GetSoundOfSlot5X3", {24401, key}).text());
      // 7 is the length of "velmora". Win sounds are left out because their files lack that word,
      // and replace would throw on the position find returns for no match.
      if (!win) def.replace(def.find("velmora"), 7, set);
      EXPECT_EQ(file, def) << key;
    }
  }
  // The win sounds are numbered in reverse: S_WinChipsEffect plays slot_win_3 and
  // S_WinChipsEffect3 plays slot_win_1.
  expect_cases(h, "Slot_GetSoundOfSlot5X3", {{{24774, "S_Bg"}, "sound/slot_velmora_bgm.mp3"},
                                             {{29358, "S_Bg"}, "sound/slot_egypt_bgm.mp3"},
                                             {{29352, "S_Bg"}, "sound/slot_pirate_bgm.mp3"},
                                             {{29356, "S_LuckTimeResult"}, "sound/slot_egypt_lucktime_win.wav"},
                                             {{29354, "S_Auto"}, "sound/slot_pirate_general_click.wav"},
                                             {{29356, "S_WinChipsEffect"}, "sound/slot_win_3.wav"},
                                             {{24400, "S_WinChipsEffect3"}, "sound/slot_win_1.wav"},
                                             {{24401, "S_Jackpot"}, {}}});
  for (auto id : kKnownMachines)
    EXPECT_EQ(h("Slot_GetSoundOfSlot5X3", {id, "S_WinChipsEffect"}), Value("sound/slot_win_3.wav")) << id;
}

TEST(Slot, StageVideosAndEffectTimes) {
  TestHost h({"ini/slot"});
  // Stages count from 1 but the files from 0, so stage 3 plays slot_guanqia_2. 3.0 passes as 3,
  // while 1.5, the text "1", a missing stage and numbers outside 1 to 3 give an empty text.
  expect_cases(h, "Slot_GetGuanQiaVideoName", {{{24774, 1}, "video/slot_guanqia_0.mp4"},
                                               {{24401, 1}, "video/slot_guanqia_0.mp4"},  // the id is not read
                                               {{{}, 2}, "video/slot_guanqia_1.mp4"},
                                               {{"x", 3.0}, "video/slot_guanqia_2.mp4"},
                                               {{24774, 0}, ""},
                                               {{24774, 4}, ""},
                                               {{24774, 1.5}, ""},
                                               {{24774, "1"}, ""},
                                               {{24774}, ""}});
  // Unlike the video getter, this one answers nil for a name it does not know.
  expect_cases(h, "Slot_GetSlotEffectTime",
               {{{"slot_jackpotgd"}, 5}, {{"slot_jackpot"}, {}}, {{""}, {}}, {{5}, {}}, {{}, {}}});
}

TEST(Slot, ObjectHoldsTheOperationsAndNoRelease) {
  TestHost h({"ini/slot"});
  // The object method and the operation with the Slot_ prefix must give the same answer for the
  // same arguments.
  EXPECT_EQ(h.object_call("Slot", "GetSlot", {24774, "DigitAniWidth"}), h("Slot_GetSlot", {24774, "DigitAniWidth"}));
  EXPECT_EQ(h.object_call("Slot", "GetQuick", {1, "UnlockTime"}), Value(1800));
  EXPECT_FALSE(h.has_op("Slot_Unload"));
  EXPECT_TRUE(h.host.object("Slot")->get("Unload").is_nil());
  EXPECT_FALSE(h.host.release("ini/slot"));
  // Read after the refused release to show that the tables are still there. ini/signin differs:
  // its release returns true and its amount then drops to 0.
  EXPECT_EQ(h("Slot_GetMain", {"RoomCount"}), Value(5));
}

}  // namespace
}  // namespace hall::test
