/*
 * Drives the registered move layers from one scheduled task, which init starts and enableUpdate
 * can stop or start again.
 */
#include "framework/layers/UIGameSceneLayer.h"

#include "framework/layers/UIMoveLayer.h"

#include <algorithm>

using namespace engine;

namespace tarv {
namespace {

constexpr std::string_view kMoveKey = "upMoveData";

} // namespace

bool UIGameSceneLayer::init()
{
    if (!UILayer::init())
        return false;
    m_arrayMoveLayers.clear();
    enableUpdate(true);
    return true;
}

void UIGameSceneLayer::addMoveLayer(UIMoveLayer* layer)
{
    // A layer listed twice would move twice a frame, so a repeated add is ignored, as is null.
    if (layer && std::ranges::count(m_arrayMoveLayers, layer, &Ref<UIMoveLayer>::get) == 0)
        m_arrayMoveLayers.emplace_back(layer);
}

void UIGameSceneLayer::removeMoveLayer(UIMoveLayer* layer)
{
    std::erase(m_arrayMoveLayers, layer);
}

void UIGameSceneLayer::enableUpdate(bool enabled)
{
    if (enabled)
        schedule(kMoveKey, [this](float elapsed) { upMoveData(elapsed); });
    else
        unschedule(kMoveKey);
}

void UIGameSceneLayer::upMoveData(float elapsed)
{
    // The list must not change during this loop, so a layer's upMoveData must not add or remove
    // layers here.
    for (UIMoveLayer* layer : m_arrayMoveLayers)
        layer->upMoveData(elapsed);
}

} // namespace tarv
