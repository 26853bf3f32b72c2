// The catalogue: every module the host can load, by path, one line each in
// frame/catalogue.inc.
#pragma once

#include <span>
#include <string_view>

#include "module.hpp"

namespace hall {

// Constant for the life of the program, sorted by path.
std::span<const ModuleInfo> catalogue();
// The catalogued module at path, or null.
const ModuleInfo* find_module(std::string_view path);

}  // namespace hall
