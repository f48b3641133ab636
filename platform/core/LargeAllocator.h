// An allocator for the large buffers of result rows: a buffer of a megabyte or more is taken in
// whole 2 MiB pages that the kernel may back with huge pages, so that filling a result of a few
// hundred thousand rows costs a few page faults instead of thousands. Smaller ones come from the
// ordinary heap.
#pragma once
#include <cstddef>
#include <memory>

namespace core {

// Bytes from which a buffer is taken in huge pages.
inline constexpr std::size_t kLargeBufferBytes = std::size_t{1} << 20;

void* AllocateLargeBuffer(std::size_t bytes);
void FreeLargeBuffer(void* p);

template <class T> struct LargeAllocator {
    using value_type = T;
    LargeAllocator() noexcept = default;
    template <class U> LargeAllocator(const LargeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n * sizeof(T) >= kLargeBufferBytes)
            return static_cast<T*>(AllocateLargeBuffer(n * sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n * sizeof(T) >= kLargeBufferBytes)
            FreeLargeBuffer(p);
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U> bool operator==(const LargeAllocator<U>&) const noexcept { return true; }
};

} // namespace core
