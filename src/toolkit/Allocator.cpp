#include "toolkit/Allocator.h"

#include <malloc.h>

namespace {
// The largest free space a heap keeps at its end, and the size from which a block has pages
// of its own (given back when it is freed): glibc's ceiling for its own adaptive threshold,
// reached here from the start. A 12 MP picture's bitmap is larger still and goes back at once.
constexpr int kKeptBytes = 32 << 20;
}  // namespace

void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
}
