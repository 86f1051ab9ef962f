#pragma once

// Stops the run with `what` on standard error when `condition` is false; libFuzzer keeps the
// input that got there.
void require(bool condition, const char* what);
