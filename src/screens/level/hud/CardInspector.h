#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Text;
}

class GameQuillacre;

/// A development aid: shows the id of the card under the finger, and the ids of the cards on it and under it.
/// It sees every touch of the screen that it is on, and takes none.
class CardInspector : public engine::Widget
{
public:
    explicit CardInspector(const GameQuillacre* game);

    bool touchBegan(const engine::Touch& touch) override;

private:
    void mouseHandler(engine::Vec2 point);

    const GameQuillacre* m_pGame;
    engine::Widget* m_pInfoPanel;
    engine::Text* m_pInfoLabel;
};
