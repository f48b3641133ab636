// Large buffers in 2 MiB pages, offered to the kernel for huge pages.
#include "platform/core/LargeAllocator.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace core {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

void* AllocateLargeBuffer(std::size_t bytes) {
    const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, size);
    if (p == nullptr)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(p, size, MADV_HUGEPAGE); // advice only: without huge pages the buffer still works
#endif
    return p;
}

void FreeLargeBuffer(void* p) {
    std::free(p);
}

} // namespace core
