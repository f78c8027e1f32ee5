#pragma once

namespace engine {
class Node;
class Text;
} // namespace engine

/// A label of coins or diamonds in a top bar, which counts towards a new amount instead of jumping to it.
/// The screen owns the label, and calls `advance` every frame.
class CurrencyCounter
{
public:
    struct Manner
    {
        /// How long a count takes, unless it is too short to fill that time.
        float seconds = 2.5f;
        bool pulses = true;
        /// The screen that ticks while it counts; counters that name the same one tick together. Null is silent.
        engine::Node* ticker = nullptr;
        /// A text of up to `fittingLength` characters has `fontSize`, and each further one takes ten off it.
        /// Without a font size the label keeps its own.
        int fontSize = 0;
        int fittingLength = 0;
        /// Whether thousands are set apart.
        bool isGrouped = true;
    };

    /// The diamond labels of the main map and the slot machine.
    static Manner diamondManner(engine::Node* ticker) { return {.ticker = ticker, .fontSize = 68, .fittingLength = 7}; }

    void attach(engine::Text* label, long long amount, const Manner& manner);

    /// Counts to the amount from the number now shown.
    void refresh(long long amount) { refresh(amount, m_cManner.seconds); }
    void refresh(long long amount, float seconds);
    void jumpTo(long long amount);
    /// Answers "Msg_UpCoin" or "Msg_UpDiamond": a message with an object counts, one without jumps.
    void follow(long long amount, const void* object) { object ? refresh(amount) : jumpTo(amount); }
    /// A count of a set length that the label runs by itself, after a pause.
    void play(long long amount, float duration);

    void advance(float elapsed);

    engine::Text* label() const { return m_pLabel; }
    long long shown() const { return m_nShown; }
    long long target() const { return m_nTarget; }

private:
    void write() const;
    void pulseAndTick() const;

    engine::Text* m_pLabel = nullptr;
    Manner m_cManner;
    long long m_nShown = 0;
    long long m_nTarget = 0;
    /// Units a second, towards the target.
    long double m_fSpeed = 0;
};
