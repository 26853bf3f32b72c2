#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>

#include "frame/bytes.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Value, NumbersKeepTheirKind) {
  struct Case {
    Value v;
    Kind kind;
    const char* json;
    std::optional<std::int64_t> whole;
  } cases[] = {
      {130, Kind::Int, "130", 130},
      {130.0, Kind::Real, "130.0", 130},
      {-0.0, Kind::Real, "-0.0", 0},
      {9007199254740992.0, Kind::Real, "9.007199254740992e+15", 9007199254740992},  // 2^53
      {INT64_MAX, Kind::Int, "9223372036854775807", INT64_MAX},
      {-9223372036854775808.0, Kind::Real, "-9.223372036854776e+18", INT64_MIN},
      {9223372036854775808.0, Kind::Real, "9.223372036854776e+18", std::nullopt},  // 2^63 does not fit
      {1.5, Kind::Real, "1.5", std::nullopt},
      {kNaN, Kind::Real, "null", std::nullopt},
      {-kInf, Kind::Real, "null", std::nullopt},
      {std::uint64_t{18446744073709551615u}, Kind::Real, "1.8446744073709552e+19", std::nullopt},
      {DataNumber(96), Kind::Int, "96", 96},
      {DataNumber(1.0), Kind::Real, "1.0", 1},
      {whole_or_real(-70.0), Kind::Int, "-70", -70},
      {whole_or_real(-0.0), Kind::Int, "0", 0},
      {whole_or_real(2.5), Kind::Real, "2.5", std::nullopt},
      {whole_or_real(1e19), Kind::Real, "1e+19", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.v.kind(), c.kind) << json(c.v);
    EXPECT_EQ(json(c.v), c.json);
    EXPECT_EQ(c.v.whole(), c.whole) << json(c.v);
  }
  EXPECT_TRUE(std::signbit(*Value(-0.0).number()));
}

