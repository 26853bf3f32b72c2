// Every row one module names of another module's table exists, as a config
// pipeline checks its references: the award templates that tasks, trophies,
// level-ups, sign-ins and event pages name, the reward display rows that
// templates, mailed prizes, shop goods, missions, boxes and competition
// rewards name, and the server message key modules the language rows name. A reference the data itself leaves open is listed below with
// its reason, and must stay open (so the list cannot go stale).
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frame/catalogue.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

enum class Target { AwardTemplate, RewardDisplay, CatalogueModule };

// One reference found: where it stands and the id it names.
struct Named {
  std::string where;
  Target target;
  Value id;
};
using Sink = std::function<void(std::string where, Target target, const Value& id)>;

// References left open by the data as given, with the reason.
struct Open {
  Target target;
  std::int64_t id;
  const char* reason;
};
const Open kOpen[] = {
    {Target::RewardDisplay, 591056,
     "the mail row of action 591056 names display id 591056, a row the display table, given whole, lacks"},
};
// The tables walked below.
const char* const kSources[] = {
    "trophy_GetCfg", "activity_task_GetNewTaskInfoCfg", "activity_task_GetDailyTaskInfo",
    "activity_task_GetNew7DayTaskInfo", "OperateWeb_GetLimitTimeActivityCfg", "activity_task_GetSeventDayTaskCfg",
    "activity_task_GetDailyPrograssPointInfo", "activity_task_GetFirstChargeAwardIndex",
    "RewardInterfaceMain_GetSevenDayRewardInfo", "BoYiTip_GetDzLevCfg", "activity_task_GetNew7DayPrizeAwardInfo",
    "wordcollection.BaseInfo.Reward1", "awarditem_GetAwardItem", "MailCfg_GetCfg", "RPShopDataCfg.data",
    "activity_task_GetSpreadActivityInfo", "GlobalPoint_GetReward", "LanguageCfg_GetLanguageInfo",
};

std::string at(std::string_view what, std::initializer_list<Value> keys) {
  std::string s(what);
  for (const Value& k : keys) s += " " + json(k);
  return s;
}

// Calls name with args and hands a non-nil, non-zero answer on as a reference.
void named_by(TestHost& h, const Sink& sink, Target target, std::string_view name, std::initializer_list<Value> args) {
  Value id = h(name, args);
  if (id.is_nil() || id == Value(0)) return;
  sink(at(name, args), target, id);
}

