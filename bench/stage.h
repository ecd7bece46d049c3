#pragma once

#include <cstdint>

#include "kernel/attributes/bitmap.h"
#include "kernel/geometry/size.h"

namespace bench {

/// The size of the surface that everything is drawn on.
inline constexpr mSize kStageSize(1024, 768);

/// A grey bitmap of 24 bits, registered under the name. Needs a session.
const mBitmap& NewBitmap(const mString& name, const mSize& size);

/// While it lives, the Graphics API draws on the stage, a bitmap in memory.
class OnStage {
public:
    OnStage();
    OnStage(const OnStage&) = delete;
    OnStage& operator=(const OnStage&) = delete;
    ~OnStage();
};

} // namespace bench