TEST(Value, NumbersCompareByValueAcrossKinds) {
  struct Case {
    Value a, b;
    bool equal;
  } cases[] = {
      {2, 2.0, true},
      {0, -0.0, true},
      {0.0, -0.0, true},
      {2, 2.5, false},
      {INT64_MAX, 9223372036854775808.0, false},  // the real is 2^63, one above
      {INT64_MIN, -9223372036854775808.0, true},
      {9007199254740993, 9007199254740992.0, false},  // 2^53 + 1 is not rounded onto 2^53
      {1, kNaN, false},
      {kNaN, kNaN, false},
      {1, true, false},
      {1, "1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << json(c.a) << " vs " << json(c.b);
    EXPECT_EQ(c.b == c.a, c.equal) << json(c.b) << " vs " << json(c.a);
  }
}

TEST(Value, RoundingDownNeverOverflows) {
  struct Case {
    double d;
    std::optional<std::int64_t> floored;
  } cases[] = {{-1.5, -2}, {2.999, 2}, {-0.0, 0}, {kNaN, std::nullopt}, {kInf, std::nullopt},
               {-kInf, std::nullopt}, {1e19, std::nullopt}, {-1e19, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(Value(c.d).floored(), c.floored) << c.d;
    EXPECT_EQ(floor_number(c.d), c.floored) << c.d;
  }
  EXPECT_EQ(Value("3").floored(), std::nullopt);
}

TEST(Value, OnlyNilAndFalseAreFalse) {
  EXPECT_FALSE(Value().truthy());
  EXPECT_FALSE(Value(false).truthy());
  for (const Value& v : {Value(true), Value(0), Value(0.0), Value(""), Value(Table()), Value(kNaN)})
    EXPECT_TRUE(v.truthy()) << json(v);
  EXPECT_FALSE(Value(1).is_true());
  EXPECT_TRUE(Value(true).is_true());
}

TEST(Table, NumberKeysAreNormalised) {
  Table t;
  t.set(130, "row");
  EXPECT_EQ(t.get(Value(130.0)), Value("row"));
  t.set(Value(-0.0), "zero");
  EXPECT_EQ(t.get(0), Value("zero"));
  t.set(Value(kNaN), "never");
  EXPECT_TRUE(t.get(Value(kNaN)).is_nil());
  t.set(Value(), "never");
  EXPECT_EQ(t.size(), 2u);
  t.set(Value(1.5), "half");
  EXPECT_EQ(t.get(Value(1.5)), Value("half"));
  EXPECT_TRUE(t.get(1).is_nil());
  t.set("130", "text key");
  EXPECT_EQ(t.get(130), Value("row"));  // the text "130" is a key of its own
  t.set(Value(130.0), "again");  // one key: replaces the integer's entry
  EXPECT_EQ(t.size(), 4u);
  EXPECT_EQ(t.get(130), Value("again"));
  EXPECT_EQ(t.entries().begin()->first.kind(), Kind::Int);  // stored as the integer 0
  // Close neighbours of a whole real stay apart from it.
  t.set(Value(9007199254740992.0), "2^53");
  t.set(9007199254740993, "2^53+1");
  EXPECT_EQ(t.get(9007199254740992), Value("2^53"));
  EXPECT_EQ(t.get(9007199254740993), Value("2^53+1"));
  // A table stores values as given: the real stays a real.
  t.set("r", 2.0);
  EXPECT_EQ(t.get("r").kind(), Kind::Real);
  EXPECT_EQ(json(Value(Table{{"x", 2.0}, {"y", 2}})), R"({"x":2.0,"y":2})");
}

TEST(Value, StaticTextsReferToTheirStorage) {
  static constexpr std::string_view kLong = "STR_WUPINGNAME_SLIVER_AND_MORE_THAN_SSO";
  const Value v = Value::static_text(kLong);
  ASSERT_TRUE(v.is_text());
  EXPECT_EQ(v.text()->data(), kLong.data());
  Value copy = v;
  Value moved = std::move(copy);
  EXPECT_EQ(moved.text()->data(), kLong.data());
  Value assigned = Value("owned text that is long enough to allocate");
  assigned = v;
  EXPECT_EQ(assigned.text()->data(), kLong.data());
  assigned = Value("owned again");  // from a reference back to an owned text
  EXPECT_EQ(assigned, Value("owned again"));
  EXPECT_EQ(v, Value(std::string(kLong)));  // compared by bytes, not by storage
  EXPECT_EQ(json(v), "\"" + std::string(kLong) + "\"");
  Table t;
  t.set(Value::static_text("k"), 1);
  EXPECT_EQ(t.get("k"), Value(1));
}

// Owned texts of every length up to well past what a value holds in itself:
// each keeps its bytes after its source is gone, through copies, moves and
// assignments over texts of other lengths.
TEST(Value, OwnedTextsOfEveryLengthKeepTheirBytes) {
  auto bytes = [](std::size_t n, char c) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(c + i % 7));
    return s;
  };
  const std::size_t longest = Value::kInlineText + 19;
  for (std::size_t n = 0; n <= longest; ++n) {
    const std::string want = bytes(n, 'a');
    std::string source = want;
    Value v(std::string_view{source});
    source.assign(source.size(), '#');
    ASSERT_EQ(v.text(), want) << n;
    Value copy = v;
    EXPECT_EQ(copy.text(), want) << n;
    if (n > 0) {
      EXPECT_NE(copy.text()->data(), v.text()->data()) << n;  // each owns its bytes
    }
    Value moved = std::move(copy);
    EXPECT_EQ(moved.text(), want) << n;
    ASSERT_TRUE(copy.is_nil()) << n;  // moved from: nil, and usable again
    copy = Value("again");
    EXPECT_EQ(copy.text(), "again") << n;
    for (std::size_t m : {std::size_t{0}, std::size_t{5}, Value::kInlineText, Value::kInlineText + 1, longest}) {
      Value other(bytes(m, 'A'));
      other = v;
      EXPECT_EQ(other.text(), want) << n << " over " << m;
      Value back(bytes(m, 'A'));
      moved = back;
      EXPECT_EQ(moved.text(), bytes(m, 'A')) << n << " then " << m;
      moved = std::move(other);
      EXPECT_EQ(moved.text(), want) << n << " moved over " << m;
    }
    const Value& self = moved;
    moved = self;
    EXPECT_EQ(moved.text(), want) << n;
    EXPECT_EQ(moved, Value(want)) << n;
    EXPECT_EQ(Value(want.c_str()), v) << n;
    // Written in place: the same text, and a writer that fails leaves nothing behind.
    const Value written = Value::written_text(n, [&](char* out) { std::memcpy(out, want.data(), n); });
    EXPECT_EQ(written.text(), want) << n;
    EXPECT_THROW(Value::written_text(n, [](char*) { throw std::runtime_error("no room"); }), std::runtime_error);
  }
}

