/*
 * Starts the program: the arguments go first to DesktopModule, and only when it gives no exit code
 * to RunCli, which also gets standard input.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/desktop_module.h"
#include "platform/log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (TakeVerboseFlag(args)) engine::Log::ToStderr();
    // With no command the game opens in its window.
    if (args.empty()) args.push_back("play");
    if (const auto code = DesktopModule::Run(args, std::cout, std::cerr)) return *code;
    return RunCli(args, std::cout, std::cerr, std::cin);
}
