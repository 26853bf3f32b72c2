// Links: what an operation keeps of the host, platform or registry it was
// made for. A host may keep an operation (or a module object, or an answer
// holding operations) after that host is destroyed; the operation then must
// not reach the destroyed object.
//
// The owner holds an Anchor as a member, which reads as gone once the owner
// is destroyed. A Link is the object plus the anchor's state: reading
// through it checks that state first, and when the owner is gone it throws
// LinkGone instead of touching freed memory. Every call guard (Value::call,
// EntryRegistry::call and invoke) answers nil for that, so an operation kept
// past its host answers nil. Reading a live link costs one load and one
// branch more than a plain pointer.
#pragma once

#include <exception>
#include <memory>

namespace hall {

// What reading a link whose owner is gone throws.
struct LinkGone : std::exception {
  const char* what() const noexcept override { return "the host of this operation is gone"; }
};

[[noreturn, gnu::cold, gnu::noinline]] inline void throw_link_gone() { throw LinkGone{}; }

template <class T>
class Link {
 public:
  Link(T& target, std::shared_ptr<const bool> alive) noexcept : target_(&target), alive_(std::move(alive)) {}
  template <class U>
  Link(const Link<U>& o) noexcept : target_(o.target_), alive_(o.alive_) {}

  // The object, or null when its owner is gone.
  T* get() const noexcept { return *alive_ ? target_ : nullptr; }
  // The object; throws LinkGone when its owner is gone.
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }
  // A link to a part of the same owner (a host's registry or platform).
  template <class U>
  Link<U> to(U& part) const noexcept {
    return Link<U>(part, alive_);
  }

 private:
  template <class U>
  friend class Link;
  T* checked() const {
    if (!*alive_) [[unlikely]]
      throw_link_gone();
    return target_;
  }

  T* target_;
  std::shared_ptr<const bool> alive_;
};

// Held by an owner (a Host, a Platform). A copy of the owner is
// an owner of its own, so copying or assigning an anchor never shares the
// state: each anchor goes with the object it is a member of.
class Anchor {
 public:
  Anchor() : alive_(std::make_shared<bool>(true)) {}
  Anchor(const Anchor&) : Anchor() {}
  Anchor& operator=(const Anchor&) noexcept { return *this; }
  ~Anchor() { *alive_ = false; }

  // A link to target (the owner or a part of it) that reads as gone once
  // this anchor is destroyed.
  template <class T>
  Link<T> link(T& target) const {
    return Link<T>(target, alive_);
  }

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace hall
