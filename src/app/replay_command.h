#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "bots/match_session.h"

// `roadguard replay FILE ...`: plays a recorded match again headless (format in replay_file.h) and
// prints simulate's result JSON plus "stateHash". A file recorded by another build or with other
// content is played all the same, with a warning on stderr.
// Exit 0 when the match went as recorded (or the file holds no outcome to compare), 5 when it went
// differently, 4 when --check found a broken rule, 2 for a bad command line, 1 for other errors.
//
// With --window the match's frames are driven by windowLoop (the desktop commands give one that shows
// them); without a loop, --window says that this build has no window. A window closed before the
// end prints the result so far and compares nothing.
int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const FrameLoop& windowLoop = {});
