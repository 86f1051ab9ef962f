#pragma once

#include <functional>

// Keeps the compiler from dropping a computation whose result is not used.
template <typename T>
void keepResult(const T& value)
{
    asm volatile("" : : "r"(&value) : "memory");
}

// The median of `runs` timings of `work`, in seconds.
double medianSeconds(int runs, const std::function<void()>& work);
