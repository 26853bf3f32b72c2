/*
 * Checks the poker tutorial's step table through its published getters. Small tables of cases pin
 * single answers and the fallback of each getter, and two longer tests walk all 24 steps to check
 * the form of every record and every staged player. The getters differ in what they answer for a
 * missing entry, so each is tested with steps outside the range, unknown keys and absent
 * arguments. The last tests cover what the release drops, what outlives it, and that the module
 * object and the published names hold the same operations.
 */
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/texasguid";

// `prefix` followed by one or more characters that `tail` accepts.
bool prefixed(std::string_view text, std::string_view prefix, int (*tail)(int)) {
  // The text must be longer than the prefix, so STR_GUID_TEXT_ alone is refused while
  // STR_GUID_TEXT_1 goes on to the check of its tail.
  if (text.size() <= prefix.size() || text.substr(0, prefix.size()) != prefix) return false;
  // The character functions are undefined for negative values, which a plain char may hold, hence
  // the cast before each call.
  for (char c : text.substr(prefix.size()))
    if (!tail(static_cast<unsigned char>(c))) return false;
  return true;
}

// "a,b" with two unsigned whole numbers.
std::optional<std::pair<int, int>> two_numbers(const std::string& text) {
  // Only the first comma splits the text; a second one, as in "1,2,3", ends up in the right-hand
  // part and is refused there as a non-digit.
  const auto comma = text.find(',');
  auto digits = [](std::string_view part) {
    // Four digits at most keep the later std::stoi calls within int, so they cannot throw; an
    // empty part would make them throw too.
    if (part.empty() || part.size() > 4) return false;
    for (char c : part)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  };
  // The missing comma has to be ruled out first: npos + 1 wraps to 0, and the second part would
  // then be the whole text.
  if (comma == std::string::npos || !digits(std::string_view(text).substr(0, comma)) ||
      !digits(std::string_view(text).substr(comma + 1)))
    return std::nullopt;
  return std::pair{std::stoi(text.substr(0, comma)), std::stoi(text.substr(comma + 1))};
}

// Inside this unnamed namespace the name hides the Case of the support header, which holds an
// argument list instead of a step and a key.
struct Case {
  Value step;
  const char* key;
  Value want;
};

TEST(TexasGuid, StepCount) {
  TestHost h({kModule});
  EXPECT_EQ(h("TexasGuid_GetStepCount"), Value(24));
}

