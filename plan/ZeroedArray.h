#pragma once

// An array that starts out all zero without touching its memory: calloc has the system hand
// out zeroed pages as they are first used, so a search whose tables have a cell for every size
// but that reaches only some of them pays for the pages it reaches.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace vendaro::plan {

template <class T> class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T>, "all-zero bytes must be a value");

public:
    explicit ZeroedArray(std::size_t size)
        : cells_(static_cast<T*>(std::calloc(size == 0 ? 1 : size, sizeof(T)))) {
        if (!cells_)
            throw std::bad_alloc();
    }
    T& operator[](std::size_t at) { return cells_.get()[at]; }
    const T& operator[](std::size_t at) const { return cells_.get()[at]; }

private:
    struct Free {
        void operator()(T* cells) const { std::free(cells); }
    };
    std::unique_ptr<T, Free> cells_;
};

} // namespace vendaro::plan
