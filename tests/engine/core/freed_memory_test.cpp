// Every thread allocates from the main thread's heap: what a reading thread frees is there for
// the main thread's next allocations, not kept in a heap of the reader's own.

#include "engine/core/freed_memory.h"

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

#ifdef __GLIBC__
// glibc's account of its heaps, as XML.
std::string HeapReport() {
    char* text = nullptr;
    size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    std::string copy(text, size);
    std::free(text);
    return copy;
}

size_t Heaps(const std::string& report) {
    size_t count = 0;
    for (size_t at = report.find("<heap nr="); at != std::string::npos; at = report.find("<heap nr=", at + 1)) ++count;
    return count;
}

TEST(FreedMemoryTest, AThreadAllocatesFromTheMainHeap) {
    // Pieces under the size glibc maps on its own, as a decoder's are.
    std::thread reader([] {
        std::vector<std::unique_ptr<char[]>> pieces;
        for (int i = 0; i < 64; ++i) pieces.push_back(std::make_unique<char[]>(64 * 1024));
    });
    reader.join();
    engine::ReturnFreedMemory();
    EXPECT_EQ(Heaps(HeapReport()), 1u) << HeapReport();
}
#endif

}  // namespace