TEST(TexasGuid, FlagsAnswerStoredValueElseTheirOwnDefault) {
  TestHost h({kModule});
  // A stored value is answered as it is, even the text under msgboxtext, and only an unset key
  // gets a default. The default depends on the key's exact spelling, so emptydealtcard is an
  // ordinary unknown key and gives false. It does not depend on the step, which may be 25 or
  // absent.
  const Case cases[] = {
      {3, "typesimg", true},
      {1, "typesimg", false},
      {1, "msgbox", true},
      // Unset: true for the empty-card flags, false for any other key.
      {1, "EmptyDealtCard", true},
      {1, "EmptyPublicCards", true},
      {1, "emptydealtcard", false},
      {1, "player", false},
      {25, "EmptyPublicCards", true},
      {25, "msgbox", false},
      {0, "typesimg", false},
      {Value(), "EmptyDealtCard", true},
      {3.0, "typesimg", true},
      {1, "msgboxtext", "STR_GUID_TEXT_1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(h("TexasGuid_GetTypeShow", {c.step, c.key}), c.want) << json(c.step) << " " << c.key;
  // With no key at all the answer is the ordinary default.
  EXPECT_EQ(h("TexasGuid_GetTypeShow", {1}), Value(false));
}

TEST(TexasGuid, Positions) {
  TestHost h({kModule});
  // Everything that does not lead to a coordinate gives 0: an unknown or absent axis, a step
  // without a record, and keys such as msgbox and msgboxtext whose stored value is not a position.
  struct {
    Value step;
    const char* key;
    Value axis, want;
  } cases[] = {
      {1, "nextpos", "x", 948},  {1, "nextpos", "z", 0},  {1, "nextpos", Value(), 0},
      {1, "typestippos", "y", 1}, {1, "centerpos", "x", 0}, {1, "msgbox", "x", 0},
      {1, "msgboxtext", "x", 0}, {25, "nextpos", "x", 0},  {Value(), "nextpos", "x", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(h("TexasGuid_GetTypePos", {c.step, c.key, c.axis}), c.want)
        << json(c.step) << " " << c.key << " " << json(c.axis);
}

TEST(TexasGuid, TextsAndValues) {
  TestHost h({kModule});
  const Case texts[] = {
      {2, "msgboxtext", "STR_GUID_TEXT_2"},
      // The text's number is not the step's.
      {3, "msgboxtext", "STR_GUID_TEXT_4"},
      {1, "nexttext", "STR_GUID_BTN_NEXT"},
      {1, "tiptext", ""},
      {25, "msgboxtext", ""},
      // A stored value of another kind is not missing: answered as stored.
      {1, "msgbox", true},
  };
  for (const auto& c : texts)
    EXPECT_EQ(h("TexasGuid_GetMsgBoxText", {c.step, c.key}), c.want) << json(c.step) << " " << c.key;
  // This getter's fallback is 0 for every key, even EmptyDealtCard, for which GetTypeShow answers
  // true when it is unset.
  const Case values[] = {
      // Stored values stay what they are: false and "" are not replaced by 0.
      {1, "typesimg", false},
      {1, "typestipimg", ""},
      {1, "msgboxtext", "STR_GUID_TEXT_1"},
      {1, "EmptyDealtCard", 0},
      {25, "msgbox", 0},
  };
  for (const auto& c : values)
    EXPECT_EQ(h("TexasGuid_GetTypeValue", {c.step, c.key}), c.want) << json(c.step) << " " << c.key;
  // The text of the whole table is compared, so a field besides x and y would fail as well.
  EXPECT_EQ(json(h("TexasGuid_GetTypeValue", {1, "nextpos"})), json(Table{{"x", 948}, {"y", 190}}));
}

TEST(TexasGuid, StagedPlayersDefaultByField) {
  TestHost h({kModule});
  // Steps 1 and 3 exist but stage nobody, 25 is past the last step, and the last entry is no step
  // at all; the four must be indistinguishable to a caller.
  for (const Value& step : {Value(1), Value(3), Value(25), Value()}) {
    EXPECT_EQ(h("TexasGuid_GetPlayerCount", {step}), Value(0)) << json(step);
    // The fallback goes by field: empty text for the name and the cards, -3 for the bet type and 0
    // for anything else.
    const Case fields[] = {{step, "Name", ""}, {step, "suit", ""},  {step, "value", ""},
                           {step, "betType", -3}, {step, "betNum", 0}, {step, "", 0}};
    for (const auto& c : fields)
      EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {c.step, 1, c.key}), c.want) << json(step) << " " << c.key;
  }
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {1, 1}), Value(0));
}

// Every step 1 to 24 has a record of the given form: its text and button
// labels are string keys, its places lie on the design screen, and a marker
// image is set only where the chart shows.
TEST(TexasGuid, EveryStepHasARecordOfTheGivenForm) {
  TestHost h({kModule});
  // Collects the text key of every step; a key used twice is stored once, which the size check
  // after the loop would reveal.
  std::set<std::string> texts;
  for (int step = 1; step <= 24; ++step) {
    SCOPED_TRACE(step);
    const Value text = h("TexasGuid_GetMsgBoxText", {step, "msgboxtext"});
    // An answer that is not text becomes an empty string, which prefixed refuses, so the check
    // fails without dereferencing anything.
    const std::string text_str(text.text().value_or(""));
    EXPECT_TRUE(prefixed(text_str, "STR_GUID_TEXT_", [](int c) { return std::isdigit(c); })) << text_str;
    texts.insert(text_str);
    for (const char* key : {"nexttext", "backtext"}) {
      const Value label = h("TexasGuid_GetMsgBoxText", {step, key});
      // Only capitals may follow the prefix, so a label is a single word such as NEXT; an
      // underscore or a digit would fail.
      EXPECT_TRUE(prefixed(label.text().value_or(""), "STR_GUID_BTN_", [](int c) { return std::isupper(c); })) << key;
    }
    EXPECT_EQ(h("TexasGuid_GetTypeShow", {step, "msgbox"}), Value(true));
    for (const char* key : {"msgboxtextpos", "msgboxpos", "backpos", "nextpos", "typestippos"}) {
      auto x = h("TexasGuid_GetTypePos", {step, key, "x"}).whole(), y = h("TexasGuid_GetTypePos", {step, key, "y"}).whole();
      ASSERT_TRUE(x && y) << key;
      // The lower bound is 1 rather than 0 because GetTypePos answers 0 for a missing position,
      // and such a gap must not pass as a place on the screen.
      EXPECT_TRUE(*x >= 1 && *x <= 1334 && *y >= 1 && *y <= 750) << key << " " << *x << "," << *y;
    }
    // The text box's parts keep their places relative to the box.
    auto at = [&](const char* key, const char* axis) { return *h("TexasGuid_GetTypePos", {step, key, axis}).whole(); };
    // The helper dereferences without a check, which holds because the loop above has asserted
    // whole coordinates for all the keys used here. In step 1 nextpos has x 948, so backpos must
    // have x 680.
    EXPECT_EQ(at("msgboxtextpos", "x") - at("msgboxpos", "x"), 20);
    EXPECT_EQ(at("nextpos", "x") - at("backpos", "x"), 268);
    EXPECT_EQ(at("nextpos", "y"), at("backpos", "y"));
    // No step names a marker image: the art names none, and "" shows none.
    EXPECT_EQ(h("TexasGuid_GetMsgBoxText", {step, "typestipimg"}), Value(""));
  }
  EXPECT_EQ(texts.size(), 24u) << "each step shows a text of its own";
  // Step 24 is the last, so its button carries another label than the NEXT of step 1.
  EXPECT_EQ(h("TexasGuid_GetMsgBoxText", {24, "nexttext"}), Value("STR_GUID_BTN_DONE"));
}

