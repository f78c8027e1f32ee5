#pragma once

#include "engine/base/Geometry.h"

#include <deque>
#include <functional>

namespace engine {
class Node;
class Widget;
} // namespace engine

/// The foliage that closes over one screen and is swept off the next: an inner and an outer ring of pieces.
/// Without its layout it does nothing.
class Curtain
{
public:
    static constexpr const char* kSheet = "ui/Shu/Shu";

    /// Adds it to a screen, open and hidden.
    void hang(engine::Node* screen);
    void close() const;
    /// Puts a copy of the closed curtain over a scene, where it opens and then removes itself.
    void openOver(engine::Node* scene) const;

private:
    struct PlaceInfo
    {
        engine::Vec2 m_cOutPosition;
        engine::Vec2 m_cPosition;
        int m_nTag = 0;
    };
    using Visitor = std::function<void(engine::Node& piece, const PlaceInfo& place, bool isInner)>;

    static void initPlaceInfo(engine::Widget* root);
    static void forEachPiece(engine::Widget* root, const Visitor& visit);

    /// Measured on the first curtain of the run; the inner pieces come first.
    static std::deque<PlaceInfo> g_dequeNetImages;
    static inline std::size_t g_nNeiSize = 0;

    engine::Widget* m_pCurtainRoot = nullptr;
};
