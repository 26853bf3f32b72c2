// EntryRegistry: the one namespace in which modules publish entry points and
// the host looks them up.
//
// Publishing under a name replaces whatever stood there; publishing nil
// withdraws the name. A name that nothing published, or that was withdrawn,
// reads as nil; looked up as an operation it is no operation and call()
// answers nothing, which the host takes as "skip".
//
// Lookups by name are on the host's hot path: the names live in one flat
// open-addressing table with a cheap hash, so a call by name costs little
// more than the operation itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "value.hpp"

namespace hall {

class EntryRegistry {
 public:
  EntryRegistry();

  void publish(std::string_view name, Value v);
  void withdraw(std::string_view name) { publish(name, Value()); }

  // The value published under name, or nil. The reference is valid until
  // the next publication or call (a call may publish); copy it to keep it.
  const Value& lookup(std::string_view name) const;
  bool has_operation(std::string_view name) const { return lookup(name).is_op(); }

  // Calls the operation published under name. Nothing when there is no
  // operation; nil when it answers nothing. Never throws: a failure inside an
  // operation answers nil. An operation may withdraw or replace any name,
  // itself included, while it runs: what it replaces lives until the
  // outermost call returns.
  std::optional<Value> call(std::string_view name, Args args);
  std::optional<Value> call(std::string_view name, std::initializer_list<Value> args) {
    return call(name, Args(args.begin(), args.size()));
  }
  // Calls an operation value with the same guarantees; nil for a non-operation.
  Value invoke(const Value& op, Args args);

  // Every published name, sorted.
  std::vector<std::string> names() const;
  std::size_t size() const { return used_; }

 private:
  enum class State : std::uint8_t { Empty, Full, Deleted };
  struct Slot {
    std::uint64_t hash = 0;
    State state = State::Empty;
    std::string name;
    Value value;
  };

  static std::uint64_t hash(std::string_view name) noexcept;
  const Slot* find(std::string_view name, std::uint64_t h) const noexcept;
  void grow();
  Value run(const Function* fn, Args args);

  std::vector<Slot> slots_;  // capacity a power of two, at most half full or deleted
  std::size_t mask_;         // slots_.size() - 1

  // Names call() found lately, by the address of the caller's text.
  struct Recent {
    const char* data = nullptr;
    std::size_t size = 0;
    std::size_t slot = 0;
  };
  static constexpr std::size_t kRecent = 64;
  std::array<Recent, kRecent> recent_{};
  std::size_t used_ = 0;     // full slots
  std::size_t deleted_ = 0;  // deleted slots
  int depth_ = 0;                 // nesting of calls in progress
  std::vector<Value> graveyard_;  // values replaced during a call
};

}  // namespace hall
