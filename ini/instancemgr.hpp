// The instance module over instance records of the caller's choosing; the
// shipped records (ini/instancemgr.cpp) hold only their `New` flag.
#pragma once

#include "frame/module.hpp"

namespace hall {

// records: instance id -> record. A record may hold `New`, `levelInfo`
// (level -> record with a `target` map, target index -> record), `prizeInfo`
// and `prizeInfoPassion` (lists from 1 of prize records, each with its
// `star`); `prizeSortInfo` is the module's own and is written at each
// regrouping.
void load_instancemgr_records(ModuleBuilder& m, Table records);

}  // namespace hall
