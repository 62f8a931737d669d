#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `roadguard replay FILE ...`: plays a recorded match again headless (format in replay_file.h) and
// prints simulate's result JSON plus "stateHash". A file recorded by another build or with other
// content is played all the same, with a warning on stderr.
// Exit 0 when the match went as recorded (or the file holds no outcome to compare), 5 when it went
// differently, 4 when --check found a broken rule, 2 for a bad command line, 1 for other errors.
//
// Playing in a window (--window) is the desktop commands' part: RunDesktopCommand can take
// `replay FILE --window` before this command sees it, read the file with ReadReplay, build the match
// with ReplayMatchOptions and feed the recorded input with a ReplayBot. Here --window only says
// that this build has no window for replays.
int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