TEST(TexasGuid, EmptyCardFlagsAnswerStoredFalseAndDefaultTrueWhereUnset) {
  TestHost h({kModule});
  // A stored false must not be taken for an unset flag, whose default is true. At step 8 the
  // dealt-card flag is false while the public-card flag still answers true, so the two are looked
  // up independently.
  const Case cases[] = {
      {7, "EmptyDealtCard", true},     {7, "EmptyPublicCards", true},  {8, "EmptyDealtCard", false},
      {8, "EmptyPublicCards", true},   {12, "EmptyPublicCards", false}, {18, "EmptyDealtCard", false},
      {19, "EmptyDealtCard", true},    {24, "EmptyPublicCards", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(h("TexasGuid_GetTypeShow", {c.step, c.key}), c.want) << json(c.step) << " " << c.key;
}

// Staged players: each step that stages any names players 1 to Count; a
// player's cards are two CardCode halves each ("suit,suit", "rank,rank"); a
// bet is one BetAction flag; an unset bet answers the default -3.
TEST(TexasGuid, StagedPlayersAreCountedNamedAndDealtValidCards) {
  TestHost h({kModule});
  // Guards against an empty pass: if every count were 0, the loop would skip all its checks and
  // still succeed.
  int staged_steps = 0;
  for (int step = 1; step <= 24; ++step) {
    SCOPED_TRACE(step);
    // An answer that is not a whole number becomes -1 and fails the next line, which keeps it
    // apart from a true count of 0.
    auto count = h("TexasGuid_GetPlayerCount", {step}).whole().value_or(-1);
    ASSERT_GE(count, 0);
    if (count == 0) continue;
    ++staged_steps;
    EXPECT_LE(count, 5) << "a five-seat table";
    for (std::int64_t p = 1; p <= count; ++p) {
      EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {step, p, "Name"}), Value("STR_GUID_PLAYER_" + std::to_string(p)));
      const Value suit_v = h("TexasGuid_GetPlayerInfo", {step, p, "suit"});
      const Value value_v = h("TexasGuid_GetPlayerInfo", {step, p, "value"});
      // A non-text answer becomes "?", which is not empty and has no comma, so two_numbers refuses
      // it. Unset cards are empty text and skip the check.
      const std::string suit(suit_v.text().value_or("?")), value(value_v.text().value_or("?"));
      EXPECT_EQ(suit.empty(), value.empty()) << p;
      if (!suit.empty()) {
        const auto s = two_numbers(suit), v = two_numbers(value);
        ASSERT_TRUE(s && v) << suit << " " << value;
        // Suits run from 0 to 3 and ranks from 0 to 12. No lower bound is needed, as two_numbers
        // accepts digits only and so never gives a negative number.
        EXPECT_TRUE(s->first <= 3 && s->second <= 3) << suit;
        EXPECT_TRUE(v->first <= 12 && v->second <= 12) << value;
      }
      auto bet = h("TexasGuid_GetPlayerInfo", {step, p, "betType"}).whole().value_or(0);
      // Taking bet & (bet - 1) clears the lowest set bit, so 0 is left only for a single flag:
      // 0x80 & 0x7F is 0, but 0xC0 & 0xBF is 0x80. A missing bet type was turned into 0 above and
      // fails both halves.
      EXPECT_TRUE(bet == -3 || (bet > 0 && bet <= 0x200 && (bet & (bet - 1)) == 0)) << p << " " << bet;
    }
    // The player after the last must be absent, or the count would be too low for the players
    // stored.
    EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {step, count + 1, "Name"}), Value(""));
  }
  EXPECT_GE(staged_steps, 1);
  // The hand dealt to the learner at step 8: Ace and King of spades; the
  // blinds posted at step 7 and a seat without a bet.
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {8, 1, "suit"}), Value("1,1"));
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {8, 1, "value"}), Value("12,11"));
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {7, 1, "suit"}), Value(""));
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {7, 2, "betType"}), Value(0x040));
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {7, 3, "betType"}), Value(0x080));
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {7, 3, "betNum"}), Value(100));
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {7, 1, "betType"}), Value(-3));
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {7, 1, "betNum"}), Value(0));
  // A field that players do not have gives 0, as on a step without players.
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {7, 1, "seat"}), Value(0));
}

