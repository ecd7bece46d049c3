#include "kernel/geometry/vector.h"

#include "kernel/foundation/int_math.h"

mVector mPolarVector(int len, int a) {
    return {mCos(len, a), mSin(len, a)};
}
