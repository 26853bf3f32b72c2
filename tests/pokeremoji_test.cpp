/*
 * Pins the emote picker of ini/pokeremoji: 24 slots counted from 0, the settings, the page of
 * emotes and the seat positions. The slot lookup and the Rect setting show the same records, which
 * one test compares field by field. After PokerEmoji_Unload settings and slots answer 0, while
 * seat positions and a record fetched earlier stay readable.
 */
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/pokeremoji";

struct SlotCase {
  // A Value rather than an integer, so that the cases can also pass 6.5, an empty value or text as
  // the slot.
  Value slot;
  Value x, y, icon;
};

TEST(PokerEmoji, PickerSlotsByPosition) {
  TestHost h({kModule});
  // 7.0 finds slot 7, but 6.5 isn't rounded and "0" isn't converted: both miss and answer 0 for
  // all three fields.
  const SlotCase cases[] = {
      {0, 60, 320, 701},  {7, 740, 320, 708}, {7.0, 740, 320, 708}, {23, 740, 320, 724},
      {24, 0, 0, 0},      {-1, 0, 0, 0},      {6.5, 0, 0, 0},       {Value(), 0, 0, 0},
      {"0", 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(h("PokerEmoji_GetPokerEmotionRect", {c.slot, "x"}), c.x) << json(c.slot);
    EXPECT_EQ(h("PokerEmoji_GetPokerEmotionRect", {c.slot, "y"}), c.y) << json(c.slot);
    EXPECT_EQ(h("PokerEmoji_GetPokerEmotionRect", {c.slot, "IconId"}), c.icon) << json(c.slot);
  }
  // An unknown or absent field on a real slot gives 0 too, so 0 alone doesn't tell which argument
  // missed.
  EXPECT_EQ(h("PokerEmoji_GetPokerEmotionRect", {0, "w"}), Value(0));
  EXPECT_EQ(h("PokerEmoji_GetPokerEmotionRect", {0}), Value(0));
}

TEST(PokerEmoji, LaterSlotsStandAtSlotSevenAndShowTheirOwnEmote) {
  TestHost h({kModule});
  for (std::int64_t n = 0; n < 24; ++n) {
    EXPECT_EQ(h("PokerEmoji_GetPokerEmotionRect", {n, "IconId"}), Value(701 + n)) << n;
    if (n < 8) continue;
    EXPECT_EQ(h("PokerEmoji_GetPokerEmotionRect", {n, "x"}), h("PokerEmoji_GetPokerEmotionRect", {7, "x"})) << n;
    EXPECT_EQ(h("PokerEmoji_GetPokerEmotionRect", {n, "y"}), h("PokerEmoji_GetPokerEmotionRect", {7, "y"})) << n;
  }
}

TEST(PokerEmoji, RectSettingIsTheWholeSlotRecord) {
  TestHost h({kModule});
  Value rect = h("PokerEmoji_GetPokerEmotion", {"Rect"});
  ASSERT_TRUE(rect.is_table());
  EXPECT_EQ(rect.table()->size(), 24u);
  for (std::int64_t n = 0; n < 24; ++n) {
    for (const char* f : {"x", "y", "IconId"})
      EXPECT_EQ(rect[n][f], h("PokerEmoji_GetPokerEmotionRect", {n, f})) << n << " " << f;
  }
  EXPECT_TRUE(rect[24].is_nil());
}

TEST(PokerEmoji, SettingsAndThePageOfEmotes) {
  TestHost h({kModule});
  // The picker's own count differs from the page's.
  EXPECT_EQ(h("PokerEmoji_GetPokerEmotion", {"EmotionNum"}), Value(8));
  // 24 emotes from 701 on end at 724, the same icons that slots 0 to 23 carry.
  EXPECT_EQ(h("PokerEmoji_GetShowNum"), Value(24));
  EXPECT_EQ(h("PokerEmoji_GetShowIndex"), Value(701));
  for (const Value& other : {Value("rect"), Value(""), Value(), Value(1)})
    EXPECT_EQ(h("PokerEmoji_GetPokerEmotion", {other}), Value(0)) << json(other);
}

TEST(PokerEmoji, SeatPositions) {
  TestHost h({kModule});
  EXPECT_EQ(h("PokerEmoji_GetTableEmojiShowPos", {0, "x"}), Value(616));
  EXPECT_EQ(h("PokerEmoji_GetTableEmojiShowPos", {0, "y"}), Value(514));
  for (const Value& seat : {Value(9), Value(-1), Value(0.5), Value()})
    EXPECT_EQ(h("PokerEmoji_GetTableEmojiShowPos", {seat, "x"}), Value(0)) << json(seat);
  // IconId belongs to the picker slots; a seat has no such field.
  EXPECT_EQ(h("PokerEmoji_GetTableEmojiShowPos", {0, "IconId"}), Value(0));
}

TEST(PokerEmoji, ReleaseDropsTheSettingsAndKeepsTheSeats) {
  TestHost h({kModule});
  // Must be fetched before the unload: afterwards the same call answers 0 and there would be no
  // record left to read.
  Value rect = h("PokerEmoji_GetPokerEmotion", {"Rect"});
  h("PokerEmoji_Unload");
  EXPECT_EQ(h("PokerEmoji_GetPokerEmotion", {"Rect"}), Value(0));
  EXPECT_EQ(h("PokerEmoji_GetPokerEmotion", {"EmotionNum"}), Value(0));
  EXPECT_EQ(h("PokerEmoji_GetPokerEmotionRect", {0, "x"}), Value(0));
  EXPECT_EQ(h("PokerEmoji_GetTableEmojiShowPos", {0, "x"}), Value(616));
  // A record handed out before the release stays readable.
  EXPECT_EQ(rect[0]["x"], Value(60));
}

TEST(PokerEmoji, ObjectHoldsTheOperations) {
  TestHost h({kModule});
  std::set<std::string> held;
  for (const auto& [k, v] : h.host.object("PokerEmoji")->entries()) {
    // A key that isn't text enters the set as "?", which makes the comparison with the expected
    // names fail.
    held.insert(std::string(k.text().value_or("?")));
    EXPECT_EQ(v, h.host.lookup("PokerEmoji_" + std::string(k.text().value_or("?"))));
  }
  EXPECT_EQ(held, (std::set<std::string>{"GetPokerEmotion", "GetPokerEmotionRect", "GetTableEmojiShowPos",
                                          "GetShowNum", "GetShowIndex", "Unload"}));
  EXPECT_EQ(h.host.module(kModule)->release, "PokerEmoji_Unload");
}

}  // namespace
}  // namespace hall::test
