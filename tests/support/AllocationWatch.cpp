#include "tests/support/AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> watching{false};
std::atomic<std::size_t> largestRequest{0};
std::atomic<std::size_t> totalRequested{0};

void* allocate(std::size_t size)
{
    if (watching.load(std::memory_order_relaxed)) {
        totalRequested.fetch_add(size, std::memory_order_relaxed);
        std::size_t seen = largestRequest.load(std::memory_order_relaxed);
        while (size > seen && !largestRequest.compare_exchange_weak(seen, size))
            ;
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

// Both forms, since some runtimes do not route new[] through new.
void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

AllocationWatch::AllocationWatch()
{
    largestRequest = 0;
    totalRequested = 0;
    watching = true;
}

AllocationWatch::~AllocationWatch()
{
    watching = false;
}

std::size_t AllocationWatch::largest() const
{
    return largestRequest.load();
}

std::size_t AllocationWatch::total() const
{
    return totalRequested.load();
}
