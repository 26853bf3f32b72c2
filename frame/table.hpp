// Table: a record keyed by field names, a list, or a map keyed by ids; one
// table may mix them. Keys are booleans, numbers or texts; nil and NaN are
// never keys. Number keys are normalised: a real with a whole value in the
// 64-bit range is stored and found as that integer, so 130.0 and 130 are one
// key and -0.0 is the key 0. (Values stored in a table keep their kind.)
//
// Reading a key without an entry gives nil; storing nil removes the key.
// The three list forms: a list from 0 with a sibling count field (the field
// decides what the host reads), a list from 1 counted by length() (entries
// from 1 up to the first missing index), and id maps without order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "value.hpp"

namespace hall {

// The order of keys: booleans, then numbers by value, then texts by bytes.
bool key_less_general(const Value& a, const Value& b) noexcept;
bool key_less_general(const Value& a, std::string_view b) noexcept;
bool key_less_general(std::string_view a, const Value& b) noexcept;
bool key_less_general(const Value& a, std::int64_t b) noexcept;
bool key_less_general(std::int64_t a, const Value& b) noexcept;

// The same order, with the common comparisons (integer with integer, text
// with text) made in line.
struct KeyLess {
  using is_transparent = void;
  bool operator()(const Value& a, const Value& b) const noexcept {
    if (a.kind() == Kind::Int && b.kind() == Kind::Int) return *a.whole() < *b.whole();
    if (a.kind() == Kind::Text && b.kind() == Kind::Text) return *a.text() < *b.text();
    return key_less_general(a, b);
  }
  bool operator()(const Value& a, std::string_view b) const noexcept {
    return a.kind() == Kind::Text ? *a.text() < b : key_less_general(a, b);
  }
  bool operator()(std::string_view a, const Value& b) const noexcept {
    return b.kind() == Kind::Text ? a < *b.text() : key_less_general(a, b);
  }
  bool operator()(const Value& a, std::int64_t b) const noexcept {
    return a.kind() == Kind::Int ? *a.whole() < b : key_less_general(a, b);
  }
  bool operator()(std::int64_t a, const Value& b) const noexcept {
    return b.kind() == Kind::Int ? a < *b.whole() : key_less_general(a, b);
  }
};

class Table {
 public:
  using Entry = std::pair<Value, Value>;
  // The entries in key order (see KeyLess), each key once.
  using Entries = std::vector<Entry>;

  Table() = default;
  Table(const Table&) = default;
  Table& operator=(const Table&) = default;
  // A table moved from is left empty, its run of whole keys included.
  Table(Table&& o) noexcept
      : entries_(std::exchange(o.entries_, {})),
        index_(std::exchange(o.index_, {})),
        stale_(std::exchange(o.stale_, false)),
        run_base_(o.run_base_),
        run_(std::exchange(o.run_, 0)) {}
  Table& operator=(Table&& o) noexcept {
    if (this != &o) {
      entries_ = std::exchange(o.entries_, {});
      index_ = std::exchange(o.index_, {});
      stale_ = std::exchange(o.stale_, false);
      run_base_ = o.run_base_;
      run_ = std::exchange(o.run_, 0);
    }
    return *this;
  }
  // A record from field/value pairs, as if each were set in turn: a later
  // field of one name wins, and nil removes what stood before it.
  Table(std::initializer_list<std::pair<std::string_view, Value>> fields);

  // The value under key, or nil. The reference is valid while the table
  // lives unchanged; copy the value to keep it.
  const Value& lookup(const Value& key) const noexcept;
  const Value& lookup(std::string_view field) const noexcept;
  const Value& lookup(const char* field) const noexcept { return lookup(std::string_view(field)); }
  const Value& lookup(std::int64_t index) const noexcept;
  const Value& lookup(int index) const noexcept { return lookup(static_cast<std::int64_t>(index)); }

  Value get(const Value& key) const { return lookup(key); }
  Value get(std::string_view field) const { return lookup(field); }
  Value get(const char* field) const { return lookup(std::string_view(field)); }
  Value get(std::int64_t index) const { return lookup(index); }
  Value get(int index) const { return lookup(static_cast<std::int64_t>(index)); }

