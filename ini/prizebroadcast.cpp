// The prize channel: the scroll buffer, step and rate, the default colour,
// and per announcement kind (the title key of the server's text) its icon
// and the maps on which it scrolls.
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

constexpr std::int64_t kBroadcastMax = 10;    // lines kept in the scroll buffer
constexpr std::int64_t kWidthInterval = 10;   // pixels per step
constexpr std::int64_t kTimerInterval = 100;  // ms per step: 100 pixels a second
constexpr std::int64_t kFontColor = 0xffffffff;  // ARGB

// MapDocID, counted from 1, with MapAomunt entries.
constexpr std::int64_t kMapsOne[] = {1002};
constexpr std::int64_t kMapsThree[] = {1002, 1003, 1004};
constexpr std::int64_t kMapsFour[] = {1001, 1002, 1003, 1004};

struct IconRow {
  std::string_view title;
  std::string_view icon;  // "" for none
  std::span<const std::int64_t> maps;
};
constexpr IconRow kBroadcastIcon[] = {
    {"STR_TOTAL_TEXAS_1", "AuctionEMoneyIcon", kMapsOne},
    {"STR_TOTAL_TEXAS_2", "AuctionEMoneyIcon", kMapsOne},
    {"UpLevRank", "AuctionEMoneyIcon", kMapsOne},
    {"STR_Dragon_Soul", "", kMapsOne},
    {"STR_Texas_Money", "", kMapsOne},
    {"STR_Texas_EMoney", "", kMapsOne},
    {"STR_Newslot_Money", "", kMapsOne},
    {"STR_Newslot_EMoney", "", kMapsOne},
    {"STR_Newslot_SixMoney", "", kMapsOne},
    {"STR_Newslot_SixEMoney", "", kMapsOne},
    {"STR_Lottery_Ticket", "", kMapsOne},
    {"STR_Lottery_Pool", "", kMapsOne},
    {"STR_TOTAL1", "AuctionEMoneyIcon", kMapsThree},
    {"Eighteen_Changes_Text_1", "", kMapsFour},
    {"Eighteen_Changes_Text_2", "", kMapsFour},
    {"Eighteen_Changes_Text_3", "", kMapsFour},
    {"STR_Eighteen_Changes", "", kMapsFour},
};

struct PrizeBroadcast {
  bool loaded = true;  // false once the release dropped both tables

  const IconRow* row(std::optional<std::string_view> title) const {
    if (!loaded || !title) return nullptr;
    for (const IconRow& r : kBroadcastIcon)
      if (r.title == *title) return &r;
    return nullptr;
  }
};

// 1 at the first of the kind's maps equal to the map id, else 0.
std::int64_t is_broadcast_map(const PrizeBroadcast& s, std::optional<std::string_view> title, const Value& map) {
  const IconRow* r = s.row(title);
  if (!r) return 0;
  for (std::int64_t id : r->maps)
    if (Value(id) == map) return 1;
  return 0;
}

}  // namespace

void load_prizebroadcast(ModuleBuilder& m) {
  auto s = std::make_shared<PrizeBroadcast>();
  m.prefix("PrizeBroadcast_");
  // The settings read nothing once released.
  auto setting = [&](std::string_view name, std::int64_t v) {
    m.op(name, [s, v] { return s->loaded ? Value(v) : Value(); });
  };
  setting("GetBroadcastMax", kBroadcastMax);
  setting("GetWidthInterval", kWidthInterval);
  setting("GetTimerInterval", kTimerInterval);
  setting("GetBroadcastFontColor", kFontColor);
  m.op("GetBroadcastIcon", [s](std::optional<std::string_view> title) {
    const IconRow* r = s->row(title);
    return r ? r->icon : std::string_view();
  });
  m.op("IsBroadcastMapID", [s](std::optional<std::string_view> title, const Value& map) {
    return is_broadcast_map(*s, title, map);
  });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("PrizeBroadcast_Unload");

  m.platform().out(display_text(is_broadcast_map(*s, "STR_TOTAL1", 1001)) + "\n");
}

}  // namespace hall
