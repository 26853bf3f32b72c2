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
// more than the operation itself. A host that calls one name often keeps a
// Handle instead: the name is resolved once and found again only when the
// registry changed.
//
// Threads: the const members (lookup through a const registry,
// has_operation, handle, names, size) write nothing of the registry (a
// lookup through a Handle updates only that handle), so several threads may
// call them at once on one registry while no thread calls a member that is
// not const. Publication, calls and the lookup through a registry that is
// not const (it remembers the name) change the registry: one thread at a
// time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.hpp"
#include "value.hpp"

namespace hall {

class EntryRegistry;

// A name resolved in a registry, kept by the host for calls through
// EntryRegistry::call(Handle&, ...) or Host::call(Handle&, ...) and lookups
// through lookup(Handle&).
//
// A call through a handle answers exactly what the call by name would at
// that moment, and a lookup through it what the lookup by name would (the
// reference valid as long): after a publication, a withdrawal, a release or
// a reload of the module it follows the name, and it never reaches an
// operation or a value that was replaced or freed. A handle used with
// another registry or host than the one it was resolved in follows the name
// there; so does a handle made from a name alone. A call through a handle
// never throws and allocates nothing beyond what the operation itself
// allocates; a lookup neither throws nor allocates. A handle holds no
// reference to any registry: it may outlive the host it came from. A
// default handle names the empty name.
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::string_view name) : name_(name) {}
  const std::string& name() const { return name_; }

 private:
  friend class EntryRegistry;
  std::string name_;
  std::uint64_t registry_ = 0;  // the identity of the registry it was resolved in; 0: none
  std::uint64_t epoch_ = 0;     // that registry's publication count then
  const Function* fn_ = nullptr;  // the operation then, or null
  const Value* value_ = nullptr;  // what stood under the name then, or null
};

class EntryRegistry {
 public:
  EntryRegistry();
  // The names it remembers point into its own slots, so it is never copied
  // or moved.
  EntryRegistry(const EntryRegistry&) = delete;
  EntryRegistry& operator=(const EntryRegistry&) = delete;

  void publish(std::string_view name, Value v);
  void withdraw(std::string_view name) { publish(name, Value()); }

  // The value published under name, or nil. The reference is valid until
  // the next publication or call (a call may publish); copy it to keep it.
  // The lookup through a registry that is not const also remembers the name
  // for the next lookup or call, as call() does; the const one writes
  // nothing, so threads may run it at once.
  const Value& lookup(std::string_view name) {
    const Recent* r = recent(name);
    if (!r) r = resolve(name);
    return r ? *r->value : kNoValue;
  }
  const Value& lookup(std::string_view name) const {
    if (const Recent* r = recent(name)) return *r->value;
    return find_value(name);
  }
  bool has_operation(std::string_view name) const { return lookup(name).is_op(); }

  // Calls the operation published under name. Nothing when there is no
  // operation; nil when it answers nothing. Never throws: a failure inside an
  // operation answers nil. An operation may withdraw or replace any name,
  // itself included, while it runs: what it replaces lives until the
  // outermost call returns.
  std::optional<Value> call(std::string_view name, Args args) {
    const Function* fn = cached(name);
    if (!fn) {
      fn = resolve_op(name);
      if (!fn) return std::nullopt;
    }
    return run(fn, args);
  }
  std::optional<Value> call(std::string_view name, std::initializer_list<Value> args) {
    return call(name, Args(args.begin(), args.size()));
  }
  // The name resolved now; calls through it find it again only after the
  // registry changed.
  Handle handle(std::string_view name) const {
    Handle h(name);
    refresh(h);
    return h;
  }
  // Calls what stands under the handle's name now, with the guarantees of
  // the call by name.
  std::optional<Value> call(Handle& h, Args args) {
    if (h.registry_ != id_ || h.epoch_ != epoch_) [[unlikely]]
      refresh(h);
    if (!h.fn_) return std::nullopt;
    return run(h.fn_, args);
  }
  std::optional<Value> call(Handle& h, std::initializer_list<Value> args) {
    return call(h, Args(args.begin(), args.size()));
  }
  // What lookup() by the handle's name answers now, with the same validity.
  const Value& lookup(Handle& h) const noexcept {
    if (h.registry_ != id_ || h.epoch_ != epoch_) [[unlikely]]
      refresh(h);
    return h.value_ ? *h.value_ : kNoValue;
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
  // Points the handle at what stands under its name now.
  void refresh(Handle& h) const noexcept;
  const Slot* find(std::string_view name, std::uint64_t h) const noexcept;
  // What stands under name through the hash, or nil; remembers nothing.
  const Value& find_value(std::string_view name) const noexcept;
  void grow();

  // Names call() found lately, by the address of the caller's text, each
  // with a copy of the name and the operation it found. Any publication
  // makes them all stale, so an entry never outlives what it points at; the
  // copy is compared on each hit, so a reused buffer never reaches the wrong
  // operation.
  static constexpr std::size_t kRecent = 64;
  static constexpr std::size_t kRecentName = 48;  // longer names always take the hash
  struct Recent {
    const char* data = nullptr;
    std::size_t size = 0;
    std::uint64_t epoch = 0;
    const Value* value = nullptr;  // what stands under the name
    const Function* fn = nullptr;  // its operation, or null
    char name[kRecentName] = {};
  };
  static std::size_t recent_at(const char* data) noexcept {
    return (reinterpret_cast<std::uintptr_t>(data) >> 3) & (kRecent - 1);
  }
  const Recent* recent(std::string_view name) const noexcept {
    const Recent& r = recent_[recent_at(name.data())];
    if (r.data != name.data() || r.size != name.size() || r.epoch != epoch_) return nullptr;
    return bytes::same(r.name, name.data(), name.size()) ? &r : nullptr;
  }
  const Function* cached(std::string_view name) const noexcept {
    const Recent* r = recent(name);
    return r ? r->fn : nullptr;
  }
  // What stands under name through the hash, remembered for the next time.
  const Recent* resolve(std::string_view name);
  const Function* resolve_op(std::string_view name) {
    const Recent* r = resolve(name);
    return r ? r->fn : nullptr;
  }

  struct Depth {
    EntryRegistry& r;
    ~Depth() {
      if (--r.depth_ == 0 && !r.graveyard_.empty()) r.bury();
    }
  };
  // The operation's answer, made where the caller's result lives: the
  // optional is built from this without moving the value through a copy.
  struct Answer {
    const Function* fn;
    Args args;
    operator Value() const { return (*fn)(args); }
  };
  std::optional<Value> run(const Function* fn, Args args) {
    // While depth_ > 0 nothing this registry held is destroyed, so fn stays
    // valid even if the operation withdraws its own name.
    ++depth_;
    Depth depth{*this};
    try {
      return std::optional<Value>(std::in_place, Answer{fn, args});
    } catch (...) {
      return std::optional<Value>(std::in_place);
    }
  }
  void bury() noexcept;

  std::vector<Slot> slots_;  // capacity a power of two, at most half full or deleted
  std::size_t mask_;         // slots_.size() - 1
  std::uint64_t epoch_ = 1;  // counts publications; recent entries of an older count are stale
  const std::uint64_t id_;   // unique in the process, never 0: which registry a handle was resolved in
  std::array<Recent, kRecent> recent_{};
  Recent scratch_;  // the last name too long to remember
  std::size_t used_ = 0;     // full slots
  std::size_t deleted_ = 0;  // deleted slots
  int depth_ = 0;                 // nesting of calls in progress
  std::vector<Value> graveyard_;  // values replaced during a call
};

}  // namespace hall
