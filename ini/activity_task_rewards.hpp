// The task catalogue's reward-bearing activities beside the everyday tasks:
// the promotion missions with their tip rewards and prize-pool rates and the
// size of the reward tip, the first top-up offer, the newcomer seven-day
// activity (its tasks, boxes, scores and progress bar), the turnover rebate's
// tiers and the letter-collecting activity's dates.
//
// The data is constant, built at load, and stays as long as the module:
// the task catalogue has no release.
#pragma once

#include "frame/module.hpp"

namespace hall::activity_task {

// Publishes the operations into m, whose prefix ("activity_task_") and
// object ("ActivityTask") are already set.
void publish_rewards(ModuleBuilder& m);

}  // namespace hall::activity_task
