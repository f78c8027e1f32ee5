#pragma once

#include "framework/screen/UILayer.h"
#include "screens/level/hud/BatterRewardInfo.h"
#include "screens/level/hud/RollingNumber.h"
#include "screens/level/hud/StarThresholds.h"

namespace engine {
class AtlasText;
class Button;
class ImageView;
class LoadingBar;
class Text;
} // namespace engine

class CardSprite;
class GameQuillacre;

/// The HUD over the board: coins, score and stars, the combo meter, the balance gauge and the buttons of paid help.
/// The board drives it and decides what the buttons do; the HUD itself pays for combos and can lose a balance level.
///
/// A `wait` is the seconds before the visible part of a change starts. Batter means combo, and Libra the balance.
class UIGamePlay : public tarv::UILayer
{
public:
    /// The seconds in which the counters roll to a new target.
    static constexpr float g_fUpCoinTime = 1.0f;
    static constexpr float g_fUpScoreTime = 0.5f;

    static UIGamePlay* create(GameQuillacre* game) { return engine::makeInitialized<UIGamePlay>(game); }
    bool init(GameQuillacre* game);
    std::string getClassName() const override { return "UIGamePlay"; }
    void update(float elapsed) override;

    /// What a dialog zooms out of its way.
    engine::Node* getAnimationRoot() const;
    /// Switches all buttons on or off, except that `keep` stays on.
    void setCanTouch(bool on, engine::Widget* keep = nullptr);

    // The widgets that the board's tutorials and reward cards use
    engine::Widget* getGiveCardPanel() const { return m_pGiveCardPanel; }
    engine::Widget* getReverseButton() const { return m_pReverseButton; }
    engine::Widget* getVolcanicButton() const { return m_pVolcanicButton; }
    engine::Text* getTempCoinLabel() const { return m_pTempCoinLabel; }
    engine::Widget* getTempCoinImage() const { return m_pTempCoinImage; }

    // Counters (hud/UIGamePlayCounters.cpp). Temp coins are those of reward cards, which only a win pays.
    void addCoins(int amount) { m_cCoins.add(amount); }
    void addTempCoins(int amount) { m_cTempCoins.add(amount); }
    void setCoins(long long coins, bool roll);
    void setTempCoins(int coins, bool roll);
    void setScore(int score, bool roll);
    /// These roll a counter to what the player's record, or the level's, says now.
    void upCoinsPlayAnimation();
    void upTempCoinsPlayAnimation();
    void upScorePlayAnimation();
    void upUserCoin();
    void upTempUserCoin();
    void initScoreStar(const std::string& scores) { m_cStarScores.read(scores); }
    void initScoreStar(int cardCount) { m_cStarScores.deriveFrom(cardCount); }
    void addStepUI(int steps);
    /// Flies coins to the counter without changing it. Returns when the first arrives, after the wait.
    float playGiveCoinAnimation(engine::Vec2 from, int count, float wait);

    // Paid help (hud/UIGamePlayHelp.cpp)
    void showGiveCardButton(bool show, float wait);
    void showGameEndButton(bool show, float wait);
    void showReverseButton(bool show);
    bool getIsRerveeBtnShow() const { return m_bIsRerveeBtnShow; }
    void showGiveWildButton(bool show);
    void upReverseCoins();
    void upGiveCardCoins();
    void upWildCardCoins();
    void upVolcanicCardCoins();

    // Combos (hud/UIGamePlayCombo.cpp)
    /// Takes tokens such as "A4,B5", or else one of the usual lists. In the balance mode it also builds the gauge.
    void initBatterRewards(const std::string& tokens = {});
    /// A card has reached the waste: lengthens the streak and pays for it.
    bool addBatterCoin(CardSprite* card, float wait, bool rollCoins, bool sound);
    /// Counts the card towards the current reward, and says whether that completed it.
    bool addBatter(CardSprite* card, float wait);
    /// A draw from the stock ends the streak.
    bool resetBatter();
    /// Takes back a `RecordType::Combo`.
    void reverseBatter(const std::string& record);
    int getBatterNum() const { return m_nBatterNum; }

    // The balance (hud/UIGamePlayLibra.cpp)
    /// Weighs the card's star, if it has one. That may tip the scale and so lose the level.
    void addPorkLibraInfos(CardSprite* card, float wait);
    /// Takes back a `RecordType::Balance`.
    void reversePorkLibra(const std::string& record);
    void upPorkLibraAnimation(float wait, bool animate);
    void playLibraOverAnimation(float wait);
    /// How much heavier the right side is.
    int getLibraTilt() const { return m_nLibraRightCount - m_nLibraLeftCount; }

private:
    // Setting up (hud/UIGamePlay.cpp)
    void initBars();
    void initCounters();
    void initComboMeter();
    void observeMessages();
    void upGameLanguage();
    void openShop();
    void openSettings();
    void giveUp();
    void openEndDialog();

