#pragma once

#include "platform/types.h"

/// Room for the device points of a polygon that is being painted, or null. It grows with the
/// largest polygon, so that painting allocates nothing once warm.
extern POINTL* mGpiPointBuffer;

/// The number of points that the buffer holds.
int mGpiPointBufferCapacity();

/// Replaces the buffer by one of n points, or by none when memory runs out.
void mGpiGrowPointBuffer(int n);
void mGpiFreePointBuffer();