  // Stores v under key; nil v removes the key; a nil or NaN key is ignored.
  void set(const Value& key, Value v);
  void set(std::string_view field, Value v) { set(Value(field), std::move(v)); }
  void set(const char* field, Value v) { set(Value(std::string_view(field ? field : "")), std::move(v)); }
  void set(std::int64_t index, Value v) { set(Value(index), std::move(v)); }
  void set(int index, Value v) { set(Value(index), std::move(v)); }

  // Appends at length() + 1 (a list from 1).
  void push(Value v);
  // Entries from index 1 up to the first missing index.
  std::int64_t length() const;
  std::size_t size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  const Entries& entries() const noexcept { return entries_; }

  // A table of the entries given in any order, as if each were set in turn
  // (a later entry of a key wins; nil values and non-keys are left out),
  // built by one sort instead of one insertion at a time.
  static Table from_entries(Entries entries);

  // Builds the hash index of a table that got keys out of order. A table
  // built in key order keeps its index as it grows; one that got a key in
  // the middle is searched by halves until this is called. Handing a table
  // out (share, a Value made from a Table, constant_table) calls it.
  void finish();

  // Freezes a built table for handing out.
  static TablePtr share(Table t) {
    t.finish();
    return std::make_shared<const Table>(std::move(t));
  }

 private:
  // Where a key sits in entries_, found through the hash index once the
  // table is larger than a few entries, else by a scan.
  struct Slot {
    std::uint32_t pos1 = 0;  // position + 1; 0 for an empty slot
    std::uint32_t tag = 0;   // the high bits of the key's hash
  };
  static constexpr std::size_t kScan = 8;
  static constexpr std::size_t kSmallRecord = 16;  // sorted in place when built from a field list

  template <class K>
  std::size_t position(const K& key) const noexcept;
  template <class K>
  std::size_t unindexed(const K& key) const noexcept;
  [[gnu::always_inline]] const Value& find_text(std::string_view field) const noexcept;
  [[gnu::always_inline]] const Value& find_int(std::int64_t index) const noexcept;
  const Value& find_int_probed(std::int64_t index) const noexcept;
  const Value& find_text_probed(std::string_view field) const noexcept;
  const Value& find_text_general(std::string_view field) const noexcept;
  const Value& find_other(const Value& key) const noexcept;
  const Value& value_at(std::size_t p) const noexcept;
  void reindex();
  void recount() noexcept;
  void extend_run() noexcept;
  void index_insert(std::size_t pos, std::uint64_t h);

  friend class Value;  // its member lookups take the paths above directly

  Entries entries_;
  std::vector<Slot> index_;  // empty while size() <= kScan or stale_; a power of two, at most half full
  bool stale_ = false;       // a key went in out of order since the index was built
  std::int64_t run_base_ = 0;  // entries [0, run_) hold the whole keys run_base_, run_base_ + 1, ...
  std::size_t run_ = 0;
};

// A constant table for the whole process: t, with every table and text in
// it, is copied into storage kept until the process ends, and the answer
// refers to it by address. Handing it out, or any table or text read from
// it, neither allocates nor touches a reference count, and it stays valid
// whatever the host loads or releases. For constant data built once (a
// function-local static), never per load or per call: each call keeps a
// new copy. Operations in t stay shared as they are.
Value constant_table(const Table& t);

// What build() answers, made on the first call and kept for the process:
// never destroyed, so a module loaded from exit-time code still finds it.
// Each lambda given keeps its own, made once even when threads race. For a
// module's constant data, built once instead of at each load.
template <class Build>
const auto& kept_for_process(Build build) {
  static_assert(std::is_class_v<Build>, "a lambda: plain functions of one type would share what is kept");
  static const auto* kept = new auto(build());
  return *kept;
}

// Builds a list from 1 from the values given.
TablePtr list_from_1(std::initializer_list<Value> values);

// A list from 0 with its count under count_field ("Count", "Amount", ...).
template <class Range>
Table list_from_0(const Range& values, std::string_view count_field) {
  Table t;
  std::int64_t i = 0;
  for (const auto& v : values) t.set(i++, Value(v));
  t.set(count_field, i);
  return t;
}

}  // namespace hall
