// The card hall's task catalogue: what the task screens show about each task
// and where each task's Go button leads. One module object ActivityTask holds
// the operations under their short names, each also published as
// activity_task_<name>. The lists are built at load and never change; the
// module has no release.
//
// The promotion missions, first top-up offer, newcomer seven-day activity,
// turnover rebate and letter-collecting activity are in
// activity_task_rewards.cpp.
#include "frame/host.hpp"
#include "ini/activity_task_rewards.hpp"

namespace hall {

void load_activity_task(ModuleBuilder& m) {
  m.prefix("activity_task_");
  m.object("ActivityTask");
  activity_task::publish_rewards(m);
}

}  // namespace hall
