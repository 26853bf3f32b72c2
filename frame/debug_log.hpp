// The two debug writers modules publish as `writefile`, each bound to a file
// of its own under the working directory.
#pragma once

#include <string>

#include "frame/platform.hpp"
#include "frame/value.hpp"

namespace hall {

// writefile(content, mode): writes content to path with an fopen mode of the
// C library ("w+b" when no mode is given), as the mode says: w, wb, w+, w+b,
// wb+ replace the file (creating it); a, ab, a+, a+b, ab+ append (creating
// it); r+, r+b, rb+ write over an existing file from its start, keeping what
// lies beyond; wx, wbx, w+x, wb+x, w+bx create a file that does not exist;
// r and rb open for reading, so the write fails. Any other mode, or a
// content that is neither text nor number (numbers are written as the host
// prints them), answers false. A path under "debug/" is written only when
// that folder exists. Only a regular file with no other name (one hard
// link), reached without symbolic links, is written (Platform::write_file):
// a link, a named pipe or a device planted at the path answers false at
// once. A replacing or updating write goes through a temporary file in the
// same folder renamed over the file, and an append is written whole or cut
// back, so a failed write (a full disk) answers false and leaves the old
// content. True only when opening, writing and closing all succeed.
Value file_writer(Platform& platform, std::string path);

// writefile(format, values...): appends one line to path, opened for
// appending and created if missing: the local time "%Y-%m-%d %H:%M:%S", two
// tabs, the text and a line end. The format (nil reads as "", a number as
// the host prints it) is filled printf-style (printf_fill, frame/text.hpp)
// only when values are given, and written unfilled when they do not match
// it; without values it is written as it stands. One call writes one line:
// every line end or other control byte of the text, filled or not, is
// written escaped (escape_controls, frame/text.hpp). The line is appended
// whole or not at all. Answers nothing; writes nothing when the file cannot
// be opened or is not a regular file with one name.
Value timestamp_appender(Platform& platform, std::string path);

}  // namespace hall
