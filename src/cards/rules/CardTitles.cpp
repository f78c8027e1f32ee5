/*
 * Turns card titles into the values that cards hold, ask for or count. Comma-separated titles are
 * split into pieces, each an optional letter and a number, from which CardCodes makes the values;
 * give() and number() read the whole title as one count. ordinary() and wild() fill in at random
 * what a title leaves open, so the same title can yield different cards. wildColor(), lock() and
 * remove() draw nothing at random and use Rank::Any for an open rank.
 */
#include "cards/rules/CardTitles.h"

#include "cards/rules/CardCodes.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"

#include <algorithm>

using tarv::MathTools;
using tarv::StringTools;

namespace {

constexpr PokerAboutInfos EveryCard{WildPorkType::EveryCard, CARD_COLOR::NoSuit, Rank::Any, 54};
constexpr PokerAboutInfos RemovesEveryCard{WildPorkType::EveryCard, CARD_COLOR::NoSuit, Rank::Any, 4};

/// One piece of a title: an optional letter, and what follows it.
struct Piece
{
    // The initialiser of rest calls hasLetter(), so letter must be declared before it. "H10"
    // becomes Heart and "10", while "10" has no letter and stays whole.
    explicit Piece(const std::string& text)
        : letter(CardCodes::getWildPorkType(text)), rest(hasLetter() ? text.substr(1) : text)
    {}

    bool hasLetter() const { return letter != WildPorkType::None; }
    int number() const { return StringTools::toInt(rest); }
    // The text is read as a card number, so 14 is an ace again and 53 a joker.
    CARD_VALUE rank() const { return CardCodes::getCardValue(number()); }

    WildPorkType letter;
    std::string rest;
};

std::deque<std::string> nonEmptyPieces(const std::string& title)
{
    auto pieces = StringTools::split(title, ",");
    // Blank pieces, as in "H,,S", would otherwise be read as values without a letter.
    std::erase(pieces, "");
    return pieces;
}

CARD_VALUE randomRank()
{
    return MathTools::randIntNum(Rank::Ace, Rank::King);
}

CARD_COLOR pickSuit(WildPorkType letter)
{
    if (isSuit(letter))
        return CardCodes::getCardColorByWildPorkType(letter);
    // Suits holds the red pair at 0 and 1 and the black pair at 2 and 3, so red draws from 0 to 1,
    // black from 2 to 3 and anything else from 0 to 3.
    const int index = MathTools::randIntNum(isBlack(letter) ? 2 : 0, isRed(letter) ? 1 : 3);
    return CardCodes::Suits[static_cast<std::size_t>(index)];
}

/// A value that asks for what a letter names; with no letter it asks for the rank in any suit.
PokerAboutInfos demand(WildPorkType letter, CARD_VALUE rank)
{
    // A colour letter covers two suits, so the wild type alone carries that demand and the suit
    // stays NoSuit.
    const CARD_COLOR color = isSuit(letter) ? CardCodes::getCardColorByWildPorkType(letter) : CARD_COLOR::NoSuit;
    return CardCodes::createPokerAboutInfos(letter == WildPorkType::None ? WildPorkType::AnySuit : letter, color, rank);
}

using SuitPair = std::array<CARD_COLOR, 2>;
constexpr SuitPair RedPair{CARD_COLOR::Heart, CARD_COLOR::Diamond};
constexpr SuitPair BlackPair{CARD_COLOR::Spade, CARD_COLOR::Club};

// Only the colour of the letter counts; without one, the pair drawn for the title is used.
SuitPair pairOf(WildPorkType letter, const SuitPair& drawn)
{
    if (isRed(letter))
        return RedPair;
    return isBlack(letter) ? BlackPair : drawn;
}

int wildNumber(const Piece& piece)
{
    // Without a letter any text counts as given, after a letter only a number above 0. So "R" and
    // "" get a random rank, and "R7" gets 7.
    const bool isGiven =
        piece.hasLetter() ? StringTools::isCanToNum(piece.rest) && piece.number() > 0 : !piece.rest.empty();
    return isGiven ? piece.number() : randomRank();
}

PokerAboutInfos wildValue(CARD_COLOR color, int number)
{
    return CardCodes::createPokerAboutInfos(CardCodes::getWildPorkType(color), color, CardCodes::getCardValue(number));
}

CardValues neighbouringValues(const Piece& piece, const SuitPair& drawn)
{
    const int number = wildNumber(piece);
    // The next rank wraps: 7 gives 20 % 13 + 1 = 8, and 13 gives 26 % 13 + 1 = 1. The 0LL widens
    // the sum against overflow.
    const auto next = static_cast<int>((0LL + number + CardCodes::RanksPerSuit) % CardCodes::RanksPerSuit + 1);
    const SuitPair suits = pairOf(piece.letter, drawn);
    CardValues values{wildValue(suits[0], number), wildValue(suits[1], next)};
    // After a king the ace moves to the front; each keeps the suit it was given.
    if (next < number)
        std::swap(values[0], values[1]);
    return values;
}

CardValues namedValues(const Piece& first, const Piece& second, const SuitPair& drawn)
{
    CardValues values{wildValue(pairOf(first.letter, drawn)[0], wildNumber(first))};
    // Without a letter the second value takes the other suit of the drawn pair, so "9,4" gets two
    // different suits.
    values.push_back(wildValue(second.hasLetter() ? pairOf(second.letter, drawn)[0] : drawn[1], wildNumber(second)));
    // Ranks are put in rising order only when the second piece has a letter: "R9,B4" becomes 4 and
    // 9, while "9,4" stays as written.
    if (second.hasLetter() && values[0].m_nValue > values[1].m_nValue)
        std::swap(values[0], values[1]);
    return values;
}

} // namespace

