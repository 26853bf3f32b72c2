// ConfigValue: every argument and result at the host boundary.
//
// A value is one of: no value (nil), a boolean, a number, a text (a byte
// string), a table or an operation. A number keeps the kind it was made with:
// a 64-bit integer (exact up to 2^63 - 1) or a real, so 2.0 stays the real 2.0
// and -0.0 stays -0.0. Numbers compare by value across the two kinds (2 == 2.0,
// 0 == -0.0; NaN equals nothing); whole() and floored() answer for whole reals
// as for integers. Table keys are normalised (see table.hpp).
//
// Texts are owned, or held by reference when their storage outlives every
// value made from them (StaticText: literals, constexpr rows, constant
// tables); such a text is made, copied and handed out without allocating.
// An owned text of up to kInlineText (21) bytes is held in the value itself
// and allocates nothing either; a longer one has a buffer of its own.
// Tables are shared, or held by reference when kept for the process
// (constant_table); copies of those count nothing.
//
// Truth: only nil and false are false; 0 and "" are true.
//
// A moved-from value is nil, whatever it held.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <new>

#include "bytes.hpp"

namespace hall {

class Value;
class Table;

using Args = std::span<const Value>;
// An operation: a callable over the arguments, behind one call through a
// pointer (the callable is stored in the same object).
class Function {
 public:
  Value operator()(Args args) const;

 protected:
  using Invoke = Value (*)(const Function&, Args);
  explicit Function(Invoke invoke) noexcept : invoke_(invoke) {}
  ~Function() = default;

 private:
  Invoke invoke_;
};
// Tables and operations are shared and immutable once handed out: the host
// reads a module's table in place but can never change it.
using TablePtr = std::shared_ptr<const Table>;
using OpPtr = std::shared_ptr<const Function>;

enum class Kind : std::uint8_t { Nil, Bool, Int, Real, Text, Table, Op };

// The whole number a real holds, or nothing for fractions, NaN, infinities
// and values outside the 64-bit range. Never undefined behaviour.
std::optional<std::int64_t> whole_number(double d) noexcept;
// The real rounded down to a whole number, with the same guards.
std::optional<std::int64_t> floor_number(double d) noexcept;
// The exact order of an integer and a real (no rounding of either);
// unordered when d is NaN.
std::partial_ordering number_order(std::int64_t i, double d) noexcept;

class Value;
// A computed number whose rule makes it whole (a count, a rounded value, an
// offset from whole data): the integer it equals when whole and in range,
// else the real.
Value whole_or_real(double d) noexcept;

// A number constant of a data row, kept as it is written: `96` is the
// integer 96 and `0.5` or `1.0` a real, so one column can mix the two the way
// the data does. Converts to a Value of the same kind.
class DataNumber {
 public:
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  constexpr DataNumber(T i) noexcept : real_(false), i_(static_cast<std::int64_t>(i)) {}
  constexpr DataNumber(double d) noexcept : real_(true), d_(d) {}

  constexpr bool is_real() const noexcept { return real_; }
  // The number as a real, for arithmetic.
  constexpr double real() const noexcept { return real_ ? d_ : static_cast<double>(i_); }

 private:
  friend class Value;
  bool real_;
  union {
    std::int64_t i_;
    double d_;
  };
};

// A text whose storage outlives every value made from it: a literal, a
// constexpr row, a text of a constant table (constant_table). A Value made
// from it refers to that storage.
struct StaticText {
  std::string_view text;
};

class Value {
 public:
  constexpr Value() noexcept {}
  constexpr Value(std::nullopt_t) noexcept {}
  Value(bool b) noexcept : head_(make_head(Kind::Bool)), i_(b ? 1 : 0) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  Value(T i) noexcept {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      if (i > static_cast<T>(INT64_MAX)) {
        head_ = make_head(Kind::Real);
        d_ = static_cast<double>(i);
        return;
      }
    }
    head_ = make_head(Kind::Int);
    i_ = static_cast<std::int64_t>(i);
  }
  Value(double d) noexcept : head_(make_head(Kind::Real)), d_(d) {}
  Value(float f) noexcept : Value(static_cast<double>(f)) {}
  Value(DataNumber n) noexcept {
    if (n.real_) {
      head_ = make_head(Kind::Real);
      d_ = n.d_;
    } else {
      head_ = make_head(Kind::Int);
      i_ = n.i_;
    }
  }
  // An owned text: up to kInlineText bytes are held in the value itself,
  // longer ones in a buffer of their own.
  Value(const char* s) : Value(std::string_view(s ? s : "")) {}
  Value(const std::string& s) : Value(std::string_view(s)) {}
  Value(std::string_view s) {
    const std::size_t n = s.size();
    if (n > kInlineText) {
      own_text(s);
      head_ = make_head(Kind::Text, true);
      return;
    }
    // The head word goes in with its first text bytes in one store, so
    // later reads of the head take it forwarded.
    const std::uint64_t first = n >= 8 ? bytes::load8(s.data()) : bytes::load(s.data(), n);
    if (n > kInHead) std::memcpy(reinterpret_cast<char*>(this) + 8, s.data() + kInHead, n - kInHead);
    head_ = make_head(Kind::Text, false, n + 1) | first << (8 * kInlineAt);
  }
  Value(StaticText t) noexcept : head_(make_head(Kind::Text)) { new (&v_) std::string_view(t.text); }
  // An owned text of n bytes that write(char*) puts in place: held in the
  // value when short enough, else written straight into its own buffer, so
  // a text built this way allocates once at most.
  template <class Write>
  static Value written_text(std::size_t n, Write write) {
    if (n <= kInlineText) {
      char local[kInlineText];
      write(local);
      return Value(std::string_view(local, n));
    }
    std::unique_ptr<char[]> buffer(new char[n]);
    write(buffer.get());
    Value v;
    new (&v.v_) std::string_view(buffer.release(), n);
    v.head_ = make_head(Kind::Text, true);
    return v;
  }
  // A text held by reference (see StaticText).
  static Value static_text(std::string_view s) noexcept { return Value(StaticText{s}); }
  Value(TablePtr t) noexcept;
  Value(Table t);
  // A table held by reference: t must outlive every value made from it
  // (constant_table keeps such tables for the process).
  static Value static_table(const Table& t) noexcept {
    Value v;
    v.head_ = make_head(Kind::Table);
    new (&v.r_) Ref{&t, 0};
    return v;
  }
  Value(OpPtr op) noexcept;
  template <class T>
  Value(std::optional<T> o) : Value() {
    if (o) *this = Value(std::move(*o));
  }

