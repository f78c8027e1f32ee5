#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {

/// How an emitter behaves; see "Particles" in docs/content-formats.md.
struct ParticleSettings
{
    /// A value drawn evenly from mean - variance to mean + variance.
    struct Range
    {
        float mean = 0;
        float variance = 0;
    };

    std::string image;
    int count = 50;
    /// Negative: for ever.
    float duration = -1;
    /// Particles a second; 0 is as many as keep `count` alive.
    float rate = 0;
    Range life{1, 0};
    Range angle{90, 0};
    Range speed;
    Vec2 spread;
    Vec2 gravity;
    Range startSize{32, 0};
    /// A negative mean keeps the start size.
    Range endSize{-1, 0};
    Range startSpin;
    Range endSpin;
    Color startColor;
    Color endColor;
    /// Of red, green and blue, from 0 to 255.
    Color colorVariance = kTransparent;
    bool additive = false;

    /// Nothing, with a log line, when the file is missing or malformed.
    static std::optional<ParticleSettings> load(const std::string& file);
};

} // namespace engine
