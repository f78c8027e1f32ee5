#pragma once

#include "board/level/LevelFile.h"
#include "board/rules/BiasedDraw.h"
#include "board/undo/RecordManager.h"
#include "cards/records/CardQuillacreInfo.h"
#include "cards/rules/CardType.h"
#include "framework/actions/MyActionManager.h"
#include "framework/screen/UILayer.h"

#include <deque>
#include <map>

namespace engine {
class ClippingNode;
class Sprite;
class Widget;
} // namespace engine

class UIGamePlay;

/// The board of the level that `GamePlayData` names: it deals the cards, takes the player's taps and runs the rules.
///
/// The rules change the board at once, inside the tap, and the animations catch up. A `wait` is the seconds before the
/// visible part of a change starts; an operation that returns a float answers the seconds that its animation needs.
/// In names, Pool is the stock, NoUse the waste, ShowCard the waste's top card and Batter the combo.
class GameQuillacre : public tarv::UILayer
{
public:
    using Card = CardQuillacreInfo;
    using Cards = std::vector<Card*>;

    // Depths on the card layer. The cards of the layout lie below the stock.
    static constexpr int g_nMaxCardZOrder = LevelFile::kGroupDepth;
    static constexpr int g_nCardPoolTag = 1000;
    static constexpr int g_nNoUseCardZOrder = 2000;

    // The table, measured when the first level opens
    static constexpr float g_fCardInPoolDistance = 15;
    static inline engine::Vec2 g_cNoUseCardPlacePoint;
    static inline engine::Vec2 g_cCardPoolPoint;
    static inline engine::Vec2 g_cCardPoolMinPoint;
    /// A card whose centre is outside can neither be tapped nor take part in a turn.
    static inline engine::Rect g_cCanTouchRect;

    /// Null when the level cannot be read.
    static GameQuillacre* create() { return engine::makeInitialized<GameQuillacre>(); }
    bool init();
    std::string getClassName() const override { return "GameQuillacre"; }

    // The state of play (GameQuillacre.cpp)
    /// Whether the deal and the boosters are done.
    bool getIsInit() const { return m_bIsInit; }
    bool getIsGameOver() const { return m_bIsGameOver; }
    void setIsGameOver(bool over) { m_bIsGameOver = over; }
    void setIsCanTouch(bool can) { m_bIsCanTouch = can; }
    /// An effect keeps the player waiting from the first of these calls to the second.
    void addHandleCount() { ++m_nHandleCount; }
    void reduceHandleCount() { --m_nHandleCount; }
    int getHandleCount() const { return m_nHandleCount; }
    bool getIsCanPlay() const { return m_nHandleCount < 1; }
    /// Whether the animations have caught up with the rules: no effect runs, no card moves, no check is due.
    bool getIsAtRest() const;

    /// The cards of the layout, by id.
    const std::map<int, Card*>& getCardInfos() const { return m_mapCardInfos; }
    /// The cards in reach with nothing on them, by id.
    Cards getExposedCards() const;
    /// Of the stock and the waste, the last card is on top.
    const std::deque<Card*>& getPoolCards() const { return m_deqPoolCards; }
    const std::deque<Card*>& getNoUseCards() const { return m_deqNoUseCards; }
    /// Null while the waste is empty.
    Card* getShowCardInfo() const { return m_deqNoUseCards.empty() ? nullptr : m_deqNoUseCards.back(); }

    UIGamePlay* getGamePlay() const { return m_pGamePlay; }
    tarv::UILayer* getCardLayer() const { return m_pCardLayer; }
    RecordManager* getRecordManager() { return &m_cRecordManager; }
    tarv::MyActionManager* getActionManager() { return &m_cActionManager; }

    // Input (play/GameQuillacreInput.cpp)
    bool onTouchBegan(const engine::Touch& touch) override;
    void keyOnRelease(tarv::KEY_CODE key) override;
    /// The card that a tap on that point would take, or null.
    Card* findCardAt(engine::Vec2 point) const;
    bool checkCradIsNear(const Card* card, const Card* other) const;
    static bool checkCardCanToClick(const Card* card);
    static bool checkCardInCanTouchScene(const Card* card);

    // The HUD's buttons (play/GameQuillacreHelp.cpp)
    void reverseBtnCallBack(engine::Node* sender);
    void giveCardUseCoin(engine::Node* sender);
    void giveCardWatchADSVedio(engine::Node* sender);
    void giveWildCardUseCoin(engine::Node* sender);
    void giveVolcanicCardUseCoin(engine::Node* sender);

