/*
 * Keeps one replaceable handler in a function-local static, so it is constructed on first use.
 */
#include "guns/call_fly.h"

#include <utility>

namespace {
std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void CallFly() {
    if (Handler()) Handler()();
}

void SetCallFly(std::function<void()> handler) { Handler() = std::move(handler); }
