#include "allocation_counter.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};

// SDL allocates with its own functions (a surface for every scaled or rotated copy, for one), so
// they are counted too. They stay on the C library's, so memory SDL took before they were set
// is freed the same way.
void* CountedMalloc(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void* CountedCalloc(std::size_t count, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::calloc(count, size);
}

void* CountedRealloc(void* p, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::realloc(p, size);
}

void Free(void* p)
{
    std::free(p);
}

const bool g_sdlCounted =
    SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, Free) == 0;
} // namespace

std::uint64_t AllocationCounter::Count()
{
    static_cast<void>(g_sdlCounted);
    return g_allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
