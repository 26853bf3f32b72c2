/*
 * Checks the store tables of ini/vlmshop: 40 top-up rows, six gold products, an exchange list that
 * answers nil, and a lookup URL built from a platform setting. Chosen cells are compared with
 * literals, then rules are run over ranges of rows, which reaches rows that no literal names. Rows
 * count from 0, and a row or field that is not there answers nil.
 */
#include <array>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

TEST(VlmShop, TopUpRowsPriceInCentsAndDirectRowFlags) {
  TestHost h({"ini/vlmshop"});
  EXPECT_EQ(h("vlmshop_GetEmoneyDataAmount"), Value(40));
  // Ids and prices are texts while coin amounts are numbers; 2200000000 does not fit a signed
  // 32-bit integer, so amounts need a wider type.
  expect_cases(h, "vlmshop_GetEmoneyData",
               {{{0, "id"}, "780200"},
                {{0, "price"}, "$0.99"},
                {{0, "realprice"}, "99"},
                {{3, "realprice"}, "1599"},
                {{6, "realprice"}, "10"},
                {{21, "realprice"}, "20999"},
                {{39, "realprice"}, "19999"},
                {{5, "emoney"}, 4200},
                {{39, "emoney"}, 2200000000},
                {{17, "origEmoney"}, 0},
                {{0, "gold"}, 0},
                {{22, "gold"}, 1},
                {{32, "auth"}, 1},
                {{32, "pop"}, 0},
                {{32, "best"}, 1},
                {{31, "auth"}, kNil},
                {{0, "pop"}, kNil},
                {{0, "nope"}, kNil},
                {{-1, "id"}, kNil},
                {{40, "id"}, kNil},
                {{0.5, "id"}, kNil},
                {{0}, kNil}});
}

// Every row has a dollar price with its cents as realprice; the packs of no
// coins rise in price between their given ends; every direct row carries the
// two flags, and the icons of rows 6 to 11 rise from jinbi1 to jinbi5.
TEST(VlmShop, EveryRowFollowsTheFormOfTheGivenRows) {
  TestHost h({"ini/vlmshop"});
  auto field = [&](std::int64_t i, const char* f) { return h("vlmshop_GetEmoneyData", {i, f}); };
  // Keeps only the digits and compares their number with realprice: $0.99 gives 099, read as 99.
  // The form is checked with EXPECT because a fatal ASSERT cannot be used in a lambda that returns
  // a value.
  auto cents = [&](std::int64_t i) {
    const std::string price(field(i, "price").text().value_or(""));
    EXPECT_TRUE(price.size() >= 5 && price[0] == '$' && price[price.size() - 3] == '.') << i << " " << price;
    std::string digits;
    for (char c : price)
      if (c >= '0' && c <= '9') digits.push_back(c);
    // stol throws on an empty text, so a price without digits becomes -1.
    const long value = digits.empty() ? -1 : std::stol(digits);
    EXPECT_EQ(field(i, "realprice"), Value(std::to_string(value))) << i;
    return value;
  };
  for (std::int64_t i = 0; i < 40; ++i) {
    cents(i);
    // A gold of 1 marks a direct row; in the others pop and best must be nil, not 0.
    const bool direct = field(i, "gold") == Value(1);
    for (const char* flag : {"pop", "best"}) {
      const Value v = field(i, flag);
      if (direct) {
        EXPECT_TRUE(v == Value(0) || v == Value(1)) << i << flag;
      } else {
        EXPECT_EQ(v, kNil) << i << flag;
      }
    }
  }
  // Each group gives the first row, the last row and the cents expected at both ends; between them
  // the price must rise strictly.
  for (auto [first, last, low, high] : {std::array<long, 4>{12, 21, 199, 20999}, std::array<long, 4>{23, 30, 49, 19999}}) {
    EXPECT_EQ(cents(first), low);
    EXPECT_EQ(cents(last), high);
    for (long i = first + 1; i <= last; ++i) EXPECT_GT(cents(i), cents(i - 1)) << i;
  }
  // Starting from 0 with steps of at most one, the icons can end at 5 only by passing through 1 to
  // 5 in order.
  int last_icon = 0;
  for (std::int64_t i = 6; i <= 11; ++i) {
    const std::string ani(field(i, "ani").text().value_or(""));
    // The prefix is 15 characters long, so the icon number starts at position 15.
    ASSERT_TRUE(ani.starts_with("store_iconjinbi")) << i;
    const int icon = std::stoi(ani.substr(15));
    EXPECT_TRUE(icon == last_icon || icon == last_icon + 1) << i;
    last_icon = icon;
  }
  EXPECT_EQ(last_icon, 5);
}

TEST(VlmShop, TheLaterRowsRepeatTheDirectTopUps) {
  TestHost h({"ini/vlmshop"});
  // Rows 32 to 38 carry the ids, amounts and prices of the direct rows 7 to 11, 22 and 31.
  const int direct[] = {7, 8, 9, 10, 11, 22, 31};
  // Row 32 + i is paired with direct[i], so 32 is compared with 7 and 38 with 31.
  for (int i = 0; i < 7; ++i)
    for (const char* f : {"id", "emoney", "price", "gold"})
      EXPECT_EQ(h("vlmshop_GetEmoneyData", {32 + i, f}), h("vlmshop_GetEmoneyData", {direct[i], f})) << i << f;
}

TEST(VlmShop, GoldProductsExchangeAndRelease) {
  TestHost h({"ini/vlmshop"});
  EXPECT_EQ(h("vlmshop_GetGoldDataAmount"), Value(6));
  expect_cases(h, "vlmshop_GetGoldData",
               {{{0, "id"}, "80368"},
                {{5, "gold"}, 1000000000},
                {{2, "price"}, "359"},
                {{4, "origGold"}, 0},
                {{5, "ani"}, "store_iconjinbi6"},
                {{6, "id"}, kNil},
                {{0, "emoney"}, kNil}});
  EXPECT_EQ(h("vlmshop_GetExchangeDataAmount"), kNil);
  EXPECT_EQ(h("vlmshop_GetExchangeData", {0, "id"}), kNil);
  // The lookup prefix needs the store's lookup host.
  EXPECT_EQ(h("vlmshop_GetExchangeDataUrl"), Value(""));
  // The host is set after the module was loaded, so the URL must follow the setting at the time of
  // the call.
  h.host.platform().settings().set(SettingId::StoreLookupHost, "lookup.example");
  EXPECT_EQ(h("vlmshop_GetExchangeDataUrl"), Value("https://lookup.example/lookup?id="));

  // After release the URL is nil although the host was set, whereas before it an unset host gave
  // empty text.
  EXPECT_TRUE(h.host.release("ini/vlmshop"));
  EXPECT_EQ(h("vlmshop_GetEmoneyDataAmount"), kNil);
  EXPECT_EQ(h("vlmshop_GetEmoneyData", {0, "id"}), kNil);
  EXPECT_EQ(h("vlmshop_GetGoldDataAmount"), kNil);
  EXPECT_EQ(h.object_call("vlmshop", "GetGoldData", {0, "id"}), kNil);
  EXPECT_EQ(h("vlmshop_GetExchangeDataUrl"), kNil);
}

}  // namespace
}  // namespace hall::test