void walk_catalogue(TestHost& h, const Sink& sink) {
  using enum Target;
  // Award templates.
  for (std::int64_t task = 1; task <= 500; ++task) {
    named_by(h, sink, AwardTemplate, "trophy_GetCfg", {task, "awardItemIndex"});
    named_by(h, sink, AwardTemplate, "activity_task_GetNewTaskInfoCfg", {task, "awardItemIndex"});
    named_by(h, sink, AwardTemplate, "activity_task_GetDailyTaskInfo", {task, "AwardItem"});
    named_by(h, sink, AwardTemplate, "activity_task_GetNew7DayTaskInfo", {task, "AwardId"});
    named_by(h, sink, AwardTemplate, "OperateWeb_GetLimitTimeActivityCfg", {task, "awardItemIndex"});
  }
  for (std::int64_t i = 0; i <= 20; ++i) {
    named_by(h, sink, AwardTemplate, "activity_task_GetSeventDayTaskCfg", {i, "AwardId"});
    named_by(h, sink, AwardTemplate, "activity_task_GetDailyPrograssPointInfo", {i, "AwardItem"});
    named_by(h, sink, AwardTemplate, "activity_task_GetFirstChargeAwardIndex", {1, i});
    named_by(h, sink, AwardTemplate, "activity_task_GetFirstChargeAwardIndex", {2, i});
    for (std::int64_t cycle : {0, 1, 5}) named_by(h, sink, AwardTemplate, "RewardInterfaceMain_GetSevenDayRewardInfo", {i, cycle});
  }
  for (std::int64_t level = 0; level <= 300; ++level)
    named_by(h, sink, AwardTemplate, "BoYiTip_GetDzLevCfg", {level, "AwardId"});
  // The newcomer boxes' award lists: ids joined by commas ("1723,1724").
  for (std::int64_t box = 1; box <= 10; ++box) {
    std::string list(h("activity_task_GetNew7DayPrizeAwardInfo", {box, "awardlist"}).text().value_or(""));
    for (std::size_t from = 0; from < list.size();) {
      std::size_t comma = std::min(list.find(',', from), list.size());
      sink(at("activity_task_GetNew7DayPrizeAwardInfo", {box, "awardlist"}), AwardTemplate,
           std::stoll(list.substr(from, comma - from)));
      from = comma + 1;
    }
  }
  const Value letters = h.host.object("wordcollection")->get("BaseInfo");
  for (const char* reward : {"Reward1", "Reward2", "Reward3"})
    sink(std::string("wordcollection.BaseInfo.") + reward, AwardTemplate, letters[reward]);

  // Reward display rows.
  for (std::int64_t t = 0; t <= 100000; ++t) {
    auto n = h("awarditem_GetAwardItemCount", {t}).whole().value_or(0);
    for (std::int64_t i = 1; i <= n; ++i) sink(at("awarditem_GetAwardItem", {t, i}), RewardDisplay, h("awarditem_GetAwardItem", {t, i, "id"}));
  }
  for (std::int64_t action = 591000; action <= 592000; ++action) {
    Value id = h("MailCfg_GetCfg", {action, "id"});
    if (id != Value(999999)) sink(at("MailCfg_GetCfg", {action}), RewardDisplay, id);
  }
  const Value goods = h.host.object("RPShopDataCfg")->get("data");
  for (std::int64_t g = 1; g <= goods.table()->length(); ++g)
    if (goods[g][2].whole().value_or(0) >= 3) sink(at("RPShopDataCfg.data", {g}), RewardDisplay, goods[g][3]);
  for (std::int64_t activity = 1000; activity <= 1100; ++activity)
    for (const char* mission : {"Mission1", "Mission2", "Mission3", "Mission4"})
      named_by(h, sink, RewardDisplay, "activity_task_GetSpreadActivityInfo", {activity, mission, "AwardID"});
  for (std::int64_t box = 1; box <= 10; ++box)
    named_by(h, sink, RewardDisplay, "activity_task_GetNew7DayPrizeAwardInfo", {box, "id"});
  for (std::int64_t tier = 0; tier <= 20; ++tier)
    for (std::int64_t rank = 1; rank <= 300; ++rank)
      for (std::int64_t item = 1; item <= 5; ++item)
        named_by(h, sink, RewardDisplay, "GlobalPoint_GetReward", {24010, tier, rank, item, "ItemType"});

  // Catalogue modules.
  const std::int64_t languages = h("LanguageCfg_GetLanguageAmount").whole().value_or(0);
  for (std::int64_t i = 0; i < languages; ++i)
    sink(at("LanguageCfg_GetLanguageInfo", {i, "ServerKeyRes"}), CatalogueModule,
         h("LanguageCfg_GetLanguageInfo", {i, "ServerKeyRes"}));
}

bool exists(TestHost& h, Target target, const Value& id) {
  if (target == Target::CatalogueModule) return id.is_text() && find_module(*id.text()) != nullptr;
  if (target == Target::AwardTemplate) return h("awarditem_GetAwardItemCount", {id}).whole().value_or(0) > 0;
  return id == Value(999999) || h("ItemCfg_GetCfg", {id, "icon"}) != Value("dmnzptc_box");
}

TEST(CatalogueReferences, EveryNamedRowOfAnotherModuleExists) {
  TestHost h;
  h.host.load_all();
  std::vector<Named> found;
  walk_catalogue(h, [&](std::string where, Target target, const Value& id) {
    found.push_back({std::move(where), target, id});
  });

  std::set<std::pair<Target, std::int64_t>> open_seen;
  std::set<std::string> sources_seen;
  for (const Named& n : found) {
    sources_seen.insert(n.where.substr(0, n.where.find(' ')));
    const Open* open = nullptr;
    for (const Open& o : kOpen)
      if (o.target == n.target && n.id == Value(o.id)) open = &o;
    if (open) {
      open_seen.insert({open->target, open->id});
      EXPECT_FALSE(exists(h, n.target, n.id)) << n.where << " now resolves; drop it from the open list";
      continue;
    }
    if (n.target != Target::CatalogueModule) {
      EXPECT_TRUE(n.id.whole().has_value()) << n.where << " names " << json(n.id);
    }
    EXPECT_TRUE(exists(h, n.target, n.id)) << n.where << " names " << json(n.id) << ", which does not exist";
  }
  for (const Open& o : kOpen) EXPECT_TRUE(open_seen.count({o.target, o.id})) << o.id << " is no longer named: " << o.reason;
  // Every table walked names at least one row (a renamed field would
  // otherwise pass unseen).
  for (const char* source : kSources) EXPECT_TRUE(sources_seen.count(source)) << source << " named nothing";
}

}  // namespace
}  // namespace hall::test
