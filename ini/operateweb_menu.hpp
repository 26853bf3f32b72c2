// The operations event window's own sub-menu and the limited-time tasks its
// one entry lists: lookups the event page module publishes beside its web
// pages, under its prefix and in its module object.
#pragma once

#include "frame/module.hpp"

namespace hall {

// Publishes the sub-menu and limited-time task operations through m, under
// the prefix and into the object m was given ("OperateWeb_", "OperateWeb").
// The rows are constants: the operations answer the same after a release.
void publish_operateweb_menu(ModuleBuilder& m);

}  // namespace hall
