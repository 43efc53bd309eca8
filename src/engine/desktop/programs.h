// Starts the desktop's own programs, such as its opener and its notifier.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quibbel {

/// Takes a program's name and its arguments, and answers whether it has been started.
using ProgramStarter = std::function<bool(std::vector<std::string> command)>;

/// No shell reads the command, and the program inherits none of our files and outlives us.
bool startProgram(std::vector<std::string> command);

}  // namespace quibbel
