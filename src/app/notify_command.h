#pragma once

#include <ostream>
#include <string>
#include <vector>

// roadguard notify --title T --message M [--icon FILE] [--sound-name NAME] [--silent] [--action A]...
// Shows one notification on the desktop and ends: the user's service manager runs it for a return
// reminder booked when the game closed.
int RunNotifyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
