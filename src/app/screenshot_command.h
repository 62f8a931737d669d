#pragma once

#include <ostream>
#include <string>
#include <vector>

// roadguard screenshot --map N [--bot reference|idle] [--seed S] [--at SECONDS|end] [--size WxH]
//                      [--open-gun-menu | --open-pause-panel] --out FILE.png
// Plays the match headless to that moment and saves the frame as the window would draw it.
int RunScreenshotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