  Value(const Value& o) {
    if (!o.owns()) copy_words(o);
    else copy_from(o);
  }
  // A moved-from value is nil.
  Value(Value&& o) noexcept {
    if (!o.owns()) copy_words(o);
    else move_from(std::move(o));
    o.head_ = 0;
  }
  Value& operator=(const Value& o) {
    if (this != &o) {
      Value tmp(o);
      *this = std::move(tmp);
    }
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this != &o) {
      reset();
      if (!o.owns()) copy_words(o);
      else move_from(std::move(o));
      o.head_ = 0;
    }
    return *this;
  }
  // constexpr so that a nil constant (kNoValue) is never destroyed.
  constexpr ~Value() {
    if (owns()) destroy();
  }

  Kind kind() const noexcept { return static_cast<Kind>(static_cast<std::uint8_t>(head_)); }
  bool is_nil() const noexcept { return kind() == Kind::Nil; }
  bool is_bool() const noexcept { return kind() == Kind::Bool; }
  bool is_number() const noexcept { return kind() == Kind::Int || kind() == Kind::Real; }
  bool is_text() const noexcept { return kind() == Kind::Text; }
  bool is_table() const noexcept { return kind() == Kind::Table; }
  bool is_op() const noexcept { return kind() == Kind::Op; }
  // Only nil and false are false.
  bool truthy() const noexcept { return !is_nil() && !(is_bool() && i_ == 0); }
  // True only for the boolean true (1 and "true" are not).
  bool is_true() const noexcept { return is_bool() && i_ != 0; }

  std::optional<bool> boolean() const noexcept {
    if (is_bool()) return i_ != 0;
    return std::nullopt;
  }
  // Any number as a real.
  std::optional<double> number() const noexcept {
    if (kind() == Kind::Int) return static_cast<double>(i_);
    if (kind() == Kind::Real) return d_;
    return std::nullopt;
  }
  // A whole number (an integer, or a real with a whole value in range);
  // nothing for fractions, non-numbers, NaN, infinities and out-of-range reals.
  std::optional<std::int64_t> whole() const noexcept {
    if (kind() == Kind::Int) return i_;
    if (kind() == Kind::Real) return whole_number(d_);
    return std::nullopt;
  }
  // A number rounded down; nothing for non-numbers, NaN and out-of-range reals.
  std::optional<std::int64_t> floored() const noexcept {
    if (kind() == Kind::Int) return i_;
    if (kind() == Kind::Real) return floor_number(d_);
    return std::nullopt;
  }
  // The text's bytes, or nothing when this is not a text. The view is valid
  // while this value lives unchanged; copy it to keep it.
  std::optional<std::string_view> text() const noexcept {
    if (is_text()) {
      const unsigned n = small();
      return n ? std::string_view(inline_text(), n - 1) : v_;
    }
    return std::nullopt;
  }
  // The table, or null when this is not a table. Valid while this value lives
  // unchanged (a copy of the value, or table_ptr(), keeps the table).
  const Table* table() const noexcept {
    if (!is_table()) return nullptr;
    return owns() ? t_.get() : r_.table;
  }
  // A pointer sharing the table, null when this is not a table. A table held
  // by reference has no owner to count (use_count() 0); it lives as long as
  // the process.
  TablePtr table_ptr() const noexcept;
  const OpPtr* op() const noexcept { return is_op() ? &o_ : nullptr; }

  // Member of a table; nil for a missing key or when this is not a table.
  Value operator[](const Value& key) const { return lookup(key); }
  Value operator[](std::string_view field) const { return lookup(field); }
  Value operator[](const char* field) const { return lookup(std::string_view(field)); }
  Value operator[](std::int64_t index) const { return lookup(index); }
  Value operator[](int index) const { return lookup(static_cast<std::int64_t>(index)); }

  // The same member by reference: nil (a value that lives for the process)
  // for a missing key or when this is not a table. Valid while this value
  // lives unchanged; chains of lookups copy nothing.
  const Value& lookup(const Value& key) const noexcept;
  const Value& lookup(std::string_view field) const noexcept;
  const Value& lookup(const char* field) const noexcept { return lookup(std::string_view(field)); }
  const Value& lookup(std::int64_t index) const noexcept;
  const Value& lookup(int index) const noexcept { return lookup(static_cast<std::int64_t>(index)); }

  // Calls the operation, keeping it alive for the duration of the call (an
  // operation may release the store that holds it). Nil when not an
  // operation. Never throws: a failure inside the operation answers nil.
  Value call(Args args) const;

  // Numbers by value whatever their kind (2 == 2.0), texts by bytes, tables
  // and operations by identity; values of different kinds are unequal.
  friend bool operator==(const Value& a, const Value& b) noexcept;

 private:
  void reset() noexcept {
    if (owns()) destroy();
    head_ = 0;
  }
  // Out of line, so that copies, moves and destruction of numbers, booleans,
  // inline texts and texts held by reference stay small enough to be inlined
  // everywhere.
  void destroy() noexcept;
  void own_text(std::string_view s);
  void copy_from(const Value& o);
  void move_from(Value&& o) noexcept;
  // Copies a value that owns nothing as its head word and the payload's two
  // words. An answer is usually moved right after the operation wrote it,
  // and reading it in wider loads than it was written with would wait for
  // those stores to drain instead of taking them forwarded; every
  // constructor writes the head in one store.
  void copy_words(const Value& o) noexcept {
    head_ = o.head_;
    std::uint64_t w[2];
    std::memcpy(w, &o.i_, sizeof w);
    asm("" : "+r"(w[0]), "+r"(w[1]));
    std::memcpy(static_cast<void*>(&i_), w, sizeof w);
  }

  // The head word: the kind in its low byte, then whether the value owns
  // what it holds, then an inline text's size + 1 (0 for none); an inline
  // text starts in the bytes above them and runs on into the payload.
  static constexpr std::uint64_t make_head(Kind k, bool owns = false, std::size_t small = 0) noexcept {
    return static_cast<std::uint64_t>(k) | static_cast<std::uint64_t>(owns) << 8 |
           static_cast<std::uint64_t>(small) << 16;
  }
  // Holds a text buffer, a shared table or an operation.
  constexpr bool owns() const noexcept { return (head_ >> 8) & 1; }
  unsigned small() const noexcept { return static_cast<std::uint8_t>(head_ >> 16); }
  static constexpr std::size_t kInlineAt = 3;
  static constexpr std::size_t kInHead = 8 - kInlineAt;  // an inline text's bytes in the head word
  char* inline_text() noexcept { return reinterpret_cast<char*>(this) + kInlineAt; }
  const char* inline_text() const noexcept { return reinterpret_cast<const char*>(this) + kInlineAt; }

  struct Ref {
    const Table* table;
    std::size_t unused;  // keeps both words set, as for a text
  };

  std::uint64_t head_ = 0;  // see make_head
  union {  // a boolean is held as the integer 0 or 1, so copies move whole words
    std::int64_t i_ = 0;
    double d_;
    std::string_view v_;  // a text held by reference, or its own buffer when owns()
    Ref r_;               // a table held by reference
    TablePtr t_;
    OpPtr o_;
  };

 public:
  // The longest owned text held without a buffer of its own: the head's
  // text bytes, then the payload's two words.
  static constexpr std::size_t kInlineText = kInHead + 2 * sizeof(std::uint64_t);
  static_assert(std::endian::native == std::endian::little, "an inline text starts above the head's low bytes");
};

// Nil for the whole process: what reference lookups answer for a member
// that is not there, and what an argument the host left out reads as. A
// constant: never destroyed, so exit-time calls still read it.
inline constexpr Value kNoValue;

namespace value_detail {
template <class F>
class FunctionOf final : public Function {
 public:
  explicit FunctionOf(F f) : Function(&invoke), f_(std::move(f)) {}

 private:
  static Value invoke(const Function& self, Args args) { return static_cast<const FunctionOf&>(self).f_(args); }
  mutable F f_;
};
}  // namespace value_detail

inline Value Function::operator()(Args args) const { return invoke_(*this, args); }

// Wraps a callable taking Args into an operation value.
template <class F>
Value make_op(F f) {
  if constexpr (std::is_pointer_v<F>) {
    if (!f) return {};
  }
  return Value(OpPtr(std::make_shared<const value_detail::FunctionOf<F>>(std::move(f))));
}

}  // namespace hall