TEST(Table, ConstantTablesAreKeptAndHandedOutByAddress) {
  Value c;
  {
    Table inner{{"name", std::string("a text long enough to live on the heap")}, {"n", 2.0}};
    Table outer;
    outer.set("inner", std::move(inner));
    outer.push(Table{{"x", 1}});
    c = constant_table(outer);
  }  // the table it was made from is gone
  ASSERT_TRUE(c.is_table());
  EXPECT_EQ(c.table_ptr().use_count(), 0);  // no owner to count
  const Value inner = c["inner"];
  EXPECT_EQ(inner.table_ptr().use_count(), 0);
  EXPECT_EQ(inner.table(), c["inner"].table());
  EXPECT_EQ(inner["name"].text()->data(), c["inner"]["name"].text()->data());
  EXPECT_EQ(json(c), R"({"1":{"x":1},"inner":{"n":2.0,"name":"a text long enough to live on the heap"}})");
  // Constant data outlives whatever held it: a released module's announcement.
  TestHost h({"ini/update_announce"});
  const Value list = h("update_announce", {"announce"});
  h("update_announce", {"Unload"});
  EXPECT_EQ(json(list[1]["title"]), R"("STR_UPDATE_ANNOUNCE_TITLE1")");
}

TEST(Table, StoringNilRemovesTheKey) {
  Table t{{"a", 1}, {"b", Value()}};
  EXPECT_EQ(t.size(), 1u);
  t.set("a", Value());
  EXPECT_TRUE(t.empty());
  EXPECT_TRUE(t.get("a").is_nil());
}

// A field list builds the table that setting its fields in turn builds: a
// later field of one name wins, nil removes what stood before it. Short
// lists are sorted in place and long ones through from_entries.
TEST(Table, AFieldListIsSetInTurn) {
  using Fields = std::vector<std::pair<std::string_view, Value>>;
  auto in_turn = [](const Fields& fields) {
    Table t;
    for (const auto& [k, v] : fields) t.set(k, v);
    return t;
  };
  auto same = [](const Table& a, const Table& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!(a.entries()[i].first == b.entries()[i].first) || !(a.entries()[i].second == b.entries()[i].second))
        return false;
    return true;
  };
  const Table shorter{{"m", 1}, {"b", 2}, {"m", 3}, {"z", 4}, {"a", 5}, {"z", Value()}, {"q", Value()}, {"q", 6}};
  EXPECT_TRUE(same(shorter, in_turn({{"m", 1}, {"b", 2}, {"m", 3}, {"z", 4}, {"a", 5}, {"z", Value()},
                                     {"q", Value()}, {"q", 6}})));
  EXPECT_EQ(json(Value(shorter)), R"({"a":5,"b":2,"m":3,"q":6})");
  const Table longer{{"r", 1},  {"c", 2},  {"k", 3},  {"a", 4},  {"x", 5},  {"c", 6},  {"f", 7},
                     {"g", 8},  {"h", 9},  {"i", 10}, {"j", 11}, {"k", 12}, {"l", 13}, {"m", 14},
                     {"n", 15}, {"o", 16}, {"p", 17}, {"x", Value()}};
  EXPECT_TRUE(same(longer, in_turn({{"r", 1},  {"c", 2},  {"k", 3},  {"a", 4},  {"x", 5},  {"c", 6},
                                    {"f", 7},  {"g", 8},  {"h", 9},  {"i", 10}, {"j", 11}, {"k", 12},
                                    {"l", 13}, {"m", 14}, {"n", 15}, {"o", 16}, {"p", 17}, {"x", Value()}})));
  EXPECT_EQ(longer.lookup("c"), Value(6));
  EXPECT_EQ(longer.lookup("k"), Value(12));
  EXPECT_TRUE(longer.lookup("x").is_nil());
}

