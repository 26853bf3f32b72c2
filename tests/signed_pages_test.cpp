// Every signed page's text to sign, signed through Cpp_Sign with hostile
// player fields, against a digest computed here straight with OpenSSL over
// the text the page's rule gives (the fields as passed, the key in its place).
#include <openssl/evp.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "frame/text.hpp"
#include "log_files.hpp"

namespace hall::test {
namespace {

// MD5 of text in lower-case hex, computed without the platform.
std::string md5_hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xf]);
  }
  return out;
}

constexpr std::string_view kKey = "s3cr%t";

// Player texts holding everything that could open a second slot, close the
// first, split a query or a JSON text, or end a line.
const std::string kHostile[] = {
    "%s", "%%", "a&b=c", "\"q\"\\", "l1\nl2", "%s%%s%n&key=", "50%",
};

struct Page {
  const char* name;
  const char* form;  // as the host names it to Cpp_Sign
  std::function<Value(TestHost&, const std::string&)> source;
  std::function<std::string(const std::string&)> signed_text;  // the field h put in, the key after the rule
};

std::string key() { return std::string(kKey); }

const Page kPages[] = {
    {"CustomServerCfg_GetCheckCode", "slot",
     [](TestHost& h, const std::string& f) {
       return h("CustomServerCfg_GetCheckCode", {f, 7, 3, 12, f, f, 55, 4});
     },
     [](const std::string& f) { return f + "100104tl_ph312" + f + f + "554" + key(); }},
    {"CustomServerCfg_GetCommonCode", "slot",
     [](TestHost& h, const std::string& f) {
       return h("CustomServerCfg_GetCommonCode", {f + ",1,3,12," + f + "," + f + "," + f + "," + f + ",9,x"});
     },
     [](const std::string& f) { return f + "100104ar_eg312" + f + f + f + f + "pageIndexGameIssue" + key(); }},
    {"CustomServerCfg_GetMethodKey", "slot",
     [](TestHost& h, const std::string& f) { return h("CustomServerCfg_GetMethodKey", {f, 2, 1}); },
     [](const std::string& f) { return "250" + f + "100104en_us20261231105805" + key(); }},
    {"WebCfg_GetCheckCode", "slot",
     [](TestHost& h, const std::string& f) { return h("WebCfg_GetCheckCode", {1, 11, 22, 33, f, 44, 55}); },
     [](const std::string& f) { return "112233" + f + key() + "1044455"; }},
    {"OperateWeb_GetCheckCode", "slot",
     [](TestHost& h, const std::string& f) { return h("OperateWeb_GetCheckCode", {6, f, 555, 9, f, 7, 3}); },
     [](const std::string& f) { return "10473" + f + "20261231105805" + key(); }},
    {"OperateWeb_GetActivityCheckCode", "slot",
     [](TestHost& h, const std::string& f) {
       return h("OperateWeb_GetActivityCheckCode", {7, 555, f, f, f, 1, 3});
     },
     [](const std::string& f) { return "10473555" + f + key() + f; }},
    {"OperateWeb_GetNewUILineCheckCode", "slot",
     [](TestHost& h, const std::string& f) { return h("OperateWeb_GetNewUILineCheckCode", {8, 666, f, f, f, 4}); },
     [](const std::string& f) { return "10484666" + f + key() + f; }},
    {"Partner_GetParam", "key",
     [](TestHost& h, const std::string& f) { return h("Partner_GetParam", {123, 5, f, f, f, f, 1700000000, 9}); },
     [](const std::string& f) {
       return "account_id=5&game_id=9&invite_code=" + f + "&os_type=3&sdk_device_id=" + f +
              "&server_id=12&timestamp=1700000000&token=" + f + "&tongdun_token=" + f + "&key=" + key();
     }},
};

TEST(SignedPages, EverySourceSignsToTheIndependentDigest) {
  Host::Options options;
  options.settings.set(SettingId::SigningKey, key());
  TestHost h({"ini/customservicecfg", "ini/web", "ini/operateweb", "ini/partner"}, options);
  UtcClock clock(h);
  for (const Page& page : kPages) {
    for (const std::string& field : kHostile) {
      Value source = page.source(h, field);
      ASSERT_TRUE(source.is_text()) << page.name;
      EXPECT_EQ(h("Cpp_Sign", {source, page.form}), Value(md5_hex(page.signed_text(field))))
          << page.name << " with " << json(Value(field)) << ", source " << json(source);
    }
  }
}

// The signed agent addresses carry the ticket, the device id and the sign as
// they are (the event site reads them raw). The newer one is a one-slot
// template: filled with the token alone it gives the same query back.
struct AddressRow {
  const char* sign_call;
  const char* url_call;
  const char* site;
  std::function<void(TestHost&, const std::string&)> sign;
  const char* ids;  // the query up to the ticket
};

const AddressRow kAddresses[] = {
    {"OperateWeb_GetActivityCheckCode", "OperateWeb_GetActivityUrl", "https://ev.example",
     [](TestHost& h, const std::string& f) { h("OperateWeb_GetActivityCheckCode", {7, 555, f, f, f, 1, 3}); },
     "/agent/?GameType=104&ServerId=7&AreaID=3&AccountID=555"},
    {"OperateWeb_GetNewUILineCheckCode", "OperateWeb_GetNewUILineUrl", "https://new.example",
     [](TestHost& h, const std::string& f) { h("OperateWeb_GetNewUILineCheckCode", {8, 666, f, f, f, 4}); },
     "/agent/?GameType=104&ServerId=8&AreaID=4&AccountID=666"},
};

TEST(SignedPages, AgentAddressesCarryTheFieldsAndTheSignAsTheyAre) {
  Host::Options options;
  options.settings.set(SettingId::EventSiteHost, "ev.example");
  options.settings.set(SettingId::EventSiteNewHost, "new.example");
  TestHost h({"ini/operateweb"}, options);
  for (const AddressRow& row : kAddresses) {
    for (const std::string& field : kHostile) {
      row.sign(h, field);
      Value url = h(row.url_call, {field});
      ASSERT_TRUE(url.is_text()) << row.url_call;
      const std::string want =
          row.site + std::string(row.ids) + "&Ticket=" + field + "&Sign=" + field + "&DeviceID=" + field;
      if (std::string_view(row.url_call) == "OperateWeb_GetActivityUrl") {
        EXPECT_EQ(*url.text(), want) << row.sign_call << " with " << json(Value(field));
      } else {
        const Value token[] = {Value("TOK")};
        EXPECT_EQ(printf_fill(*url.text(), Args(token)), want + "&token=TOK")
            << row.sign_call << " with " << json(Value(field)) << ", template " << json(url);
      }
    }
  }
}

TEST(SignedPages, PartnerBodyStaysJsonWithTheRawInviteCode) {
  TestHost h({"ini/partner"});
  for (const std::string& code : kHostile) {
    h("Partner_GetParam", {123, 5, "t", "d", code, "dev", 1700000000, 9});
    Value body = h("Partner_GetUrlParam", {"sig\""});
    ASSERT_TRUE(body.is_text());
    auto j = nlohmann::json::parse(*body.text(), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << *body.text();
    EXPECT_EQ(j["invite_code"], code);
    EXPECT_EQ(j["sign"], "sig\"");
  }
}

}  // namespace
}  // namespace hall::test
