// The two debug writers modules publish as `writefile`, each bound to a file
// of its own under the working directory.
#pragma once

#include <string>

#include "frame/platform.hpp"
#include "frame/value.hpp"

namespace hall {

// writefile(content, mode): writes content to path with an fopen-style mode
// ("w+b" when no mode is given, which replaces the file). Only the standard
// write and append modes are accepted; any other mode, or a content that is
// neither text nor number (numbers are written as the host prints them),
// answers false. A path under "debug/" is written only when that folder
// exists. Only a regular file reached without symbolic links is written
// (Platform::write_file): a link or a named pipe planted at the path answers
// false at once. True only when opening, writing and closing all succeed.
Value file_writer(Platform& platform, std::string path);

// writefile(format, values...): appends one line to path, opened for
// appending and created if missing: the local time "%Y-%m-%d %H:%M:%S", two
// tabs, the text and a line end. The format (nil reads as "", a number as
// the host prints it) is filled printf-style (printf_fill, frame/text.hpp)
// only when values are given, and written unfilled when they do not match
// it; without values it is written as it stands. Answers nothing; writes
// nothing when the file cannot be opened or is not a regular file.
Value timestamp_appender(Platform& platform, std::string path);

}  // namespace hall
