#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/texasguid";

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
  EXPECT_EQ(h("TexasGuid_GetTypeShow", {1}), Value(false));
}

TEST(TexasGuid, Positions) {
  TestHost h({kModule});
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
  EXPECT_EQ(json(h("TexasGuid_GetTypeValue", {1, "nextpos"})), json(Table{{"x", 948}, {"y", 190}}));
}

TEST(TexasGuid, StagedPlayersDefaultByField) {
  TestHost h({kModule});
  for (const Value& step : {Value(1), Value(3), Value(25), Value()}) {
    EXPECT_EQ(h("TexasGuid_GetPlayerCount", {step}), Value(0)) << json(step);
    const Case fields[] = {{step, "Name", ""}, {step, "suit", ""},  {step, "value", ""},
                           {step, "betType", -3}, {step, "betNum", 0}, {step, "", 0}};
    for (const auto& c : fields)
      EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {c.step, 1, c.key}), c.want) << json(step) << " " << c.key;
  }
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {1, 1}), Value(0));
}

TEST(TexasGuid, OffsetsAndTheDoneReward) {
  TestHost h({kModule});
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
  h("TexasGuid_Unload");
  EXPECT_EQ(h("TexasGuid_GetStepCount"), Value(0));
  EXPECT_EQ(h("TexasGuid_GetTypeShow", {3, "typesimg"}), Value(false));
  EXPECT_EQ(h("TexasGuid_GetTypeShow", {1, "EmptyDealtCard"}), Value(true));
  EXPECT_EQ(h("TexasGuid_GetTypePos", {1, "nextpos", "x"}), Value(0));
  EXPECT_EQ(h("TexasGuid_GetMsgBoxText", {2, "msgboxtext"}), Value(""));
  EXPECT_EQ(h("TexasGuid_GetTypeValue", {1, "msgbox"}), Value(0));
  EXPECT_EQ(h("TexasGuid_GetPlayerInfo", {1, 1, "betType"}), Value(-3));
  EXPECT_EQ(h("TexasGuid_GetRaiseEffOffset", {"x"}), Value(50));
  EXPECT_EQ(h("TexasGuid_GetDoneReward"), Value(41));
}

TEST(TexasGuid, ObjectHoldsTheOperations) {
  TestHost h({kModule});
  std::set<std::string> held;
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