    // Combo rewards (effects/GameQuillacreExtraCards.cpp)
    /// Puts cards at random places of the stock, and remembers them under the key.
    float rewardCard(int key, CardType type, engine::Vec2 from, int count, float wait);
    void reverseBatterGiveCard(int key);

    // Tutorials (play/GameQuillacreTutorials.cpp)
    bool getIsFirstPlayGame() const { return m_bIsFirstPlayGame; }
    /// The one button that a tutorial wants pressed, or null.
    engine::Widget* getSpotlitButton() const { return m_pSpotlitButton; }

private:
    friend class PorkRecordInfo;
    friend class RecordManager;

    enum Depth
    {
        kBackgroundDepth = -1,
        kMarkerDepth = 1995,
        kCardDepth = 2000,
        kForegroundDepth = 2004,
        kHudDepth = 2005,
        kSpotlightDepth = 5000,
        kArrowDepth = 5001,
    };

    enum class StartStep
    {
        Pet,
        WildCards,
        VolcanicCard,
        WildColorCards,
        Magnet,
        DollarCard,
        End,
    };

    /// When the payouts at the end of a turn are over, and when everything is, from now.
    struct TurnTimes
    {
        float reveal;
        float end;
    };

    // Setting up (GameQuillacre.cpp)
    engine::Node* addBackground();
    bool addLayers();
    void addForeground();
    void onEnterHandler();
    void onExitHandler();
    /// Calls back after so many seconds; the board is not at rest until then.
    void runLater(float wait, std::function<void()> callback);
    /// Holds input from now until the action that it returns is run.
    engine::Action* holdInput();

    // Input (play/GameQuillacreInput.cpp)
    void handleDebugKey(tarv::KEY_CODE key);

    // Where the cards are (play/GameQuillacreCards.cpp)
    Card* makeCard(CardInfoFromCreateType origin);
    Card* makeCard(std::unique_ptr<TileObjectInfo> slot);
    void attachSprite(Card* card, CardSprite* sprite, int z);
    bool getIsOnBoard(const Card* card) const;
    /// The exposed cards that are face up, oldest first.
    CardInfoSet getFaceUpCards() const;
    /// The exposed cards that fit the waste's top card.
    Cards getMatchingCards() const;
    void takeOffBoard(Card* card);
    void moveToRemoved(Card* card);
    void moveToWaste(Card* card);
    /// The depth of the waste's top card.
    int getWasteDepth() const { return g_nNoUseCardZOrder + static_cast<int>(m_deqNoUseCards.size()); }
    void record(RecordType type, Card* card, CardInfoSrc source = CardInfoSrc::Board, const std::string& text = {});
    /// Uses up the decoration of that name, if the card has one that is awake.
    bool useDecoration(Card* card, const char* name, float wait, bool isRecorded = true);
    void weighStar(Card* card, float wait);

    // Reading the level (level/GameQuillacreLevel.cpp)
    bool parseScene(const std::string& name);
    void buildScene(const engine::TmxObjectGroup& group, int groupIndex);
    void addLevelCard(Card* card, const engine::TmxProperties& object);
    void addScrollMarker(Card* marker);
    void dropLevelCard(Card* card, const char* reason);
    void linkCoveredCards();
    void queueCardIds();

    // The deal (level/GameQuillacreDeal.cpp)
    bool initCard();
    static CardSprite* buildCard(const TileObjectInfo* slot, int chainRank);
    /// The card's sprite, built if need be. A card that cannot be built is dropped, and gives null.
    CardSprite* buildLevelCard(Card* card, int chainRank = 0);
    void buildPathCards();
    float dealLayout();
    void addBalanceStars();
    void placeFixedCards();
    float dealStock();
    void beginGame() { addInitCard(StartStep::Pet); }

    // Pet and boosters (level/GameQuillacreStart.cpp). A step answers how long it takes, or nothing if it is skipped.
    void addInitCard(StartStep step);
    std::optional<float> runStartStep(StartStep step);
    std::optional<float> addPet();
    std::optional<float> addWildCards();
    std::optional<float> addVolcanicCard();
    std::optional<float> addWildColorCards();
    std::optional<float> addMagnet();
    std::optional<float> addDollarCard();
    void finishStart();
    Cards getQueuedCards() const;
    Card* slipUnder(Card* upper, CardType type, int idStep);
    void insertBoostersIntoStock(int count, const std::function<void(Card*, int z, engine::Vec2, int nth)>& bringIn);

