/*
 * Checks constant records, which are plain arrays of named scalar fields, and the ways of reading
 * them. Lookups by name scan for the first match and answer a null pointer, nil or a given
 * fallback when there is none. Turning a record into a table follows the other rule, where the
 * last field of a name wins. The shared constants repeat a field name and a record name so that
 * the two rules give different answers.
 */
#include "frame/record.hpp"

#include "support.hpp"

namespace hall::test {
namespace {

constexpr Field kDealer[] = {
    {"Model", "heguan4"}, {"Time", 1.5}, {"Seats", 9}, {"Shown", true}, {"Hidden", false}, {"Seats", 6},
};
constexpr Field kEmpty[] = {{"Only", 1}};
constexpr NamedRecord kRecords[] = {{"Dealer", kDealer}, {"Other", kEmpty}, {"Dealer", kEmpty}};

TEST(Record, FieldsAnswerTheirValueAsWritten) {
  struct Case {
    std::optional<std::string_view> name;
    Value want;
  } cases[] = {
      {"Model", "heguan4"}, {"Time", 1.5},   {"Seats", 9},           // the first field of a name
      {"Shown", true},      {"Hidden", false}, {"model", Value()},   // names compare exactly
      {"", Value()},        {"Missing", Value()}, {std::nullopt, Value()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(field_of(kDealer, c.name), c.want) << c.name.value_or("(none)");
    // A pointer is expected exactly where the wanted value is not nil, so Hidden must be found
    // although its value is false.
    EXPECT_EQ(find_field(kDealer, c.name) != nullptr, !c.want.is_nil()) << c.name.value_or("(none)");
  }
  // The kind is checked separately because numbers compare by value across kinds: a real 9.0 would
  // also equal 9 above.
  EXPECT_EQ(to_value(Scalar(9)).kind(), Kind::Int);
  EXPECT_EQ(to_value(Scalar(true)).kind(), Kind::Bool);
  EXPECT_EQ(to_value(Scalar("9")).kind(), Kind::Text);
}

TEST(Record, AMissingFieldAnswersTheFallback) {
  EXPECT_EQ(field_of(kDealer, "Missing", 0), Value(0));
  EXPECT_EQ(field_of(kDealer, std::nullopt, "x"), Value("x"));
  EXPECT_EQ(field_of(kDealer, "Hidden", 0), Value(false));  // a stored false is a value
  EXPECT_EQ(field_of(Record{}, "Model", 7), Value(7));
}

TEST(Record, RecordsAreFoundByName) {
  const NamedRecord* r = find_record(kRecords, "Dealer");
  ASSERT_NE(r, nullptr);
  // Comparing addresses shows that the fields are the original array, not a copy, and that the
  // later "Dealer", which holds kEmpty, was passed over.
  EXPECT_EQ(r->fields.data(), kDealer);  // the first record of a name
  EXPECT_EQ(find_record(kRecords, "dealer"), nullptr);
  EXPECT_EQ(find_record(kRecords, std::nullopt), nullptr);
  EXPECT_EQ(find_record({}, "Dealer"), nullptr);
}

TEST(Record, TablesHoldEveryFieldUnderItsName) {
  Table t = record_table(kDealer);
  EXPECT_EQ(t.get("Model"), Value("heguan4"));
  EXPECT_EQ(t.get("Seats"), Value(6));  // a later field of a name replaces an earlier one
  EXPECT_EQ(t.get("Hidden"), Value(false));

  Table prefixed;
  // The prefix is joined to the name to form the key, so one record can go into a table twice
  // without its second copy replacing the first.
  put_fields(prefixed, kEmpty, "Stage1_");
  put_fields(prefixed, kEmpty, "Stage2_");
  EXPECT_EQ(prefixed.get("Stage1_Only"), Value(1));
  EXPECT_EQ(prefixed.get("Stage2_Only"), Value(1));
  EXPECT_TRUE(prefixed.get("Only").is_nil());

  TablePtr shared = shared_record({fields::num("x", 5), fields::txt("y", "up")});
  EXPECT_EQ(shared->get("x"), Value(5));
  EXPECT_EQ(shared->get("y"), Value("up"));
}

}  // namespace
}  // namespace hall::test
