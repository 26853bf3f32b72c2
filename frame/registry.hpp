// EntryRegistry: the one namespace in which modules publish entry points and
// the host looks them up.
//
// Publishing under a name replaces whatever stood there; publishing nil
// withdraws the name. A name that nothing published, or that was withdrawn,
// reads as nil; looked up as an operation it is no operation and call()
// answers nothing, which the host takes as "skip".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/value.hpp"

namespace hall {

class EntryRegistry {
 public:
  void publish(std::string_view name, Value v);
  void withdraw(std::string_view name) { publish(name, Value()); }

  // The value published under name, or nil.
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

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  Value run(const Function* fn, Args args);

  std::unordered_map<std::string, Value, Hash, std::equal_to<>> entries_;
  int depth_ = 0;                  // nesting of calls in progress
  std::vector<Value> graveyard_;   // values replaced during a call
};

}  // namespace hall
