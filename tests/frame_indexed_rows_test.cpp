// IndexedRows answers what the rows' own lookups answer, for keys of every
// kind, and by reference into the rows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/indexed_rows.hpp"
#include "frame/table.hpp"

namespace hall {
namespace {

TEST(IndexedRows, AnswersWhatTheRowsLookupsAnswer) {
  Table rows;
  rows.set(401, Table{{"MapID", *list_from_1({1002, 1036})}, {"Event", 2}, {"GoalDescribe", "smelt"}});
  rows.set(301, Table{{"Event", 1}, {"GUIID", 930}});
  rows.set(8201, Table{{"Event", 3}, {"MapID", 7}});
  rows.set(-5, Table{{"X", false}});
  rows.set(7, 70);  // not a record
  // The number 401, the text "401" and the boolean true are three separate keys, each with its own
  // row, so a lookup that confused their kinds would return the wrong Event.
  rows.set("401", Table{{"Event", "by text"}});
  rows.set(Value(true), Table{{"Event", "by boolean"}});
  Table with_number_fields{{"Event", 9}};
  with_number_fields.set(1, "one");
  rows.set(9, std::move(with_number_fields));
  const Value value = constant_table(rows);
  const IndexedRows indexed(value);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Value ids[] = {401, 301, 8201, -5, 7, 9, 401.0, 401.5, "401", true, false, Value(), 0, 402,
                       std::numeric_limits<std::int64_t>::min(), nan, *list_from_1({401})};
  const Value fields[] = {"MapID", "Event", "GoalDescribe", "GUIID", "X", "Y", "", "mapid", 1, 1.0, true, Value(), nan};
  int found = 0;
  for (std::size_t i = 0; i < std::size(ids); ++i)
    for (std::size_t j = 0; j < std::size(fields); ++j) {
      const Value& id = ids[i];
      const Value& field = fields[j];
      const Value& want = value.lookup(id).lookup(field);
      const Value& got = indexed.find(id, field);
      // A miss is recognised by address: both ways must answer the one kNoValue object, or
      // neither.
      EXPECT_EQ(&got == &kNoValue, &want == &kNoValue) << "id " << i << ", field " << j;
      if (&want != &kNoValue) {
        EXPECT_EQ(&got, &want) << "id " << i << ", field " << j;
      }
      // Comparing by value works here because no row holds a NaN, which would not equal itself.
      EXPECT_EQ(got, want);
      found += !want.is_nil();
    }
  // By id: 401 gives 3, 301 and 8201 give 2 each, -5 gives 1 (a stored false is not nil), 9 gives
  // 3 (field 1 is read again as 1.0), 401.0 gives 3, and "401" and true give 1 each.
  EXPECT_EQ(found, 16);
  EXPECT_TRUE(IndexedRows().find(401, "MapID").is_nil());
  // The rows are kept: nothing else need hold them.
  IndexedRows kept;
  {
    Table own;
    own.set(3, Table{{"Name", "a text long enough to own its memory"}});
    kept = IndexedRows(Value(std::move(own)));
  }
  EXPECT_EQ(kept.find(3, "Name"), Value("a text long enough to own its memory"));
  // A value that is no table makes an index that finds nothing.
  EXPECT_TRUE(IndexedRows(Value(5)).find(401, "MapID").is_nil());
}

}  // namespace
}  // namespace hall