// Runs of every length up to 40 bytes are equal only when every byte is:
// one differing byte anywhere, the words read overlapping included, makes
// them differ.
TEST(Bytes, RunsAreEqualOnlyWhenEveryByteIs) {
  for (std::size_t n = 0; n <= 40; ++n) {
    std::string a(n, 'a');
    for (std::size_t i = 0; i < n; ++i) a[i] = static_cast<char>('a' + i % 26);
    const std::string b = a;
    ASSERT_TRUE(bytes::same(a.data(), b.data(), n)) << n;
    for (std::size_t at = 0; at < n; ++at) {
      std::string c = a;
      c[at] = '#';
      ASSERT_FALSE(bytes::same(a.data(), c.data(), n)) << n << " " << at;
    }
  }
}

// Names of every length class, in a record small enough to be scanned, one
// with an index, and one whose index is stale: each is found, and in the
// scanned and stale tables a name that differs from one in any single byte
// is not (in an indexed table such a name mostly hashes elsewhere).
TEST(Table, FieldNamesAreFoundByEveryByte) {
  const std::size_t lengths[] = {0, 1, 3, 4, 7, 8, 9, 16, 17, 31, 32, 33, 47, 48, 70};
  auto name = [](std::size_t length, std::size_t which) {
    std::string s(length, 'a');
    for (std::size_t i = 0; i < length; ++i) s[i] = static_cast<char>('a' + (i * 7 + which) % 26);
    return s;
  };
  for (std::size_t fields : {3, 8, 9, 40}) {
    for (std::size_t first = 0; first < std::size(lengths); ++first) {
      for (bool in_order : {true, false}) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < fields; ++i)
          names.push_back(name(lengths[(first + i) % std::size(lengths)], i / std::size(lengths)));
        std::vector<std::string> order = names;
        std::sort(order.begin(), order.end());
        if (!in_order) std::reverse(order.begin(), order.end());  // a key before the end leaves the index stale
        Table t;
        for (const std::string& n : order) t.set(std::string_view(n), static_cast<std::int64_t>(n.size()));
        const Value indexed = Table::share(t);
        for (const std::string& n : names) {
          const Value want = static_cast<std::int64_t>(n.size());
          ASSERT_EQ(t.lookup(std::string_view(n)), want) << fields << " " << n;
          ASSERT_EQ(indexed.lookup(std::string_view(n)), want) << fields << " " << n;
          for (std::size_t at = 0; at < n.size(); ++at) {
            std::string other = n;
            other[at] = '#';
            ASSERT_TRUE(t.lookup(std::string_view(other)).is_nil()) << fields << " " << n << " " << at;
          }
          ASSERT_TRUE(t.lookup(std::string_view(n + "#")).is_nil());
        }
      }
    }
  }
}

TEST(Table, LengthCountsFromOneToTheFirstGap) {
  auto build = [](std::initializer_list<Value> keys) {
    Table t;
    for (const Value& k : keys) t.set(k, true);
    return t;
  };
  struct Case {
    Table t;
    std::int64_t length;
  } cases[] = {
      {build({}), 0},
      {build({1, 2, 3}), 3},
      {build({1, 2, 4}), 2},
      {build({0, 1, 2}), 2},     // a list from 0 is walked by its count field, not its length
      {build({2, 3}), 0},
      {build({1, 1.5, 2}), 2},
      {build({1, "2", 2}), 2},
  };
  for (const auto& c : cases) EXPECT_EQ(c.t.length(), c.length) << json(Value(c.t));
  Table list;
  list.set("Amount", 2);
  list.push("a");
  list.push("b");
  EXPECT_EQ(list.length(), 2);
  EXPECT_EQ(list.get(2), Value("b"));
}

