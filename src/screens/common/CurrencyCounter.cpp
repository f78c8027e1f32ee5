/*
 * Shows an amount in a label and lets it run towards a new value. refresh sets a target and a
 * speed, and advance moves m_nShown there by the time elapsed; jumpTo skips the run, and play
 * hands it to an action on the label. While m_nShown equals m_nTarget, advance has nothing to do.
 */
#include "screens/common/CurrencyCounter.h"

#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Text.h"
#include "framework/actions/ContinuousGrowth.h"
#include "framework/sound/PlaySound.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kTickTag = 200;
constexpr int kPulseTag = 300;
constexpr float kPulseTime = 0.2f;
constexpr int kShrinkPerCharacter = 10;
constexpr int kSmallestFont = 8;

Action* pulse()
{
    return sequence(scaleTo(kPulseTime / 2, 1.2f), scaleTo(kPulseTime / 2, 1));
}

} // namespace

void CurrencyCounter::attach(Text* label, long long amount, const Manner& manner)
{
    m_pLabel = label;
    m_cManner = manner;
    jumpTo(amount);
}

void CurrencyCounter::refresh(long long amount, float seconds)
{
    m_nTarget = amount;
    // Rounded up so that the run does not take longer than asked: from 100 to 351 in 2 seconds is
    // 126 a second. The seconds must not be 0.
    m_fSpeed = std::ceil(static_cast<long double>(std::abs(amount - m_nShown)) / seconds);
}

void CurrencyCounter::jumpTo(long long amount)
{
    m_nShown = m_nTarget = amount;
    write();
}

void CurrencyCounter::play(long long amount, float duration)
{
    if (m_pLabel) {
        m_pLabel->stopAllActions();
        m_pLabel->run(sequence(delay(0.8f), together(tarv::ContinuousGrowth::createGrouped(duration, m_nShown, amount),
                                                     repeat(pulse(), static_cast<int>(duration / kPulseTime)))));
    }
    // Comes last, as the action starts from the old m_nShown. The equal values then keep advance
    // from writing over the animated text.
    m_nShown = m_nTarget = amount;
}

void CurrencyCounter::advance(float elapsed)
{
    if (m_nShown == m_nTarget)
        return;
    pulseAndTick();
    const auto distance = static_cast<long double>(std::abs(m_nTarget - m_nShown));
    // Rounding up keeps short frames from moving nothing, and the distance stops the step at the
    // target. At 126 a second, 0.1 seconds move the amount by 13.
    const auto step = static_cast<long long>(std::min(std::ceil(m_fSpeed * elapsed), distance));
    m_nShown += m_nShown < m_nTarget ? step : -step;
    write();
}

void CurrencyCounter::write() const
{
    if (!m_pLabel)
        return;
    const std::string text =
        m_cManner.isGrouped ? tarv::StringTools::toThousandPlaceString(m_nShown) : std::to_string(m_nShown);
    m_pLabel->setText(text);
    if (m_cManner.fontSize > 0) {
        // Separators count as characters too. With a font of 40 and a fitting length of 8, nine
        // characters shrink it to 30.
        const int excess = std::max(0, static_cast<int>(text.size()) - m_cManner.fittingLength);
        const int size = std::max(kSmallestFont, m_cManner.fontSize - kShrinkPerCharacter * excess);
        m_pLabel->setFontSize(static_cast<float>(size));
    }
}

void CurrencyCounter::pulseAndTick() const
{
    if (m_cManner.pulses && m_pLabel && !m_pLabel->actionByTag(kPulseTag))
        m_pLabel->run(pulse(), kPulseTag);
    // The delay keeps the tagged action alive for 0.8 seconds, which spaces out the ticks.
    if (m_cManner.ticker && !m_cManner.ticker->actionByTag(kTickTag))
        m_cManner.ticker->run(together(soundEffect(Sound::CounterTick), delay(0.8f)), kTickTag);
}
