#pragma once

#include "cli/CommandLine.h"

#include <string>

std::string ProgramHelp();
std::string CommandHelp(CliCommand command);
std::string VersionText(); // "ledgerix-cli 1.0.1.32"
