#pragma once

#include "engine/base/Geometry.h"
#include "framework/sound/Sound.h"

#include <string>

namespace engine {
class Button;
class Node;
class Text;
class Widget;
enum class TouchPhase;
} // namespace engine

struct TextInfo;

/// The small jobs that nearly every screen has. screens/common/ScreenKit.h puts the usual ones together.
class UITools
{
public:
    /// The kinds of reward that can be shown flying.
    enum class AddType
    {
        Coins = 1,
        Diamonds,
        WildCard,
        VolcanicCard,
        Life,
        InsertWildCard,
        InsertRemoveCard,
        InsertWildColorCard,
    };

    static constexpr float g_fWinScale = 1;
    /// As a font size: leaves it as it is.
    static constexpr int kKeepSize = -1;
    /// How high the game throws its prizes.
    static constexpr float kThrowHeight = 700;

    /// Loads, and frees, a sheet by its name without ending: "ui/UI/UI".
    static void addSpriteAndTexture(const std::string& baseName);
    static void removeSpriteAndTexture(const std::string& baseName);

    /// Neither takes away a shadow or an outline that is already there.
    static void setTextInfo(engine::Text* text, const TextInfo& style, int fontSize = kKeepSize);
    static void setButtonInfo(engine::Button* button, const TextInfo& style, int fontSize = kKeepSize);

    /// Fits a layout's root to the visible area.
    static void adjustmentNodeScale(engine::Node* root);
    /// The one tree of that layout, loaded on first use and kept.
    static engine::Widget* createUI(const std::string& path);

    /// Touch callbacks: the press sound, and the press sound with a swell.
    static void playButtonEffect(engine::Widget* sender, engine::TouchPhase phase);
    static void playButtonAnimation(engine::Widget* sender, engine::TouchPhase phase);

    /// "01:02:05".
    static std::string getTimeString(float seconds);
    /// The good's price without letters: "US$4.99" gives "$4.99".
    static std::string getShopPrice(int goodId);

    static void openPrivacyPolicy();
    static void openSetvice();
    static void openSendMail();
    static void openMoreGame();
    static void openRateGame();

    // Showers of icons (UIToolsRewards.cpp). Areas are in the parent's space; the sound plays after the delay.

    /// Icons pop up in the area and jump off the bottom of the screen. Returns how long that takes after the delay.
    static float playThrowAnimation(engine::Node* parent, const std::string& frame, Sound sound,
                                    const engine::Rect& area, int count, float jumpHeight, float delay = 0);
    static float playThrowAnimation(engine::Node* parent, AddType type, const engine::Rect& area, int count,
                                    float jumpHeight, float delay = 0);
    /// A silent throw of faster spinning icons that fade in at one point. Returns when the last is gone.
    static float playShowerAnimation(engine::Node* parent, const std::string& frame, float scale, engine::Vec2 from,
                                     int count, float delay = 0);
    /// Icons fly from all over one area to a point of another. Returns when the first arrives, after the delay.
    static float playGiveAnimation(engine::Node* parent, const std::string& frame, float scale, Sound sound,
                                   const engine::Rect& from, const engine::Rect& to, int count, float delay = 0);
    static float playGiveAnimation(engine::Node* parent, AddType type, const engine::Rect& from, const engine::Rect& to,
                                   int count, float delay = 0);

    /// The same with up to twenty icons, after which a text widget counts up. They return the counting time.
    static float playAddThrowAnimation(engine::Node* parent, engine::Node* label, AddType type,
                                       const engine::Rect& area, float jumpHeight, long long start, int added,
                                       float delay = 0);
    static float playAddAnimation(engine::Node* parent, engine::Node* label, AddType type, const engine::Rect& from,
                                  const engine::Rect& to, long long start, int added, float delay = 0);
};
