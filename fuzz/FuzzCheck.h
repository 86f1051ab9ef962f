#pragma once

// Stops the run with `what` on standard error when `condition` is false; libFuzzer keeps the
// input that got there.
void Require(bool condition, const char* what);
