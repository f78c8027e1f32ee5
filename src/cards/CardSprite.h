#pragma once

#include "cards/decorations/BaseComponentManager.h"
#include "cards/rules/CardCodes.h"
#include "cards/rules/CardType.h"
#include "engine/graphics/Sprite.h"

#include <concepts>
#include <deque>

class CardComponent;
class CardSprite;

/// How to make the cards of one type.
struct CardSpriteInfo
{
    CardType m_eType;
    /// Gives an autoreleased card that is not yet set up.
    std::function<CardSprite*()> m_fnCreate;
};

/// One card on the screen, and the base of every kind: its face is the sprite's own picture, its back and its
/// decorations are children. It holds the card's values, where the board wants it, and a queue of animations.
class CardSprite : public engine::Sprite, public CardCodes
{
public:
    using ActionGroup = std::vector<engine::Ref<engine::Action>>;

    /// The tag of every action started from the queue.
    static constexpr int g_nCardActionTag = 10086;
    /// Depths among the card's children: the back covers the pictures on the face.
    static constexpr int g_nCardBackSpriteTag = 10;
    static constexpr int g_nCardOtherSpriteTag = 1;

    // Making cards (CardSpriteFactory.cpp). Null for an unknown type, or for values that the kind cannot show.

    static CardSprite* create(CardType type, const std::string& title);
    /// A number outside 1 to 53 gives a card without values.
    static CardSprite* create(CardType type, int number);
    static CardSprite* create(CardType type, CARD_COLOR color, CARD_VALUE value);
    /// A blank stock card, which gets its value when it is drawn.
    static CardSprite* create();
    /// The record must outlive the registry. The first record of a type stays; false only for null.
    static bool RegsiterCardSpriteInfo(const CardSpriteInfo* info);

    /// Builds the pictures, once type and values are set.
    virtual bool init() = 0;
    virtual CardValues parseTitleString(const std::string& /*title*/) { return {}; }

    // Type and values

    CardType getCardType() const { return m_eCardType; }
    /// Also starts the animation queue.
    void setCardType(CardType type);
    const CardValues& getPorktInfos() const { return m_deqValues; }
    void setCardValues(const CardValues& values) { m_deqValues = values; }
    /// Makes an ordinary card another card, at once.
    virtual void changleCardValue(int /*number*/) {}
    /// The ranks that an ordinary card will have after the next turn.
    virtual std::vector<int> getNextLoopCardValue() const { return {}; }
    /// Whether this card accepts the other, by `MatchingRule`.
    bool checkCradIsNear(const CardSprite* other) const;

    /// Advances a lock or a tortoise by one step, and answers the point that the step's effect flies to.
    virtual engine::Vec2 handle(int /*slot*/, float /*wait*/) { return {}; }
    virtual void reverseHandle() {}

    // Where the board wants the card. Plain storage: setting these moves nothing.

    engine::Vec2 getDestPoint() const { return m_cDestPoint; }
    void setDestPoint(engine::Vec2 point) { m_cDestPoint = point; }
    float getDestAngle() const { return m_fDestAngle; }
    void setDestAngle(float degrees) { m_fDestAngle = degrees; }
    float getDestScale() const { return m_fDestScale; }
    void setDestScale(float scale) { m_fDestScale = scale; }
    bool getDestIsShowBack() const { return m_bDestIsShowBack; }
    void setDestIsShowBack(bool faceDown) { m_bDestIsShowBack = faceDown; }

    // Size and hit test

    virtual engine::Size getCardSize() const = 0;
    /// The point is in the parent's space.
    bool getIsClickCardSprite(engine::Vec2 point) const;

    // Turning over. A duration of 0 turns at once, and a negative one turns the other way round.

    engine::Sprite* getBackSprite() const { return m_pBackSprite; }
    bool getBackIsVisible() const { return m_pBackSprite && m_pBackSprite->isVisible(); }
    void showBackSprite(float duration);
    void hideBackSprite(float duration);
    /// The middle of a turn, where the other side comes into view at the given angle.
    virtual void showBackSpriteCallFunc(float angle);
    virtual void hideBackSpriteCallFunc(float angle);
    void reSetCardAngle() { setRotationY(0); }

    // The animation queue. Groups play one after another, the actions of a group together.

    void addAction(engine::Action* action) { addActions(action); }
    /// Queues one group. Null actions are left out.
    void addActions(const std::vector<engine::Action*>& actions);
    template <std::convertible_to<engine::Action*>... Actions>
    void addActions(Actions... actions)
    {
        addActions(std::vector<engine::Action*>{actions...});
    }
    /// The groups that have not started yet.
    const std::deque<ActionGroup>& getPlayActions() const { return m_deqActions; }
    /// Starts the next group if the last one has ended. Runs every frame.
    void upCardData(float elapsed);

    // Decorations (CardSpriteDecorations.cpp). Only ordinary, wild and wild colour cards take those of a level.

    /// Both texts are comma-separated: `ExtraValueType` codes, and the parameters of the codes that take one.
    virtual void initExterValues(const std::string& /*codes*/, const std::string& /*parameters*/) {}
    virtual void initBombMove(int /*moves*/) {}
    virtual void initBonusCoins(int /*coins*/) {}

    void addComponent(const std::string& name, std::unique_ptr<BaseComponent> component);
    /// The first decoration of that name, unless it is asleep and sleepers are not asked for.
    CardComponent* getComponent(std::string_view name, bool withSleeping = false) const;
    bool getIsHavaComponent(std::string_view name, bool withSleeping = false) const;
    /// In the order they were attached.
    std::vector<CardComponent*> getAllComponents() const;

    /// A turn has ended; what can be seen of it starts after `wait` seconds.
    void autoLoopHandler(float wait);
    void reverseLoopHandler();
    /// Whether the decorations let the card be tapped now, and after the next turn.
    bool getIsCanToClick() const;
    bool getIsNextCanToClick() const;

    /// Adds a frame of the loaded sheets as a child. A missing frame gives a sprite without a picture.
    engine::Sprite* addPicture(const std::string& frame, engine::Vec2 position, int z = g_nCardOtherSpriteTag);

protected:
    static constexpr const char* kStandardBack = "B_dipai.png";

    /// Covers the card with its back, unless it has one.
    void addBack(const std::string& frame = kStandardBack);

    CardValues m_deqValues;

private:
    void turnOver(float duration, void (CardSprite::*swapSides)(float));

    CardType m_eCardType = CardType::None;
    engine::Sprite* m_pBackSprite = nullptr;
    engine::Vec2 m_cDestPoint;
    float m_fDestAngle = 0;
    float m_fDestScale = 1;
    bool m_bDestIsShowBack = true;
    std::deque<ActionGroup> m_deqActions;
    BaseComponentManager m_cComponents{this};
};
