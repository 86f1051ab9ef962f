#pragma once

#include <cstddef>

// Records the largest single heap request, and the sum of all requests, made while an instance
// is alive. The test executable
// replaces the global operator new for this.
class AllocationWatch
{
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    std::size_t largest() const;
    // An upper bound on what the watched code kept: frees are not subtracted.
    std::size_t total() const;
};