    // Counters
    void upCoin(float elapsed);
    void upTempCoin(float elapsed);
    void upScore(float elapsed);
    void setCoinUI(long long coins);
    void setTempCoinUI(long long coins);
    void setScoreUI(int score, int previous);

    // Paid help
    void initGameEndButton();
    void initReverseButton();
    void initGiveCardPanels();
    void initPropPanels();
    static void playButtonAnimaiton(engine::Node* panel, float wait);

    // Combos
    /// The list grows as far as it is asked.
    BatterRewardInfo& getBatterRewardInfo(int index) { return m_cBatterRewards.at(index); }
    BatterRewardInfo& getCurrentReward() { return getBatterRewardInfo(m_nBatterRewardIndex); }
    void batterRewardComplete(const BatterRewardInfo& reward, float wait);
    void giveCoinReward(const BatterRewardInfo& reward, float wait);
    void giveCardReward(const BatterRewardInfo& reward, float wait);
    void reverseAddBatter();
    void reverseCompletedReward();
    void reverseAddBatterCoin();
    void reverseResetBatter(const std::deque<std::string>& pieces);

    // What combos look like (hud/UIGamePlayComboDisplay.cpp)
    void playAddCoinAnimation(const CardSprite* card, int coins, float wait, bool rollCoins);
    void upBatterRewardInfo();
    void upBatterRewardImage();
    engine::Action* showNextRewards();
    float playBatterImageMoveAnimation(float wait);
    engine::Vec2 getRewardPoint() const;

    // The balance
    void initPorkLibra() { upPorkLibraAnimation(0, false); }
    void buildGauge();
    void flyStarToGauge(const CardSprite* card, float wait);
    void spillWater(bool isLeftHeavier);

    GameQuillacre* m_pGame = nullptr;
    engine::Widget* m_pRootNode = nullptr;
    engine::Widget* m_pTopPanel = nullptr;
    engine::Widget* m_pBottomPanel = nullptr;

    // Counters
    RollingNumber m_cCoins{g_fUpCoinTime, RollingNumber::Steps::RoundDown};
    RollingNumber m_cTempCoins{g_fUpCoinTime, RollingNumber::Steps::RoundDown};
    RollingNumber m_cScore{g_fUpScoreTime, RollingNumber::Steps::RoundUp};
    StarThresholds m_cStarScores;
    engine::Text* m_pCoinLabel = nullptr;
    engine::Widget* m_pCoinImage = nullptr;
    engine::Text* m_pTempCoinLabel = nullptr;
    engine::Widget* m_pTempCoinImage = nullptr;
    engine::Widget* m_pTempCardImage = nullptr;
    engine::Text* m_pScoreLabel = nullptr;
    engine::Text* m_pStepLabel = nullptr;
    engine::LoadingBar* m_pStarBar = nullptr;
    std::array<engine::AtlasText*, 3> m_arrayStars{};

    // Paid help. A point is where its widget stands once it has slid in.
    engine::Button* m_pGameEndButton = nullptr;
    engine::Widget* m_pReverseButton = nullptr;
    engine::Widget* m_pGiveCardPanel = nullptr;
    engine::Widget* m_pGiveCardADSPanel = nullptr;
    engine::Widget* m_pWildButton = nullptr;
    engine::Widget* m_pVolcanicButton = nullptr;
    engine::Text* m_pReversePrice = nullptr;
    engine::Text* m_pGiveCardPrice = nullptr;
    engine::Text* m_pWildCount = nullptr;
    engine::Text* m_pVolcanicCount = nullptr;
    engine::Vec2 m_cGameEndPoint;
    engine::Vec2 m_cGiveCardPoint;
    engine::Vec2 m_cGiveCardADSPoint;
    bool m_bIsGameEndBtnShow = false;
    bool m_bIsGiveCardBtnShow = false;
    bool m_bIsRerveeBtnShow = false;

    // Combos
    BatterRewards m_cBatterRewards;
    int m_nBatterRewardIndex = 0;
    int m_nBatterRewardCardCount = 0;
    /// The streak: the cards played since the last draw.
    int m_nBatterNum = 0;
    engine::Widget* m_pBatterPanel = nullptr;
    float m_fBatterPanelX = 0;
    std::array<engine::AtlasText*, BatterRewardInfo::kMostCards> m_arrayBatterSlots{};
    /// The current reward's picture comes first.
    std::array<engine::ImageView*, 3> m_arrayRewardImages{};

    // The balance
    engine::Node* m_pLibraNode = nullptr;
    engine::LoadingBar* m_pLibraLeftBar = nullptr;
    engine::LoadingBar* m_pLibraRightBar = nullptr;
    int m_nLibraLeftCount = 0;
    int m_nLibraRightCount = 0;
};