CardValues CardTitles::ordinary(const std::string& title)
{
    const auto pieces = nonEmptyPieces(title);
    if (pieces.empty() || title == "0")
        return {CardCodes::createPokerAboutInfos(WildPorkType::None, MathTools::randIntNum(1, CardCodes::DeckSize))};

    const Piece piece(pieces.front());
    // "H" gives a random heart, "R5" the five of hearts or diamonds. Pieces after the first are
    // ignored.
    const CARD_VALUE rank = piece.rest.empty() ? randomRank() : piece.rank();
    return {CardCodes::createPokerAboutInfos(WildPorkType::None, pickSuit(piece.letter), rank)};
}

CardValues CardTitles::wild(const std::string& title)
{
    // The pair is drawn once per title, so two pieces without letters share a colour.
    const SuitPair& drawn = MathTools::randFloatNum(0.0f, 100.0f) < 50.0f ? RedPair : BlackPair;
    const auto pieces = StringTools::split(title, ",");
    if (pieces.size() >= 2)
        return namedValues(Piece(pieces[0]), Piece(pieces[1]), drawn);
    return neighbouringValues(Piece(pieces.empty() ? "" : pieces.front()), drawn);
}

CardValues CardTitles::wildColor(const std::string& title)
{
    CardValues values;
    for (const std::string& piece : StringTools::split(title, ",")) {
        const WildPorkType letter = CardCodes::getWildPorkType(piece);
        // A piece that is no suit decides alone and drops the suits before it: "H,S" gives two
        // values, "H,R" only red, and "H,5" the value for every card.
        if (!isSuit(letter))
            return {isRed(letter) || isBlack(letter) ? demand(letter, Rank::Any) : EveryCard};
        values.push_back(demand(letter, Rank::Any));
    }
    return values.empty() ? CardValues{EveryCard} : values;
}

CardValues CardTitles::give(const std::string& title)
{
    const int count = StringTools::toInt(title);
    // A count of zero gives no value at all; a large one is capped at kMostGivenCards below.
    if (count == 0)
        return {};
    return {{WildPorkType::None, CARD_COLOR::None, 0, std::min(count, kMostGivenCards)}};
}

CardValues CardTitles::lock(const std::string& title)
{
    CardValues slots;
    for (const std::string& text : nonEmptyPieces(title)) {
        const Piece piece(text);
        // Pieces with W make no slot. "H" asks for any heart, "R7" for a red seven and "5" for a
        // five of any suit.
        if (piece.letter != WildPorkType::AnySuit)
            slots.push_back(demand(piece.letter, piece.hasLetter() && piece.number() <= 0 ? Rank::Any : piece.rank()));
    }
    return slots;
}

CardValues CardTitles::remove(const std::string& title)
{
    // Only a fully empty title takes this path; one of commas alone yields no values.
    if (title.empty())
        return {RemovesEveryCard};

    CardValues values;
    for (const std::string& text : nonEmptyPieces(title)) {
        const Piece piece(text);
        // "W" alone replaces the values gathered so far, while "W5" asks for a five of any suit.
        if (piece.letter == WildPorkType::AnySuit && piece.rest.empty())
            return {demand(WildPorkType::EveryCard, Rank::Any)};
        values.push_back(demand(piece.letter, piece.rest.empty() ? Rank::Any : piece.rank()));
    }
    return values;
}

CardValues CardTitles::number(const std::string& title)
{
    // The count goes in the number field, where TortoisePorkSprite reads the gems still missing.
    return {{WildPorkType::None, CARD_COLOR::None, 0, StringTools::toInt(title)}};
}
