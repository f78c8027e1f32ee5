#pragma once

#include "framework/screen/UILayer.h"

namespace tarv {

class UIMoveLayer;

/// Moves a set of `UIMoveLayer`s every frame. It keeps them alive, but does not make them its children.
class UIGameSceneLayer : public UILayer
{
public:
    static UIGameSceneLayer* create() { return engine::makeInitialized<UIGameSceneLayer>(); }

    bool init();

    void addMoveLayer(UIMoveLayer* layer);
    void removeMoveLayer(UIMoveLayer* layer);
    void enableUpdate(bool enabled);
    void upMoveData(float elapsed);

private:
    std::vector<engine::Ref<UIMoveLayer>> m_arrayMoveLayers;
};

} // namespace tarv
