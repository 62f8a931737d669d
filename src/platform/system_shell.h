#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The system's browser and clipboard. The window installs the real ones; until then (headless)
// every request is recorded and counts as done.
struct SystemShell {
    std::function<bool(const std::string& address)> openUrl;
    std::function<bool(const std::string& text)> copyToClipboard;
};

void UseSystemShell(SystemShell shell);
// Whether the address was handed to the browser.
bool OpenUrl(const std::string& address);
// Whether the text is now on the clipboard.
bool CopyToClipboard(const std::string& text);

// What headless runs were asked, oldest first.
struct ShellRequests {
    std::vector<std::string> openedUrls;
    std::vector<std::string> copiedTexts;
};
const ShellRequests& RecordedShellRequests();
void ClearRecordedShellRequests();

}  // namespace engine
