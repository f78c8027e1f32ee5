#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// Steps and rasterises the stage as it is, turn about with the bare-GL frame so that a busy machine slows both alike.
/// Reports the median and 99th percentile of its frames, their ratio to the bare ones, the share of stepping and
/// recording, and the most draw calls. With `mustLookAlike` it is an error if the two pictures differ.
void compareFrames(benchmark::State& state, bool mustLookAlike = false);

} // namespace bench
