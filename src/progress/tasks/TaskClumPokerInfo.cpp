/*
 * Turns the text of a card task into a filter, drawing at random what the text leaves open, and
 * tells whether a card passes it. setInfo clears the object and hands the text to setKind or
 * setRange, which fill m_cFirst and, for a range, m_cSecond; accepts and getImageFile then only
 * read these. Since the draws belong to setInfo, toString saves their results and
 * setTaskClumPokerInfo restores them without drawing again.
 */
#include "progress/tasks/TaskClumPokerInfo.h"

#include "cards/rules/CardCodes.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"

#include <algorithm>

using tarv::MathTools;
using tarv::StringTools;

namespace {

constexpr int kBubbleSide = 45;
constexpr std::string_view kKindLetters = "HDSCRBW";
constexpr char kRandomSuitLetter = 'G';

CARD_VALUE drawRank(CARD_VALUE lowest = Rank::Ace)
{
    return MathTools::randIntNum(lowest, Rank::King);
}

// Only the first character picks the branch. A G becomes one of the four suits here, so the stored
// filter holds a definite suit. Empty text gives every card.
WildPorkType kindOfLetter(const std::string& text)
{
    if (text.starts_with(kRandomSuitLetter))
        return CardCodes::getWildPorkType(CardCodes::Suits[MathTools::randIntNum(0, 3)]);
    if (!text.empty() && kKindLetters.find(text.front()) != std::string_view::npos)
        return CardCodes::getWildPorkType(text);
    return WildPorkType::EveryCard;
}

CARD_VALUE rangeEnd(const std::string& text)
{
    return StringTools::isCanToNum(text) ? CardCodes::getCardValue(StringTools::toInt(text)) : drawRank();
}

bool isEveryCard(WildPorkType kind)
{
    return kind == WildPorkType::AnySuit || kind == WildPorkType::EveryCard;
}

bool covers(WildPorkType kind, CARD_COLOR suit)
{
    return kind == WildPorkType::AnySuit || kind == CardCodes::getWildPorkType(suit) ||
           kind == (isRed(suit) ? WildPorkType::Red : WildPorkType::Black);
}

bool isOfKind(const PokerAboutInfos& value, const PokerAboutInfos& kind)
{
    if (kind.m_eWildType == WildPorkType::None)
        return value.m_nValue == kind.m_nValue;
    // Looks for one suit that both sides cover. A red kind takes a card of wild type Heart, as
    // both cover hearts, while a black wild card has no suit in common with it.
    return std::ranges::any_of(CardCodes::Suits, [&](CARD_COLOR suit) {
        return covers(kind.m_eWildType, suit) && (value.m_eColor == suit || covers(value.m_eWildType, suit));
    });
}

std::string bubbleOf(const PokerAboutInfos& kind)
{
    switch (kind.m_eWildType) {
    case WildPorkType::Spade:
        return "bubble_c_1.png";
    case WildPorkType::Heart:
        return "bubble_c_2.png";
    case WildPorkType::Club:
        return "bubble_c_3.png";
    case WildPorkType::Diamond:
        return "bubble_c_4.png";
    case WildPorkType::Red:
        return "bubble_c_5.png";
    case WildPorkType::Black:
        return "bubble_c_6.png";
    default:
        if (isEveryCard(kind.m_eWildType) || kind.m_nValue == 0)
            return "";
        return StringTools::format("bubble_a_%d.png", kind.m_nValue);
    }
}

} // namespace

void TaskClumPokerInfo::setInfo(ClumPokerType type, const std::string& text)
{
    *this = {};
    if (type == ClumPokerType::Kind)
        setKind(text);
    else
        setRange(text);
}

void TaskClumPokerInfo::setKind(const std::string& text)
{
    m_eType = ClumPokerType::Kind;
    if (!StringTools::isCanToNum(text))
        m_cFirst.m_eWildType = kindOfLetter(text);
    else if (const int number = StringTools::toInt(text); number != 0)
        m_cFirst.m_nValue = CardCodes::getCardValue(number);
    else
        m_cFirst.m_nValue = drawRank();
}

void TaskClumPokerInfo::setRange(const std::string& text)
{
    m_eType = ClumPokerType::Range;
    const auto ends = StringTools::split(text, "-");
    m_cFirst.m_nValue = ends.size() < 2 ? Rank::Ace : rangeEnd(ends[0]);
    // "3-9" runs from 3 to 9, and "9" from the ace to 9. With no end at all the upper one is drawn
    // from above the ace, because accepts treats a range with equal ends as unlimited.
    m_cSecond.m_nValue = ends.empty() ? drawRank(Rank::Ace + 1) : rangeEnd(ends[ends.size() < 2 ? 0 : 1]);
}

bool TaskClumPokerInfo::accepts(CardType type, const CardValues& values) const
{
    if (!isPlayingCard(type))
        return false;
    if (m_eType == ClumPokerType::Kind)
        return isEveryCard(m_cFirst.m_eWildType) ||
               std::ranges::any_of(values, [this](const PokerAboutInfos& value) { return isOfKind(value, m_cFirst); });

    // Drawn ends can come out crossed. A low end that is not below the high one sets no limit, so
    // 9 to 3 takes every rank.
    const auto isInRange = [low = m_cFirst.m_nValue, high = m_cSecond.m_nValue](const PokerAboutInfos& value) {
        return low >= high || (value.m_nValue >= low && value.m_nValue <= high);
    };
    return type != CardType::WildColor && std::ranges::any_of(values, isInRange);
}

void TaskClumPokerInfo::getImageFile(std::string& frame, int& side) const
{
    frame = bubbleOf(m_cFirst);
    side = frame.empty() ? 0 : kBubbleSide;
}

std::string TaskClumPokerInfo::toString() const
{
    return StringTools::toString(static_cast<int>(m_eType)) + ',' + m_cFirst.toString() + ',' + m_cSecond.toString();
}

void TaskClumPokerInfo::setTaskClumPokerInfo(const std::string& saved)
{
    // The split relies on neither saved card holding a comma of its own. Fewer than three pieces
    // leave the filter as it was.
    const auto pieces = StringTools::split(saved, ",");
    if (pieces.size() < 3)
        return;
    m_eType = static_cast<ClumPokerType>(StringTools::toInt(pieces[0]));
    m_cFirst.setByString(pieces[1]);
    m_cSecond.setByString(pieces[2]);
}
