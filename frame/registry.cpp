#include "frame/registry.hpp"

#include <algorithm>

namespace hall {

namespace {
const Value kNil;
}

void EntryRegistry::publish(std::string_view name, Value v) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    if (!v.is_nil()) entries_.emplace(std::string(name), std::move(v));
    return;
  }
  if (depth_ > 0) graveyard_.push_back(std::move(it->second));
  if (v.is_nil()) {
    entries_.erase(it);
  } else {
    it->second = std::move(v);
  }
}

const Value& EntryRegistry::lookup(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? kNil : it->second;
}

Value EntryRegistry::invoke(const Value& op, Args args) {
  const OpPtr* p = op.op();
  if (!p) return {};
  OpPtr keep = *p;  // the value may live in a table the operation drops
  return run(keep.get(), args);
}

Value EntryRegistry::run(const Function* fn, Args args) {
  // While depth_ > 0 nothing this registry held is destroyed, so fn stays
  // valid even if the operation withdraws its own name.
  ++depth_;
  Value result;
  try {
    result = (*fn)(args);
  } catch (...) {
    result = Value();
  }
  if (--depth_ == 0 && !graveyard_.empty()) {
    std::vector<Value> dead;
    dead.swap(graveyard_);
  }
  return result;
}

std::optional<Value> EntryRegistry::call(std::string_view name, Args args) {
  auto it = entries_.find(name);
  if (it == entries_.end() || !it->second.is_op()) return std::nullopt;
  return run(it->second.op()->get(), args);
}

std::vector<std::string> EntryRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [k, v] : entries_) out.push_back(k);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace hall