// Random stores and removals over a mixed pool of keys (small and large
// tables, in and out of order, whole reals, keys with a fraction, texts
// sharing long prefixes), checked after each step against an ordered map:
// every key reads what the map holds and the entries come in key order.
TEST(Table, StoresAndLookupsMatchAnOrderedMap) {
  std::vector<Value> pool;
  for (int i = -3; i < 40; ++i) pool.emplace_back(i);
  for (int i = 0; i < 30; ++i) pool.emplace_back("STR_ITEM_TYPE_42000" + std::to_string(i));
  for (const char* k : {"", "a", "ab", "abcd", "abce", "abcdefg", "abcdefgh", "abcdefghi", "X",
                        "STR_NPC_ID_6297_with_a_long_tail_of_bytes_1", "STR_NPC_ID_6297_with_a_long_tail_of_bytes_2"})
    pool.emplace_back(k);
  for (double d : {0.5, 1.5, -2.25, 1e19, 5.0, -0.0}) pool.emplace_back(d);  // 5.0 and -0.0 are the keys 5 and 0
  pool.emplace_back(true);
  pool.emplace_back(false);
  std::uint64_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return seed >> 33;
  };
  for (int round = 0; round < 25; ++round) {  // the last rounds use the whole pool
    Table t;
    std::map<Value, Value, KeyLess> model;
    Table::Entries given;  // every store in turn, for a table built in one go
    const std::size_t span = 4 + round * 4;  // how much of the pool this round uses
    for (int step = 0; step < 300; ++step) {
      const Value& key = pool[next() % std::min(span, pool.size())];
      if (next() % 4 == 0) {
        t.set(key, Value());
        model.erase(key);
        given.emplace_back(key, Value());
      } else {
        const auto v = static_cast<std::int64_t>(next() % 1000);
        t.set(key, v);
        model.insert_or_assign(key, Value(v));
        given.emplace_back(key, v);
      }
      // A whole real reads the integer's entry.
      t.set(Value(2.0), Value());
      model.erase(Value(2));
      given.emplace_back(Value(2.0), Value());
      if (step % 25 == 0) {  // on the way too, while lists grow and shrink at either end
        for (int i = -4; i < 41; ++i) {
          auto it = model.find(Value(i));
          ASSERT_EQ(t.lookup(std::int64_t{i}), it == model.end() ? Value() : it->second) << round << " " << i;
        }
      }
    }
    ASSERT_EQ(t.size(), model.size());
    const Table at_once = Table::from_entries(given);
    ASSERT_EQ(at_once.size(), model.size());
    for (std::size_t e = 0; e < model.size(); ++e) {
      EXPECT_EQ(at_once.entries()[e].first.kind(), t.entries()[e].first.kind());
      EXPECT_EQ(at_once.entries()[e], t.entries()[e]);
    }
    std::size_t i = 0;
    for (const auto& [k, v] : model) {
      EXPECT_EQ(t.entries()[i].first, k);
      EXPECT_EQ(t.entries()[i].second, v);
      ++i;
    }
    // Before and after the index of a table built out of order is rebuilt.
    for (int pass = 0; pass < 2; ++pass) {
      for (const Value& k : pool) {
        auto it = model.find(k);
        EXPECT_EQ(t.lookup(k), it == model.end() ? Value() : it->second) << json(k);
        if (auto w = k.whole()) {
          EXPECT_EQ(t.lookup(*w), t.lookup(Value(static_cast<double>(*w))));
        }
        if (auto s = k.text()) {
          EXPECT_EQ(t.lookup(*s), t.lookup(k));
        }
      }
      t.finish();
    }
  }
}

// A key read out of the table itself stays valid while the entries move to
// make room for it.
TEST(Table, AKeyTakenFromTheTableItselfGoesInWhole) {
  for (int n : {8, 15, 16, 31}) {
    Table t;
    for (int i = 1; i <= n; ++i) t.set(i, "v" + std::to_string(i));
    t.set(t.lookup(3), 1);
    EXPECT_EQ(t.size(), static_cast<std::size_t>(n + 1)) << n;
    EXPECT_EQ(t.lookup("v3"), Value(1)) << n;
    t.set("v3", 2);
    EXPECT_EQ(t.size(), static_cast<std::size_t>(n + 1)) << n;
    EXPECT_EQ(t.lookup("v3"), Value(2)) << n;
  }
}

