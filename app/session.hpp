// The host tool's call grammar and session runner, kept apart from main() so
// tests can drive them.
//
// A call is a name followed by arguments separated by blanks. An argument is
// a number (an integer such as -5 or a real such as 1.5 or 1e3), a "quoted
// text" (with \" \\ \n \t escapes), true, false or nil.
//
// A name without a dot is an entry point, or a value published under that
// name. A dotted name reads a module object: "ItemCfg.GetCfg" is the
// object's operation, "BacCarRat.MACHINE_EMONEY" a data field and
// "BacCarRat.Bet.3.1" a field of a field (a part written as an integer finds
// the integer key first, then the text key). An operation is called with the
// arguments; a data value takes none and is the answer itself.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/host.hpp"
#include "present.hpp"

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

// The answer to a call: what the operation under the name answers, or the
// data value found there. Nothing, with a message in error, when nothing
// stands under the name, a field is missing, or a data value is given
// arguments.
std::optional<Value> perform(Host& host, const Call& call, std::string& error);

// Runs a session: one call per line, one JSON line per call on out (texts as
// present() prints them). Stops at the first bad line with a message on err
// naming the line, and at the first failed write to out (the caller reports
// the broken stream); answers the process exit code (0 or 1).
int run_session(Host& host, std::istream& in, std::ostream& out, std::ostream& err, std::string_view source,
                TextMode mode = TextMode::Bytes);

// The session run when no file is given: the road of a typical request.
extern const std::string_view kDefaultSession;

}  // namespace hall::tool
