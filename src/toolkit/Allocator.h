#pragma once
// The C library's allocator, set for a program whose workers make and drop pictures one
// after another.

// Keeps memory freed by one picture for the next instead of giving it back to the system
// at once: each page given back is mapped and zeroed again by the next picture, which on a
// board of small pictures cost more than their decoding. Call first thing in main.
void KeepFreedMemory();
