// Calls through a handle allocate nothing of their own. This binary counts
// every allocation, so it stands apart from the other tests.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "frame/host.hpp"

namespace {
std::atomic<long> g_allocations{0};
}

// Kept out of line, as the library's own calls are, so the compiler pairs
// no inlined allocation with these frees.
[[gnu::noinline]] void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace hall {
namespace {

TEST(HandleAllocation, CallsThroughAHandleAllocateNothing) {
  Host host;
  host.registry().publish("Alloc_Sum", bind([](std::optional<std::int64_t> a, std::optional<std::int64_t> b) { return a.value_or(0) + b.value_or(0); }));
  Handle kept = host.handle("Alloc_Sum");
  Handle missing = host.handle("Alloc_Missing");
  Host other;
  const Value args[] = {Value(2), Value(3)};
  long before = g_allocations.load();
  std::int64_t sum = 0;
  int answered = 0;
  for (int i = 0; i < 100; ++i) {
    sum += host.call(kept, Args(args, 2))->whole().value_or(0);
    sum += host.call(kept, {1, 1})->whole().value_or(0);
    answered += host.call(missing, Args(args, 2)).has_value();
  }
  const long during = g_allocations.load() - before;
  EXPECT_EQ(during, 0);
  EXPECT_EQ(sum, 700);
  EXPECT_EQ(answered, 0);

  // Finding the name again, after a publication or in another host, and
  // lookups through handles, allocate nothing either.
  host.registry().publish("Alloc_Other", 1);
  before = g_allocations.load();
  const std::optional<Value> here = host.call(kept, Args(args, 2));
  const std::optional<Value> there = other.call(kept, Args(args, 2));
  const std::optional<Value> back = host.call(kept, Args(args, 2));
  const bool found = host.lookup(kept).is_op() && other.lookup(kept).is_nil() && host.lookup(missing).is_nil();
  const long refreshing = g_allocations.load() - before;
  EXPECT_EQ(refreshing, 0);
  EXPECT_EQ(here, Value(5));
  EXPECT_FALSE(there.has_value());
  EXPECT_EQ(back, Value(5));
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace hall
