#pragma once

#include "cards/CardSprite.h"

/// The codes of the level property "ExtraValues".
enum class ExtraValueType
{
    ValueUp = 1,
    ValueDown = 2,
    Rattan = 3,
    Bird = 4,
    Curtain = 5,       ///< Takes a parameter: whether it starts open.
    CurtainRandom = 6, ///< Likewise.
    Gemstone = 7,
    Lightning = 8, ///< Takes a parameter: the turns between strikes.
};

/// What the cards that go onto the waste share: a face drawn from their values, and the decorations of a level.
class PlayingCardSprite : public CardSprite
{
public:
    /// Draws the face anew. False if the values make no card of this kind.
    virtual bool upSprite() = 0;

    void initExterValues(const std::string& codes, const std::string& parameters) override;
    void initBombMove(int moves) override;
    void initBonusCoins(int coins) override;

protected:
    /// The two decorations that change a card's value, which only ordinary cards take.
    virtual void addValueArrow(int /*step*/) {}
    virtual void addRandomCurtain(bool /*open*/) {}

    /// Adds a picture that `clearFacePictures` removes again.
    void addFacePicture(const std::string& frame, engine::Vec2 position, float scale = 1,
                        engine::Vec2 anchor = engine::kCenter);
    void clearFacePictures();
    /// The suits among the values, each once, in the order of the deck.
    std::vector<CARD_COLOR> getDistinctSuits() const;

private:
    std::vector<engine::Sprite*> m_vecFacePictures;
};
