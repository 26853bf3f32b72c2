// The prize channel: the scroll buffer, step and rate, the default colour,
// and per announcement kind (the title key of the server's text) its icon
// and the maps on which it scrolls.
#include <memory>
#include <string>
#include <vector>

#include "frame/host.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

constexpr std::int64_t kBroadcastMax = 10;    // lines kept in the scroll buffer
constexpr std::int64_t kWidthInterval = 10;   // pixels per step
constexpr std::int64_t kTimerInterval = 100;  // ms per step: 100 pixels a second
constexpr std::int64_t kFontColor = 0xffffffff;  // ARGB

struct IconRow {
  std::string_view title;
  std::string_view icon;  // "" for none
  std::vector<std::int64_t> maps;  // MapDocID, MapAomunt entries
};

std::vector<IconRow> broadcast_icons() {
  const std::vector<std::int64_t> one = {1002};
  const std::vector<std::int64_t> three = {1002, 1003, 1004};
  const std::vector<std::int64_t> four = {1001, 1002, 1003, 1004};
  return {
      {"STR_TOTAL_TEXAS_1", "AuctionEMoneyIcon", one},
      {"STR_TOTAL_TEXAS_2", "AuctionEMoneyIcon", one},
      {"UpLevRank", "AuctionEMoneyIcon", one},
      {"STR_Dragon_Soul", "", one},
      {"STR_Texas_Money", "", one},
      {"STR_Texas_EMoney", "", one},
      {"STR_Newslot_Money", "", one},
      {"STR_Newslot_EMoney", "", one},
      {"STR_Newslot_SixMoney", "", one},
      {"STR_Newslot_SixEMoney", "", one},
      {"STR_Lottery_Ticket", "", one},
      {"STR_Lottery_Pool", "", one},
      {"STR_TOTAL1", "AuctionEMoneyIcon", three},
      {"Eighteen_Changes_Text_1", "", four},
      {"Eighteen_Changes_Text_2", "", four},
      {"Eighteen_Changes_Text_3", "", four},
      {"STR_Eighteen_Changes", "", four},
  };
}

struct PrizeBroadcast {
  bool loaded = true;  // false once the release dropped both tables
  std::vector<IconRow> icons = broadcast_icons();

  const IconRow* row(std::optional<std::string_view> title) const {
    if (!loaded || !title) return nullptr;
    for (const IconRow& r : icons)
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
