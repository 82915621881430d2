#pragma once

#include "Color.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>

// Memory for pixels. Large pictures (a 4000 x 3000 photograph is 48 MB) are
// given 2 MB pages where the system offers them: touching fresh memory one
// 4 KB page at a time costs more than decoding into it.
template <typename T>
struct PixelAllocator {
    using value_type = T;
    static constexpr std::size_t LargePage = std::size_t(2) << 20;

    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) {}

    static bool isLarge(std::size_t n) { return n * sizeof(T) >= 2 * LargePage; }

    T* allocate(std::size_t n) {
        if (!isLarge(n)) return std::allocator<T>().allocate(n);
        std::size_t bytes = (n * sizeof(T) + LargePage - 1) / LargePage * LargePage;
        void* p = std::aligned_alloc(LargePage, bytes);
        if (!p) throw std::bad_alloc();
        madvise(p, bytes, MADV_HUGEPAGE);  // advice only: failure changes nothing
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) {
        if (!isLarge(n)) return std::allocator<T>().deallocate(p, n);
        std::free(p);
    }
    // Pixels made without a value are left unwritten (a decoder writes every
    // one, and writing a large picture twice costs as much as decoding it);
    // pixels made with one get it.
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    bool operator==(const PixelAllocator<U>&) const { return true; }
};

using PixelVector = std::vector<TColor, PixelAllocator<TColor>>;
