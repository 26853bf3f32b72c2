// The host's signing of check-code sources and the slot helper the page
// modules build their sources with.
#include "frame/text.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

TEST(HostSigning, KeyGoesIntoTheSlotOrAfterKeyEquals) {
  TestHost h;
  Platform& p = h.host.platform();
  // No key set: the slot reads as nothing.
  EXPECT_EQ(h("Cpp_Sign", {"abc%s"}), Value(p.digest("abc")));
  p.set_signing_key("K3y");
  struct Case {
    const char* source;
    const char* signed_text;
  };
  const Case cases[] = {
      {"ab%scd", "abK3ycd"},
      {"%s", "K3y"},
      {"100%%off%s", "100%offK3y"},      // a doubled percent is one percent
      {"%s then %s", "K3y then %s"},     // only the first slot takes the key
      {"a%d%s", "a%dK3y"},               // other directives stay as written
      {"a=1&b=2&key=", "a=1&b=2&key=K3y"},
      {"x%skey=", "xK3ykey="},           // a slot wins over the ending
  };
  for (const Case& c : cases) EXPECT_EQ(h("Cpp_Sign", {c.source}), Value(p.digest(c.signed_text))) << c.source;
  // Without a slot or the key ending there is nothing to sign.
  for (const Value& bad : {Value(), Value(5), Value(""), Value("abc"), Value("%%s"), Value("key")})
    EXPECT_TRUE(h("Cpp_Sign", {bad}).is_nil()) << json(bad);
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