// Handing a table out moves it; what is left reads as an empty table.
TEST(Table, AMovedFromTableReadsAsEmpty) {
  Table t;
  for (int i = 1; i <= 20; ++i) t.set(i, i);
  const Value kept(std::move(t));
  EXPECT_TRUE(t.lookup(std::int64_t{3}).is_nil());
  EXPECT_EQ(t.length(), 0);
  t.push(5);
  EXPECT_EQ(t.get(1), Value(5));
  Table u;
  for (int i = 1; i <= 20; ++i) u.set(i, i);
  Table w;
  w = std::move(u);
  EXPECT_TRUE(u.lookup(std::int64_t{1}).is_nil());
  EXPECT_EQ(w.lookup(std::int64_t{20}), Value(20));
  EXPECT_EQ(kept[20], Value(20));
}

// A moved-from value is nil, whatever it held, by construction and by
// assignment: no kind is left with a null table or operation behind it.
TEST(Value, AMovedFromValueIsNil) {
  const Value op = bind([] { return 7; });
  const Table shared{{"x", 1}};
  const Value constant = constant_table(Table{{"y", 2}});
  struct Case {
    const char* name;
    Value value;
  };
  const Case cases[] = {
      {"operation", op},
      {"shared table", Value(shared)},
      {"constant table", constant},
      {"owned text", Value(std::string(40, 'a'))},
      {"inline text", Value("short")},
      {"static text", Value::static_text("static")},
      {"integer", Value(3)},
      {"real", Value(2.5)},
      {"boolean", Value(true)},
  };
  for (const Case& c : cases) {
    Value from = c.value;
    Value to(std::move(from));
    EXPECT_EQ(to, c.value) << c.name;
    Value assigned_from = c.value;
    Value assigned(std::string(40, 'b'));
    assigned = std::move(assigned_from);
    EXPECT_EQ(assigned, c.value) << c.name;
    for (Value* moved : {&from, &assigned_from}) {
      EXPECT_TRUE(moved->is_nil()) << c.name;
      EXPECT_FALSE(moved->is_op()) << c.name;
      EXPECT_FALSE(moved->is_table()) << c.name;
      EXPECT_EQ(moved->table(), nullptr) << c.name;
      EXPECT_TRUE(moved->call({}).is_nil()) << c.name;
      EXPECT_TRUE(moved->lookup("x").is_nil()) << c.name;
      *moved = c.value;  // usable again
      EXPECT_EQ(*moved, c.value) << c.name;
    }
  }
  EXPECT_EQ(op.call({}), Value(7));
}

TEST(Value, MembersOfNonTablesAreNil) {
  EXPECT_TRUE(Value(5)["x"].is_nil());
  EXPECT_TRUE(Value("text")[1].is_nil());
  Value rec = Table{{"inner", Table{{"x", 7}}}};
  EXPECT_EQ(rec["inner"]["x"], Value(7));
  EXPECT_TRUE(rec["missing"]["x"].is_nil());
}

TEST(Json, ValuesPrintAsJson) {
  Table mixed;
  mixed.set(0, "a");
  mixed.set("Amount", 1);
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {Value(), "null"},
      {Value(kNaN), "null"},
      {Value(2.5), "2.5"},
      {Value(9999900000000), "9999900000000"},
      {Value("a\"b\n"), "\"a\\\"b\\n\""},
      {Value(*list_from_1({1, "x"})), "[1,\"x\"]"},
      {Value(mixed), "{\"0\":\"a\",\"Amount\":1}"},
      {Value(Table()), "{}"},
      {Value(std::string("\xff")), "\"\xef\xbf\xbd\""},
  };
  for (const auto& c : cases) EXPECT_EQ(json(c.v), c.text);
}

}  // namespace
}  // namespace hall::test
