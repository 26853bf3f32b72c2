// The host tool's call grammar and session runner, kept apart from main() so
// tests can drive them.
//
// A call is a name followed by arguments separated by blanks. An argument is
// a number (an integer such as -5 or a real such as 1.5 or 1e3), a "quoted
// text" (with \" \\ \n \t escapes), true, false or nil. A name with a dot
// ("ItemCfg.GetCfg") calls an operation of a module object.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/host.hpp"

namespace hall::tool {

struct Call {
  std::string name;
  std::vector<Value> args;
};

// The argument a token stands for, or nothing (with a message in error).
std::optional<Value> parse_argument(std::string_view token, std::string& error);
// A session line split into a call; nothing for a blank or comment ('#')
// line, or on a malformed line (with a message in error).
std::optional<Call> parse_line(std::string_view line, std::string& error);

// Calls name with args; nothing when no operation stands under the name
// (with a message in error).
std::optional<Value> perform(Host& host, const Call& call, std::string& error);

// Runs a session: one call per line, one JSON line per call on out. Stops at
// the first bad line with a message on err naming the line; answers the
// process exit code (0 or 1).
int run_session(Host& host, std::istream& in, std::ostream& out, std::ostream& err, std::string_view source);

// The session run when no file is given: the road of a typical request.
extern const std::string_view kDefaultSession;

}  // namespace hall::tool
