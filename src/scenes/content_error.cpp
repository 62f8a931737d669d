/*
 * Builds an exception whose what() text lists the faults line by line, and keeps the faults
 * themselves for callers.
 */
#include "scenes/content_error.h"

#include <utility>

namespace {

std::string Lines(const std::vector<ContentFault>& faults) {
    std::string text;
    for (const auto& fault : faults) {
        if (!text.empty()) text += '\n';
        text += fault.ToString();
    }
    return text;
}

}  // namespace

// The base class is initialised before faults_, so Lines reads the vector before it is moved from.
ContentError::ContentError(std::vector<ContentFault> faults)
    : std::runtime_error(Lines(faults)), faults_(std::move(faults)) {}
