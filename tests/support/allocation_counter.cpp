/*
 * Replaces the program's global new and delete operators and counts each request per thread before
 * malloc runs, so one that fails counts too. Deletes leave the count alone and nothing resets it,
 * so a caller compares two readings taken around the code it measures.
 */
#include "tests/support/allocation_counter.h"

#include <cstdlib>
#include <new>

// Every plain form of new and delete goes through malloc and free, so pairs always match.

namespace {

thread_local long g_allocations = 0;

void* Allocate(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which AllocateOrThrow would take for exhaustion, so zero bytes
    // become one.
    return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

long AllocationsOnThisThread() { return g_allocations; }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
