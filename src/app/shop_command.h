#pragma once

#include <ostream>
#include <string>
#include <vector>

// `roadguard shop buy item N | upgrade K | product ID [--data-dir DIR] [--purchases approve|decline|fail]`
int RunShopCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
