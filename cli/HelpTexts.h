#pragma once

#include "cli/CommandLine.h"

#include <string>

std::string programHelp();
std::string commandHelp(CliCommand command);
std::string versionText(); // "ledgerix-cli 1.0.1.32"
