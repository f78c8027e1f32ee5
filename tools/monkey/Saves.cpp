#include "monkey/Saves.h"

#include "board/GameQuillacre.h"
#include "board/data/CommonData.h"
#include "drive/Driver.h"
#include "drive/Shortcuts.h"
#include "drive/board/BoardHand.h"
#include "engine/store/KeyValueStore.h"
#include "progress/player/UserData.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>

namespace monkey {
namespace {

constexpr int kFewCoins = 300;
constexpr int kManyCoins = 2'000'000;
constexpr int kManyDiamonds = 5'000;
constexpr int kLateLevel = CommonData::m_nMaxLevels.back() - 10;
constexpr int kBalanceStage = 120;
constexpr int kFirstGiftWaiting = 105;
static_assert(kFirstGiftWaiting % CommonData::m_nLabraGetGiftAddLevel == 0);

void setPurse(UserData& player, int coins, int diamonds, int lives)
{
    player.addCurrentCoin(coins - static_cast<int>(player.getCurrentCoin()));
    player.addCurrentDiamond(diamonds - static_cast<int>(player.getCurrentDiamond()));
    player.addLifeCount(lives - player.getLifeCount());
}

/// Open up to `stage`, which is selected, with the gifts of the balance map claimed up to `lastClaimed`.
void openBalance(UserData& player, int stage, int lastClaimed)
{
    drive::advanceTo(player, CommonData::m_nUnlockLibraLevel + 1);
    player.setActiveLibraStage(stage - 1);
    player.setCurrentLibraStage(stage);
    while (player.getLibraCanGetGiftLevel() <= lastClaimed)
        player.addLibraCanGetGiftLevel();
}

/// What the desktop host remembers of an account that signed in and never out.
void rememberSignIn()
{
    engine::KeyValueStore cloud(engine::KeyValueStore::pathInWritableDirectory("cloud.db"));
    cloud.setBool("signedIn", true);
    if (!cloud.flush())
        throw drive::Failure("Cannot write the cloud store");
}

using Recipe = std::function<void(UserData&)>;

const std::map<std::string, Recipe>& recipes()
{
    static const std::map<std::string, Recipe> all = {
        {"new", [](UserData&) {}},
        {"early", [](UserData& player) { drive::advanceTo(player, 8); }},
        {"broke",
         [](UserData& player) {
             drive::advanceTo(player, 40);
             setPurse(player, 0, 0, 0);
         }},
        {"rich",
         [](UserData& player) {
             drive::advanceTo(player, 130);
             setPurse(player, kManyCoins, kManyDiamonds, 5);
         }},
        {"late",
         [](UserData& player) {
             drive::advanceTo(player, kLateLevel);
             setPurse(player, kManyCoins, kManyDiamonds, 5);
         }},
        {"balance",
         [](UserData& player) {
             openBalance(player, kBalanceStage, kBalanceStage);
             setPurse(player, kManyCoins, kFewCoins, 3);
         }},
        // The gift boxes of the balance map wait to be opened, each in a dialog that only its own buttons can leave.
        {"gift",
         [](UserData& player) {
             openBalance(player, kBalanceStage, kFirstGiftWaiting - 1);
             setPurse(player, kFewCoins, kFewCoins, 1);
         }},
        {"signedin",
         [](UserData& player) {
             drive::advanceTo(player, 60);
             setPurse(player, kFewCoins, 10, 2);
             rememberSignIn();
         }},
    };
    return all;
}

/// The stage whose gift box is next, while it can be opened.
std::string openNextGift()
{
    const UserData* player = UserData::getInstance();
    const int gift = player->getLibraCanGetGiftLevel();
    return gift <= player->getActiveLibraStage() ? "level " + std::to_string(gift) : "";
}

/// Draws until the stock is out, and then asks for the cards that a video gives. Random play seldom empties the stock
/// before it leaves the board.
std::string askForCardsByVideo()
{
    const GameQuillacre* board = drive::findBoard();
    if (!board || board->getIsGameOver())
        return "";
    return board->getPoolCards().empty() ? "press Panel_GiveCardADS" : "stock";
}

} // namespace

std::vector<Errand> errandsOf(const std::string& save)
{
    if (save != "gift")
        return {};
    return {{"UISelectLevel", [] { return "press Button_Libra"; }},
            {"UILevelLibra", openNextGift},
            {"GameQuillacre", askForCardsByVideo, 1}};
}

std::vector<std::string> saveNames()
{
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes())
        names.push_back(name);
    return names;
}

void prepareSave(const std::string& name, const std::string& dataFolder, const std::string& contentFolder)
{
    const auto recipe = recipes().find(name);
    if (recipe == recipes().end())
        throw drive::Failure("There is no save " + name);

    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw drive::Failure("Cannot start a process");
    if (child == 0) {
        // The child leaves by _exit, so that nothing of the parent's is unwound or flushed twice.
        try {
            drive::Driver driver;
            driver.launchEmpty({.data = dataFolder, .content = contentFolder});
            recipe->second(*UserData::getInstance());
            UserData::getInstance()->savaData();
            driver.shutDown();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            std::fflush(nullptr);
            _exit(EXIT_FAILURE);
        }
        std::fflush(nullptr);
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0)
        throw drive::Failure("Cannot prepare the save " + name);
}

} // namespace monkey
