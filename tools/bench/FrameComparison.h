#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// What the frames of the stage cost against the bare-GL frame.
struct FrameFigures
{
    double bareMilliseconds = 0;
    double frameMilliseconds = 0;
    double frameP99Milliseconds = 0;
    /// Of the medians.
    double ratio = 0;
    /// Stepping and recording: the engine's and the game's own share of a frame.
    double stepMilliseconds = 0;
    int mostDrawCalls = 0;
    bool looksAlike = true;
};

/// Steps and rasterises the stage as it is, turn about with the bare-GL frame so that a busy machine slows both alike.
FrameFigures compareFrames(int frames);

/// The same for a benchmark's iterations, reported as its counters. With `mustLookAlike` it is an error if the two
/// pictures differ.
void compareFrames(benchmark::State& state, bool mustLookAlike = false);

} // namespace bench
