// Handles: a kept handle answers what the call by name answers, across every
// change to what stands under the name.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

// A module written for this test. Hp_Get answers a text owned by this load,
// so a call reaching the operation of an earlier load reads freed memory;
// Hp_Unload withdraws Hp_Get.
void load_handle_probe(ModuleBuilder& m) {
  static int loads = 0;
  auto text = std::make_shared<std::string>("load " + std::to_string(++loads) + " with a text long enough to own memory");
  m.prefix("Hp_");
  m.op("Get", [text](std::optional<std::int64_t> n) -> Value { return *text + "/" + std::to_string(n.value_or(0)); });
  EntryRegistry* r = &m.host().registry();
  m.op("Unload", [r] { r->withdraw("Hp_Get"); });
  m.release("Hp_Unload");
}
const ModuleInfo kProbe{"ini/handle_probe", &load_handle_probe};

// After each event, a handle resolved before all of them, a handle made from
// the name alone and a fresh handle answer what the call by name answers, and
// a lookup through a handle finds what the lookup by name finds, in the host
// the event leaves current.
TEST(Handle, AnswersWhatTheCallByNameAnswersAcrossEveryChange) {
  std::optional<TestHost> a, b;
  a.emplace();
  b.emplace();
  a->host.load(kProbe);
  Host* current = &a->host;
  Handle kept = a->host.handle("Hp_Get");
  Handle unresolved("Hp_Get");
  Handle looked_up = a->host.handle("Hp_Get");  // used for lookups only
  EXPECT_EQ(kept.name(), "Hp_Get");

  struct Step {
    const char* event;
    std::function<void()> apply;
    bool answers;  // whether an operation stands under the name afterwards
  };
  const Step steps[] = {
      {"resolved", [] {}, true},
      {"publish", [&] { current->registry().publish("Hp_Get", bind([] { return "replaced"; })); }, true},
      {"publish a data value", [&] { current->registry().publish("Hp_Get", Value(5)); }, false},
      {"withdraw", [&] { current->registry().withdraw("Hp_Get"); }, false},
      {"reload", [&] { current->load(kProbe); }, true},
      {"reload again", [&] { current->load(kProbe); }, true},
      {"release", [&] { EXPECT_TRUE(current->release("ini/handle_probe")); }, false},
      {"reload after release", [&] { current->load(kProbe); }, true},
      {"publish other names", [&] {
         for (int i = 0; i < 3000; ++i) current->registry().publish("Filler_" + std::to_string(i), i);  // grows the table
       }, true},
      {"another host, without the module", [&] { current = &b->host; }, false},
      {"another host, module loaded", [&] { b->host.load(kProbe); }, true},
      {"back to the first host", [&] { current = &a->host; }, true},
      {"the other host destroyed, one made in its place", [&] {
         b.reset();
         b.emplace();
         b->host.load(kProbe);
         current = &b->host;
       }, true},
      {"the first host released there", [&] { EXPECT_TRUE(a->host.release("ini/handle_probe")); current = &a->host; }, false},
  };
  for (const Step& s : steps) {
    s.apply();
    const std::optional<Value> by_name = current->call("Hp_Get", {7});
    Handle fresh = current->handle("Hp_Get");
    EXPECT_EQ(by_name.has_value(), s.answers) << s.event;
    EXPECT_EQ(current->call(kept, {7}), by_name) << s.event;
    EXPECT_EQ(current->call(unresolved, {7}), by_name) << s.event;
    EXPECT_EQ(current->call(fresh, {7}), by_name) << s.event;
    EXPECT_EQ(current->call(kept, {7}), by_name) << s.event << " (again)";
    EXPECT_EQ(&current->lookup(looked_up), &current->lookup("Hp_Get")) << s.event;
  }
}

// An operation that replaces its own name while running through a handle
// finishes on what it captured; the next call through the handle reaches
// the replacement.
TEST(Handle, AnOperationMayReplaceItsOwnNameWhileCalledThroughAHandle) {
  EntryRegistry r;
  auto text = std::make_shared<std::string>("the first operation's own text, long enough to own memory");
  r.publish("Swap", bind([&r, text] {
              r.publish("Swap", bind([] { return "second"; }));
              return *text;
            }));
  text.reset();
  Handle h = r.handle("Swap");
  EXPECT_EQ(r.call(h, {}), Value("the first operation's own text, long enough to own memory"));
  EXPECT_EQ(r.call(h, {}), Value("second"));
  EXPECT_EQ(r.call("Swap", {}), Value("second"));
}

// A handle never throws: a failure inside the operation answers nil, a
// default handle and a handle of a name never published answer nothing.
TEST(Handle, FailuresAnswerNilAndUnknownNamesNothing) {
  EntryRegistry r;
  r.publish("Throws", bind([]() -> Value { throw std::runtime_error("x"); }));
  Handle throws = r.handle("Throws"), never = r.handle("Never"), none;
  EXPECT_EQ(r.call(throws, {}), std::optional<Value>(Value()));
  EXPECT_FALSE(r.call(never, {}).has_value());
  EXPECT_FALSE(r.call(none, {}).has_value());
  EXPECT_EQ(none.name(), "");
  r.publish("Never", bind([] { return 1; }));
  EXPECT_EQ(r.call(never, {}), Value(1));
}

}  // namespace
}  // namespace hall::test
