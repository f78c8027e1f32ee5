/*
 * Keeps a picture of seven gems in step with a count of missing ones. handle() lowers the count at
 * once and shows the gem later, while reverseHandle() raises it and redraws the gems through
 * upSprite(). Both need a value in m_deqValues and the sprites that init() makes, because they use
 * them unchecked.
 */
#include "cards/kinds/TortoisePorkSprite.h"

#include "cards/CardPictures.h"
#include "cards/rules/CardTitles.h"
#include "engine/actions/Actions.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"

using namespace engine;

namespace {

constexpr int kGemCount = static_cast<int>(TortoisePorkSprite::m_arrayGemPoints.size());

/// Which gem leaves so many missing. The shell shows only the last seven.
std::optional<std::size_t> gemThatLeaves(int missing)
{
    if (missing < 0 || missing >= kGemCount)
        return std::nullopt;
    // With 6 missing the first gem, index 0, has just come; with 0 missing it is the last, index
    // 6.
    return static_cast<std::size_t>(kGemCount - 1 - missing);
}

} // namespace

const CardSpriteInfo* const TortoisePorkSprite::g_pCardSpriteInfo = registerAs(CardType::Tortoise);

CardValues TortoisePorkSprite::parseTitleString(const std::string& title)
{
    return CardTitles::number(title);
}

bool TortoisePorkSprite::init()
{
    if (m_deqValues.empty())
        return false;
    showFrame("tortoise.png");
    g_cCardSize = size();
    for (std::size_t gem = 0; gem < m_arrayGems.size(); ++gem)
        m_arrayGems[gem] = addPicture("gem_x.png", m_arrayGemPoints[gem]);
    tarv::Tools::setCascadeOpacityEnabled(this, true);
    return upSprite();
}

bool TortoisePorkSprite::upSprite()
{
    // The count falls from 6 at the first gem to 0 at the last. With 3 missing, gems 0 to 3 show
    // and 4 to 6 stay hidden.
    int missingAfterGem = kGemCount;
    for (Sprite* gem : m_arrayGems) {
        // An undo can interrupt a fade, so the action is stopped before full opacity is restored.
        gem->stopAllActions();
        gem->setOpacity(255);
        gem->setVisible(--missingAfterGem >= getMissingGems());
    }
    return true;
}

Vec2 TortoisePorkSprite::handle(int /*unused*/, float wait)
{
    const int missing = --m_deqValues.front().m_nNumber;
    run(sequence(delay(wait), call([this, missing] {
                     // If reverseHandle() ran during the wait, the count is above the captured one
                     // and the gem must stay hidden.
                     const bool wasUndone = getMissingGems() > missing;
                     if (!wasUndone)
                         upGemstoneSprite(missing);
                 })));
    const auto gem = gemThatLeaves(missing);
    return gem ? m_arrayGemPoints[*gem] : Vec2{};
}

void TortoisePorkSprite::reverseHandle()
{
    ++m_deqValues.front().m_nNumber;
    upSprite();
}

void TortoisePorkSprite::upGemstoneSprite(int missing)
{
    if (const auto index = gemThatLeaves(missing)) {
        Sprite* gem = m_arrayGems[*index];
        gem->run(together(call([this, gem] { sparkleBehind(*gem); }), fadeIn(0.2f), show()));
    }
}

void TortoisePorkSprite::sparkleBehind(const Sprite& gem)
{
    playEffect(Sound::TortoiseGem);
    CardPictures::emitParticles("plist/giftlight.plist", *this, gem.position(), gem.z() - 1, 0.5f);
}
