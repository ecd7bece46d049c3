/*
 * Keeps one shared array of points and its capacity in step.
 */
#include "host/graphics/point_buffer.h"

#include <new>

constinit POINTL* mGpiPointBuffer = nullptr;

namespace {

constinit int capacity = 0;

} // namespace

int mGpiPointBufferCapacity() {
    return capacity;
}

void mGpiGrowPointBuffer(int n) {
    // Freeing first resets both, so a failed allocation leaves null and a capacity of 0.
    mGpiFreePointBuffer();
    if (n > 0)
        mGpiPointBuffer = new (std::nothrow) POINTL[n];
    if (mGpiPointBuffer)
        capacity = n;
}

void mGpiFreePointBuffer() {
    delete[] mGpiPointBuffer;
    mGpiPointBuffer = nullptr;
    capacity = 0;
}
