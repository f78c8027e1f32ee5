#pragma once

#include "cards/rules/CardType.h"
#include "cards/rules/PokerAboutInfos.h"

/// Decides which cards count for a task that asks for cards to be removed.
class TaskClumPokerInfo
{
public:
    /// Saves hold these numbers.
    enum class ClumPokerType
    {
        None = 0,
        Kind = 1, ///< One suit, colour or rank, or every card.
        Range = 2,
    };

    /// A kind is a rank (0: a random one) or a letter: H, D, S, C, R(ed), B(lack), W (any) or G (a random suit);
    /// anything else is every card. A range is "3-9"; it starts at the ace unless two ends are given, and an end that
    /// is no number is drawn.
    void setInfo(ClumPokerType type, const std::string& text);

    bool accepts(CardType type, const CardValues& values) const;

    /// The frame that shows the filter and the length of its side; an empty name and 0 when there is none.
    void getImageFile(std::string& frame, int& side) const;

    std::string toString() const;
    void setTaskClumPokerInfo(const std::string& saved);

private:
    void setKind(const std::string& text);
    void setRange(const std::string& text);

    ClumPokerType m_eType = ClumPokerType::None;
    /// A kind is the wild type of the first, or its rank when it has none. A range runs from rank to rank.
    PokerAboutInfos m_cFirst;
    PokerAboutInfos m_cSecond;
};
