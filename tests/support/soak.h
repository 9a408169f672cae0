#pragma once

#include <cstdlib>
#include <new>

#include <malloc.h>
#include <sys/mman.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vandrel {

/// The amount that every test run does, or the one that `./dev soak` does.
inline int SoakAmount(int usual, int inTheLongRun) { return std::getenv("VANDREL_SOAK") ? inTheLongRun : usual; }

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
