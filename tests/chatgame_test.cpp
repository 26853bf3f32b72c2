/*
 * Tests the chat button lookups of the chatgame module, by game type and by slot-machine NPC id,
 * along with its wagering levels and its release. The two lookups are tied together: game type 4
 * answers a whole record per style, and that record must agree field by field with what
 * GetSlotData reads for an NPC of the same style. Unknown keys answer nil throughout. Each test
 * loads its own host, so the one that calls Unload cannot affect the others.
 */
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/chatgame";

// The key is a game type in one test and an NPC id in another. An empty want stands for nil.
struct Case {
  Value key;
  const char* field;
  Value want;
};

TEST(ChatGame, ButtonByGameType) {
  TestHost h({kModule});
  // A float with a whole value finds the same record as the integer, so 2.0 reads game 2. Field
  // names are case-sensitive: "Base" answers for game 1 and "base" does not.
  const Case cases[] = {
      {5, "Base", 5},
      {1, "Base", 7},
      {2, "BtnAni", "MetropolisMainUIChatBtn"},
      {2.0, "BtnAni", "MetropolisMainUIChatBtn"},
      {3, "DefaultBtnX", 5},
      {6, "Base", {}},
      {0, "Base", {}},
      {Value(), "Base", {}},
      // The slot machines have their records only per style.
      {4, "DefaultBtnX", {}},
      {4, "BtnAni", {}},
      {1, "base", {}},
      {1, "", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(h("ChatGame_GetChatGameData", {c.key, c.field}), c.want) << json(c.key) << " " << c.field;
}

TEST(ChatGame, SlotMachineEntryHoldsOneRecordPerStyle) {
  TestHost h({kModule});
  // Game 4 under a style answers that style's record, the one an NPC id of the
  // style reads.
  const struct {
    Value style;
    std::int64_t npc;
  } styles[] = {{0, 24400}, {1, 29352}, {2, 24774}, {2.0, 29358}};
  // Each row pairs a style with an NPC id known to use it, and both routes have to give the same
  // six fields.
  for (const auto& c : styles) {
    Value rec = h("ChatGame_GetChatGameData", {4, c.style});
    ASSERT_TRUE(rec.is_table()) << json(c.style);
    for (const char* f : {"DefaultBtnX", "DefaultBtnY", "DefaultBtnW", "DefaultBtnH", "BtnAni", "Base"})
      EXPECT_EQ(rec[f], h("ChatGame_GetSlotData", {c.npc, f})) << json(c.style) << " " << f;
  }
  // The style must be a number equal to 0, 1 or 2: the text "0" is not converted and 0.5 is not
  // rounded.
  for (const Value& none : {Value(3), Value(-1), Value("0"), Value(0.5), Value()})
    EXPECT_TRUE(h("ChatGame_GetChatGameData", {4, none}).is_nil()) << json(none);
  // Other games hold no records by number.
  EXPECT_TRUE(h("ChatGame_GetChatGameData", {1, 0}).is_nil());
}

TEST(ChatGame, SlotMachineButtonByNpcStyle) {
  TestHost h({kModule});
  // Every slot-machine NPC id reads the whole record of its style.
  struct Style {
    std::int64_t x, y, w, hgt;
    const char* ani;
  } styles[] = {{10090, 650, 76, 72, "slotssl_ltbtn"}, {10015, 590, 80, 80, "slotshd_ltbtn"},
                {10015, 570, 80, 80, "slotshd_ltbtn"}};
  // The second number indexes the styles array above. Styles 1 and 2 differ only in the button's
  // y, 590 against 570, so that field alone tells them apart.
  const std::pair<std::int64_t, int> npcs[] = {{24400, 0}, {24401, 0}, {24403, 0}, {24773, 0}, {29352, 1},
                                               {29354, 1}, {24774, 2}, {29356, 2}, {29358, 2}};
  for (const auto& [npc, style] : npcs) {
    const Style& st = styles[style];
    const std::pair<const char*, Value> fields[] = {{"DefaultBtnX", st.x}, {"DefaultBtnY", st.y},
                                                    {"DefaultBtnW", st.w}, {"DefaultBtnH", st.hgt},
                                                    {"BtnAni", st.ani},   {"Base", 7}};
    for (const auto& [field, want] : fields) EXPECT_EQ(h("ChatGame_GetSlotData", {npc, field}), want) << npc << " " << field;
  }
  // Ids lying between valid ones, such as 24402 and 29353, have no style, so the ids form a list
  // and not a range. Game type 4 is no NPC id either and answers nil.
  const Case cases[] = {
      {24774, "DefaultBtnX", 10015},  // style 2
      {24774, "DefaultBtnY", 570},
      {24773, "DefaultBtnX", 10090},  // style 0
      {29354, "DefaultBtnY", 590},    // style 1
      {29354, "BtnAni", "slotshd_ltbtn"},
      {24402, "DefaultBtnX", {}},
      {29353, "DefaultBtnX", {}},
      {4, "DefaultBtnX", {}},
      {0, "DefaultBtnX", {}},
      {Value(), "DefaultBtnX", {}},
      {24774, "Nope", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(h("ChatGame_GetSlotData", {c.key, c.field}), c.want) << json(c.key) << " " << c.field;
}

TEST(ChatGame, WageringLevelsIgnoreArguments) {
  TestHost h({kModule});
  // Only the first list spells out its type: the compiler deduces the element type of the outer
  // braces from it, and the bare lists follow.
  for (std::initializer_list<Value> args : {std::initializer_list<Value>{}, {1}, {"x", 99, true}}) {
    EXPECT_EQ(h("ChatGame_GetShareBoyiLev", args), Value(15));
    EXPECT_EQ(h("ChatGame_GetCrossChatBoyiLev", args), Value(5));
    EXPECT_EQ(h("ChatGame_GetCrossChatBoyiLevReceive", args), Value(5));
  }
}

TEST(ChatGame, ReleaseKeepsEverything) {
  TestHost h({kModule});
  // The names are copied before the release, so the loop below still checks the full list even if
  // Unload were to change the record.
  std::vector<std::string> before = h.host.module(kModule)->names;
  EXPECT_EQ(h.host.module(kModule)->release, "ChatGame_Unload");
  // Unload answers nil and leaves both the operations and their data in place, so the lookups
  // after it must give the same values as before.
  EXPECT_TRUE(h("ChatGame_Unload").is_nil());
  for (const auto& n : before) EXPECT_TRUE(h.has_op(n)) << n;
  EXPECT_EQ(h("ChatGame_GetChatGameData", {5, "Base"}), Value(5));
  EXPECT_EQ(h("ChatGame_GetSlotData", {24774, "DefaultBtnY"}), Value(570));
  EXPECT_EQ(h("ChatGame_GetShareBoyiLev"), Value(15));
}

TEST(ChatGame, ObjectHoldsTheOperations) {
  TestHost h({kModule});
  std::set<std::string> held;
  for (const auto& [k, v] : h.host.object("ChatGame")->entries()) {
    held.insert(std::string(k.text().value_or("?")));
    // The object has to hold the very operation published under the prefixed name, Unload
    // included. The set comparison after the loop then catches a missing or extra key.
    EXPECT_EQ(v, h.host.lookup("ChatGame_" + std::string(k.text().value_or("?"))));
  }
  EXPECT_EQ(held, (std::set<std::string>{"GetChatGameData", "GetSlotData", "GetShareBoyiLev", "GetCrossChatBoyiLev",
                                          "GetCrossChatBoyiLevReceive", "Unload"}));
}

}  // namespace
}  // namespace hall::test
