// The host's signing of check-code sources and the slot helper the page
// modules build their sources with.
#include "frame/text.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

TEST(HostSigning, KeyGoesIntoTheOneSlotOrAfterKeyEquals) {
  TestHost h;
  Platform& p = h.host.platform();
  // No key set: the slot reads as nothing.
  EXPECT_EQ(h("Cpp_Sign", {"abc%s"}), Value(p.digest("abc")));
  p.set_signing_key("K%sy");
  struct Case {
    Value source, form;
    const char* signed_text;
  };
  const Case cases[] = {
      {"ab%scd", {}, "abK%sycd"},
      {"%s", {}, "K%sy"},
      {"100%%off%s", {}, "100%offK%sy"},              // a doubled percent is one percent
      {"%%s%s", "slot", "%sK%sy"},
      {"a=1&b=2&key=", {}, "a=1&b=2&key=K%sy"},
      // Key form is never scanned: its "%s" and "%%" stay as written.
      {"token=a%sb&v=100%%&key=", {}, "token=a%sb&v=100%%&key=K%sy"},
      {"x%skey=", "key", "x%skey=K%sy"},
      {"x%skey=", {}, "x%skey=K%sy"},                // the ending decides when no form is named
      {"x%skey=", "slot", "xK%sykey="},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("Cpp_Sign", {c.source, c.form}), Value(p.digest(c.signed_text))) << json(c.source) << json(c.form);
  // A source that does not keep its form has nothing to sign.
  const Case bad[] = {
      {Value(), {}, ""},        {5, {}, ""},           {"", {}, ""},           {"abc", {}, ""},
      {"%%s", {}, ""},          {"key", {}, ""},       {"%s then %s", {}, ""}, {"a%d%s", {}, ""},
      {"50% off %s", {}, ""},   {"%s%", {}, ""},       {"a%n%s", {}, ""},      {"a%s", "key", ""},
      {"a&key=", "slot", ""},   {"a%s", "other", ""},  {"a%s", 1, ""},
  };
  for (const Case& c : bad) EXPECT_TRUE(h("Cpp_Sign", {c.source, c.form}).is_nil()) << json(c.source) << json(c.form);
}

TEST(HostSigning, ALiteralPercentSurvivesTheFill) {
  TestHost h;
  Platform& p = h.host.platform();
  p.set_signing_key("k");
  std::string name = "50%s_%n";
  std::string source = "104" + slot_literal(name) + "%s";
  EXPECT_EQ(h("Cpp_Sign", {source}), Value(p.digest("104" + name + "k")));
  EXPECT_EQ(slot_literal("a%b%%"), "a%%b%%%%");
  EXPECT_EQ(slot_literal("plain"), "plain");
}

TEST(HostSigning, BareHostHasNoSigner) {
  TestHost bare({}, Host::Options{.publish_host_side = false});
  EXPECT_TRUE(bare.host.lookup("Cpp_Sign").is_nil());
}

}  // namespace
}  // namespace hall::test
