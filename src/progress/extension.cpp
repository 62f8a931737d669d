/*
 * Reads a number out of text, and runs a callback after a delay as a coroutine of a component.
 */
#include "progress/extension.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Both parameters are taken by value so the coroutine keeps its own copies; the caller has
// returned before the wait ends.
engine::Routine DelayMethod(float time, std::function<void()> callback) {
    co_await engine::WaitForSeconds{time};
    callback();
}

}  // namespace

int Extension::ConvertStringToInt(const std::string& target) {
    const auto first = std::find_if(target.begin(), target.end(), IsDigit);
    long long value = 0;
    for (auto it = first; it != target.end() && IsDigit(*it); ++it) {
        value = value * 10 + (*it - '0');
        // Checked after each digit, so value stays far below the long long limit; "map2147483648"
        // gives 0.
        if (value > INT_MAX) return 0;
    }
    return static_cast<int>(value);
}

engine::RoutineHandle Extension::StartDelayMethod(engine::Component& component, float time,
                                                  std::function<void()> callback) {
    return component.StartCoroutine(DelayMethod(time, std::move(callback)));
}