    // A turn (play/GameQuillacreTurn.cpp)
    void pokerLogicHandle();
    void moveToNoUsePool(Card* card);
    /// `isTapped` is false for a card that an effect sends.
    void playGotoNoUseAnimation(Card* card, float wait, bool isTapped);
    /// Returns how much longer than a flight the payouts take; `rollsCoins` says whether the HUD counts up at once.
    float playOntoWaste(Card* card, float wait, float scrollWait, bool& rollsCoins);
    /// Plays an exposed card that matches everything. True if there is none.
    bool playAutoGoToNoUseAnimation(float wait);
    /// Closes the move for undo and checks for the end of the level, unless a card plays itself and carries it on.
    bool endMove(float autoPlayWait, float outcomeWait);
    /// Counts a turn on the exposed cards.
    void loopCompleteBeforeHandler(float wait, bool isQuiet);
    /// Has the exposed special cards pay out.
    float loopCompleteAfterHandler(float wait, bool& rollsCoins);
    static bool checkCardCanShow(const Card* card);
    /// Marks the uncovered cards face up. They are seen to turn at `playShowCard` with the key that this returns.
    int addCanShowCard(const Card* uncoverer);
    void playShowCard(int key);
    engine::Action* revealAction(int key);
    /// Ends the turn of an effect: `finishTurn`, then `closeMove`.
    void playNextLoop(float wait, bool& rollsCoins);
    TurnTimes finishTurn(float wait, bool& rollsCoins);
    void closeMove(float wait, TurnTimes times);

    // The stock (play/GameQuillacreStock.cpp)
    void showNewPorker();
    bool showPoolCard(float wait = 0);
    int getRandomCardVale();
    /// Where a stock card lies with so many cards on top of it.
    static engine::Vec2 getPoolPoint(int cardsAbove, engine::Vec2 start = g_cCardPoolPoint);
    /// From the top down, with each card's place and depth.
    void forEachPoolCard(const std::function<void(Card*, engine::Vec2 place, int z)>& visit) const;
    void slidePoolCard(Card* card, engine::Vec2 place, float wait, float duration);
    void playCardInPoolMoveAnimation(engine::Vec2 start, float wait);
    void playCardInPoolMoveAnimation0(float wait) { playCardInPoolMoveAnimation(g_cCardPoolPoint, wait); }
    void burnPoolCards(int count, float wait);
    void handlePorkLibra(float wait);

    // Scrolling (play/GameQuillacreScroll.cpp)
    float checkCardIsNeedMove(float wait);
    float moveCardByPoint(engine::Vec2 offset, float wait);

    // The end of the level (play/GameQuillacreEnd.cpp)
    void checkGameOver(float wait);
    void showCardBomb(const void* seconds);
    void showGameEndAboutButton(bool show);
    void gameWinHandler();

    // Paid help (play/GameQuillacreHelp.cpp)
    bool getIsHelpOffered() const;
    void watchAdsVedioComplete(const void* outcome);
    void forgetMoves();

    // Dialogs (play/GameQuillacreDialogs.cpp)
    void openSettings();
    void openShop();
    void openWinDialog();
    void openLossDialog();

    // What the undo log asks of the board (undo/GameQuillacreUndo.cpp)
    void upCoinUI();
    void showResverButton(bool show);
    void reverseBatter(const std::string& text);
    void reversePorkLibra(const std::string& text);
    void reverseCoin(const std::string& text);
    void returnCard(Card* card, CardInfoSrc place);
    void settleAfterUndo();

    // Tutorials and the hint (play/GameQuillacreTutorials.cpp)
    void chooseTutorials();
    /// Wiggles the cards that could be played, and says whether there are any.
    bool prompt();
    void upTutorialArrows();
    void playFirstPlayGame();
    void playFirstPlayClickNewPorker();
    void removeAllArrowSprites();
    engine::Sprite* addArrow();
    void createClipNode();
    void removeClipNode();
    engine::Widget* spotlight(engine::Widget* button, engine::Vec2 arrowOffset);
    void playFirstPromp();
    void removeFirstPromp();
    void offerFirstUseGiveCard();
    void playFirstUseGiveCard();
    void removeFirstUseGiveCard();
    void playFirstUsePropt();
    void removeFirstUsePropt();

    // Locks (effects/GameQuillacreLocks.cpp)
    static bool checkCardLock(const Card* lock, const Card* card, int& slot);
    /// Opens the first slot that the card fits, and answers where its bubble is.
    std::optional<engine::Vec2> openLockSlot(const Card* card, float wait, bool isRecorded);
    void removeOpenedLock(Card* lock, float wait, bool isRecorded);
    bool playUnlockAnimation(Card* card, float wait);
    bool playUnlockNoAnimation(Card* card, float wait, bool isRecorded);
    void playUnlockAnimation1(Card* card, engine::Vec2 bubble, float wait);

