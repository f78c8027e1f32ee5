/*
 * Turns a score into stars and into a fill percentage, using four thresholds that are read from
 * text or derived from the card count. Both answers rest on countReached, which finds the first
 * threshold above the score.
 */
#include "screens/level/hud/StarThresholds.h"

#include "core/text/StringTools.h"

#include <algorithm>

namespace {

constexpr int kMostStars = 3;
constexpr float kBandPercent = 25;
/// Far beyond any score, and safe to turn into an int.
constexpr float kHighestThreshold = 1e9f;

} // namespace

void StarThresholds::read(const std::string& scores)
{
    const std::deque<float> given = tarv::StringTools::splitToFloatArray(scores, ",");
    int threshold = m_arrayStarScore.front();
    for (std::size_t i = 0; i < m_arrayStarScore.size(); ++i) {
        // "5000,8000" gives 5000, 8000, 8000, 8000. If no scores are given, all four take the
        // present first threshold.
        if (i < given.size())
            threshold = given[i] > 0 ? static_cast<int>(std::min(given[i], kHighestThreshold)) : 0;
        m_arrayStarScore[i] = threshold;
    }
}

void StarThresholds::deriveFrom(int cardCount)
{
    // For 20 cards the band is (12650 + 2000 + 200) / 4 = 3712.5, so the thresholds are 3712,
    // 7425, 11137 and 14850.
    const float band = static_cast<float>(25 * (cardCount + 2) * (cardCount + 3) + 100 * cardCount + 200) * 0.25f;
    for (std::size_t i = 0; i < m_arrayStarScore.size(); ++i)
        m_arrayStarScore[i] = static_cast<int>(band * static_cast<float>(i + 1));
}

int StarThresholds::starsFor(int score) const
{
    // The fourth threshold fills the bar but adds no star.
    return std::min(countReached(score), kMostStars);
}

float StarThresholds::percentFor(int score) const
{
    const int reached = countReached(score);
    if (reached == std::ssize(m_arrayStarScore))
        return 100;
    const int from = reached > 0 ? m_arrayStarScore[reached - 1] : 0;
    // The next threshold lies above the score and from does not, so for scores from 0 up the
    // divisor is positive. With the default thresholds, 15000 is half way through the second band:
    // 25 * (1 + 0.5) = 37.5.
    const float share = static_cast<float>(score - from) / static_cast<float>(m_arrayStarScore[reached] - from);
    return kBandPercent * (static_cast<float>(reached) + share);
}

int StarThresholds::countReached(int score) const
{
    const auto next = std::ranges::find_if(m_arrayStarScore, [score](int threshold) { return score < threshold; });
    return static_cast<int>(next - m_arrayStarScore.begin());
}
