#pragma once

// Each suite registers its benchmarks, which needs a session, and afterwards prints its table.

#include "bench/timings.h"

namespace bench {

/// Single operations, each beside the same work in Cairo.
void RegisterPrimitives();
void ReportPrimitives(const Timings& timings);

/// The programs' pictures, beside a plain fill of their window.
void RegisterPages();
void ReportPages(const Timings& timings);

} // namespace bench