    // Decorations (effects/GameQuillacreDecorations.cpp, GameQuillacreButterfly.cpp)
    void playBirdAnimation(Card* card);
    Card* chooseBirdTarget(const Card* played) const;
    void playRatanAnimation(Card* card);
    void playCompontAnimation(Card* card, const char* name);
    void playBombAnimation(Card* card);
    void throwWasteTopAt(const Card* card);
    void playBonusCoinsAnimation(Card* card, float wait);
    void handLightning(const void* message);

    // Cards that take other cards (effects/GameQuillacrePair.cpp, GameQuillacreMagnet.cpp, GameQuillacreVolcanic.cpp)
    bool playGroundhogAnimation(Card* card);
    float playRemoveAnimation(Card* card, float wait);
    /// Takes a used remove card from wherever it came from.
    void spendRemoveCard(Card* card);
    float playAbsorbCardAnimation(Card* magnet, float wait);
    void absorbCard(Card* card, engine::Vec2 magnet, float wait, float coinWait, bool isRecorded);
    void createVolcanicCard(engine::Node* sender);
    float playVolcanicAnimation(Card* volcano, float wait);
    float playVolcanicAnimation1(int count, float wait);
    void burnCard(Card* card, float wait);

    // Payouts (effects/GameQuillacrePayouts.cpp, GameQuillacreGiveCard.cpp, GameQuillacreExtraCards.cpp)
    void playGemAnimation(Card* card, float wait, bool isRecorded);
    float playTortoiseAnimation(Card* tortoise, float wait);
    float playRewardCoinAnimation(Card* card, float wait);
    float addCardToPool(Card* giveCard, float wait);
    void takeBackGivenCards(Card* giveCard, int z);
    void playGiveCardUseCoin(int count);
    void createWildCard(engine::Node* sender);

    /// Owns every card until the level ends, so that no undo record or animation can outlive its card.
    std::vector<std::unique_ptr<Card>> m_vecAllCards;
    // A card in play is in exactly one of these four.
    std::map<int, Card*> m_mapCardInfos;
    std::deque<Card*> m_deqPoolCards;
    std::deque<Card*> m_deqNoUseCards;
    CardInfoSet m_setRemoveCards;

    // What the level file asks for
    LevelFile m_cLevelFile;
    int m_nPokerCount = 0;
    int m_nMaxCardId = 0;
    /// One for each object group, until they are dealt.
    std::vector<Cards> m_vecCardStacks;
    /// By chain and position, until they are dealt.
    std::map<int, std::map<int, CardInfoSet>> m_mapPathCards;
    /// The cards that boosters may slip under, in random order.
    std::deque<int> m_deqCardIds;
    CardInfoSet m_setGeneralCards;
    CardInfoSet m_setLockCards;
    CardInfoSet m_setTortoiseCards;
    Card* m_pScrollArrow = nullptr;
    Card* m_pScrollEnd = nullptr;

    // Play
    RecordManager m_cRecordManager{this};
    tarv::MyActionManager m_cActionManager;
    BiasedDraw m_cBiasedDraw;
    /// The cards that wait to be seen turning face up, by the id of the card that uncovered them.
    std::map<int, CardInfoSet> m_mapShowCards;
    /// The cards that went into the stock, by the give card or the combo reward that paid them.
    std::map<Card*, Cards, CardAgeOrder> m_mapGiveCards;
    std::map<int, Cards> m_mapRewardCards;
    /// The card whose tap is being handled.
    Card* m_pSelectCardInfo = nullptr;
    int m_nHandleCount = 0;
    int m_nAddPoolCardCount = 0;
    bool m_bIsInit = false;
    bool m_bIsCanTouch = false;
    bool m_bIsBomb = false;
    bool m_bIsGameOver = false;
    /// A debug switch: every card matches.
    bool m_bIsAllNear = false;

    // Children
    UIGamePlay* m_pGamePlay = nullptr;
    tarv::UILayer* m_pCardLayer = nullptr;
    tarv::UILayer* m_pMoveLayer = nullptr;
    engine::Widget* m_pPetImage = nullptr;

    // Tutorials
    bool m_bIsFirstPlayGame = false;
    bool m_bIsFirstClickNewPorker = false;
    bool m_bIsFirstPromp = false;
    bool m_bIsFirstGiveCard = false;
    bool m_bIsFirstUseProps = false;
    engine::ClippingNode* m_pClipNode = nullptr;
    engine::Widget* m_pSpotlitButton = nullptr;
    engine::Sprite* m_pGuideArrow = nullptr;
    engine::Sprite* m_pPoolArrow = nullptr;
    std::vector<engine::Sprite*> m_vecArrowSprites;
};
