#include "platform/system_shell.h"

#include <utility>

namespace engine {

namespace {

SystemShell& Shell() {
    static SystemShell shell;
    return shell;
}

ShellRequests& Recorded() {
    static ShellRequests requests;
    return requests;
}

}  // namespace

void UseSystemShell(SystemShell shell) { Shell() = std::move(shell); }

bool OpenUrl(const std::string& address) {
    if (Shell().openUrl) return Shell().openUrl(address);
    Recorded().openedUrls.push_back(address);
    return true;
}

bool CopyToClipboard(const std::string& text) {
    if (Shell().copyToClipboard) return Shell().copyToClipboard(text);
    Recorded().copiedTexts.push_back(text);
    return true;
}

const ShellRequests& RecordedShellRequests() { return Recorded(); }

void ClearRecordedShellRequests() { Recorded() = {}; }

}  // namespace engine
