/*
 * Draws an ordinary card from its first value and changes its values for the arrows and the random
 * curtain. Both decorations call back into the card, where the values change at once and the face
 * is redrawn after the wait. Until then the values are ahead of the picture.
 */
#include "cards/kinds/GeneralPorkSprite.h"

#include "board/data/CommonData.h"
#include "cards/CardPictures.h"
#include "cards/decorations/CurtainRandomComponent.h"
#include "cards/decorations/ValueAddComponent.h"
#include "cards/rules/CardTitles.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// With separate tags, a rank step and a curtain shift in the same turn do not cancel each other's
// redraw.
constexpr int kRankRedrawTag = 1256;
constexpr int kCurtainRedrawTag = 1257;

} // namespace

const CardSpriteInfo* const GeneralPorkSprite::g_pCardSpriteInfo = registerAs(CardType::Ordinary);

CardValues GeneralPorkSprite::parseTitleString(const std::string& title)
{
    return CardTitles::ordinary(title);
}

bool GeneralPorkSprite::init()
{
    setFace("A_dipai.png");
    addBack();
    return upSprite();
}

bool GeneralPorkSprite::upSprite()
{
    clearFacePictures();
    // A card without values keeps the blank front, which still counts as success.
    if (m_deqValues.empty())
        return true;

    const PokerAboutInfos& value = m_deqValues.front();
    const auto [width, height] = g_cCardSize;
    addFacePicture(CardPictures::smallSuit(value.m_eColor), {width - 30, height - 30}, 0.85f);
    // A value without a rank picture shows its suit alone.
    if (const auto rank = CardPictures::rank(isRed(value.m_eColor) ? "A" : "B", value.m_nValue)) {
        addFacePicture(*rank, {25, height - 30}, 0.3f);
        addFacePicture(*rank, {width / 2, height / 2.4f}, 0.95f);
    }
    return true;
}

void GeneralPorkSprite::changleCardValue(int number)
{
    m_deqValues = {createSuitedInfos(number)};
    upSprite();
}

std::vector<int> GeneralPorkSprite::getNextLoopCardValue() const
{
    // With an arrow, each rank is answered one step further on; the stored values stay as they
    // are.
    const auto* arrow = dynamic_cast<ValueAddComponent*>(getComponent(CommonData::m_sComponentNameValueAdd, true));
    std::vector<int> ranks;
    for (const PokerAboutInfos& value : m_deqValues)
        ranks.push_back(arrow ? getSteppedRank(value.m_nValue, arrow->getAddValue()) : value.m_nValue);
    return ranks;
}

void GeneralPorkSprite::addCardValue(int step, float wait)
{
    for (PokerAboutInfos& value : m_deqValues)
        value.stepRank(step);
    redrawAfter(wait, kRankRedrawTag);
}

void GeneralPorkSprite::curtainRandomCardValue(int step, float wait)
{
    for (PokerAboutInfos& value : m_deqValues)
        value.stepNumber(step);
    redrawAfter(wait, kCurtainRedrawTag);
}

void GeneralPorkSprite::redrawAfter(float wait, int tag)
{
    // The redraw reads the values when it runs, so dropping an older pending one loses nothing.
    stopActions(tag);
    run(sequence(delay(wait), call([this] { upSprite(); })), tag);
}

void GeneralPorkSprite::addValueArrow(int step)
{
    // The callback holds a plain pointer to this card, so it must not be called after the card is
    // gone.
    auto arrow = std::make_unique<ValueAddComponent>(std::bind_front(&GeneralPorkSprite::addCardValue, this));
    arrow->init(step);
    addComponent(CommonData::m_sComponentNameValueAdd, std::move(arrow));
}

void GeneralPorkSprite::addRandomCurtain(bool open)
{
    auto curtain =
        std::make_unique<CurtainRandomComponent>(std::bind_front(&GeneralPorkSprite::curtainRandomCardValue, this));
    curtain->init(open);
    addComponent(CommonData::m_sComponentNameCurtainRandom, std::move(curtain));
}
