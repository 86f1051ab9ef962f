#pragma once

// Raises a state flag for the length of a scope and puts the old value back on
// every way out, so a command that fails half-way leaves no flag raised.
class ScopedFlag
{
public:
    explicit ScopedFlag(bool& flag, bool value = true);
    ~ScopedFlag();
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool saved_;
};
