#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include <malloc.h>
#include <sys/mman.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vandrel {

/// The amount that every test run does, or the one that `./dev soak` does. VANDREL_SOAK is the share of the long run
/// to do: 1 for all of it, 0.01 for a taste of it, never less than the usual amount.
inline int SoakAmount(int usual, int inTheLongRun) {
    const char* const share = std::getenv("VANDREL_SOAK");
    if (!share) return usual;
    return std::max(usual, static_cast<int>(std::lround(inTheLongRun * std::clamp(std::atof(share), 0.0, 1.0))));
}

/// What the heap holds now.
inline std::size_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// A value that a test and its child processes all see.
template <class T>
class SharedWithChildren {
public:
    SharedWithChildren()
        : value(new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T{}) {}
    SharedWithChildren(const SharedWithChildren&) = delete;
    ~SharedWithChildren() { munmap(value, sizeof(T)); }

    T& operator*() const { return *value; }
    T* operator->() const { return value; }

private:
    T* value;
};

}  // namespace vandrel