TEST(TexasGuid, OffsetsAndTheDoneReward) {
  TestHost h({kModule});
  // The fallback for other axes differs between the two offsets, 0 for the image and 20 for the
  // effect. The reward answers 41 whatever it is passed.
  struct {
    const char* name;
    Value axis, want;
  } cases[] = {
      {"TexasGuid_GetRaiseImgOffset", "x", 11111}, {"TexasGuid_GetRaiseImgOffset", "y", 0},
      {"TexasGuid_GetRaiseImgOffset", Value(), 0}, {"TexasGuid_GetRaiseEffOffset", "x", 50},
      {"TexasGuid_GetRaiseEffOffset", "y", -5},    {"TexasGuid_GetRaiseEffOffset", "w", 20},
      {"TexasGuid_GetRaiseEffOffset", Value(), 20}, {"TexasGuid_GetDoneReward", "ID", 41},
      {"TexasGuid_GetDoneReward", "PriceID", 41},  {"TexasGuid_GetDoneReward", Value(), 41},
  };
  for (const auto& c : cases) EXPECT_EQ(h(c.name, {c.axis}), c.want) << c.name << " " << json(c.axis);
}

TEST(TexasGuid, ReleaseDropsTheStepsAndGettersAnswerDefaults) {
  TestHost h({kModule});
  // The getters stay callable after the release and answer as they do for a step that does not
  // exist, with true still the default of the empty-card flag.
  h("TexasGuid_Unload");
  EXPECT_EQ(h("TexasGuid_GetStepCount"), Value(0));
  EXPECT_EQ(h("TexasGuid_GetTypeShow", {3, "typesimg"}), Value(false));
  EXPECT_EQ(h("TexasGuid_GetTypeShow", {1, "EmptyDealtCard"}), Value(true));
  EXPECT_EQ(h("TexasGuid_GetTypePos", {1, "nextpos", "x"}), Value(0));
  EXPECT_EQ(h("TexasGuid_GetMsgBoxText", {2, "msgboxtext"}), Value(""));
  EXPECT_EQ(h("TexasGuid_GetTypeValue", {1, "msgbox"}), Value(0));
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {1, 1, "betType"}), Value(-3));
  // The effect offset and the reward do not belong to the dropped steps, so they keep their
  // values.
  EXPECT_EQ(h("TexasGuid_GetRaiseEffOffset", {"x"}), Value(50));
  EXPECT_EQ(h("TexasGuid_GetDoneReward"), Value(41));
}

TEST(TexasGuid, ObjectHoldsTheOperations) {
  TestHost h({kModule});
  std::set<std::string> held;
  // Each entry of the object must be the very operation published under its key with the
  // TexasGuid_ prefix. A key that is not text would be collected as "?" and fail the comparison of
  // the sets below.
  for (const auto& [k, v] : h.host.object("TexasGuid")->entries()) {
    held.insert(std::string(k.text().value_or("?")));
    EXPECT_EQ(v, h.host.lookup("TexasGuid_" + std::string(k.text().value_or("?"))));
  }
  EXPECT_EQ(held, (std::set<std::string>{"GetStepCount", "GetTypeShow", "GetTypePos", "GetMsgBoxText",
                                          "GetPlayerCount", "GetPlayerInfo", "GetTypeValue", "GetRaiseImgOffset",
                                          "GetRaiseEffOffset", "GetDoneReward", "Unload"}));
  EXPECT_EQ(h.host.module(kModule)->release, "TexasGuid_Unload");
}

}  // namespace
}  // namespace hall::test
