#include "toolkit/Allocator.h"

#include <malloc.h>

namespace {
// The largest free space a heap keeps at its end, and the size from which a block has pages
// of its own, given back when it is freed: a 12 MP picture's 48 MB bitmap is kept for the
// next one, a 100 MP picture's goes back at once.
constexpr int kKeptBytes = 64 << 20;
}  // namespace

void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
}
