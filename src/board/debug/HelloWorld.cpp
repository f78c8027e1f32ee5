/*
 * Lists the level files and starts the one that is tapped twice. init builds the screen and fills
 * the list from the paths of an earlier walk, or walks the folder through refrash if there are
 * none. Each row carries its file name, which touchRow compares with the current selection:
 * another row becomes the selection and shows its stored results, while the same row is handed to
 * GamePlayData before the board opens. F5 walks the folder again and Back leads to the main map.
 */
#include "board/debug/HelloWorld.h"

#include "board/data/GamePlayData.h"
#include "core/text/StringTools.h"
#include "engine/files/Files.h"
#include "engine/scene/View.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "framework/screen/UIManager.h"
#include "framework/shaders/RemindShader.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/common/ScreenKit.h"
#include "screens/map/UINext.h"

#include <filesystem>

using namespace engine;
using tarv::StringTools;

namespace {

constexpr unsigned kAfterimages = 20;
constexpr float kPressedRowScale = 1.1f;

/// The level files lie beside their archive, and in a build without one, where it would be.
std::string levelFolder()
{
    const std::string archive = Files::fullPath("scene/levels.zip");
    if (!archive.empty())
        return Files::beside(archive, "levels/");
    return Files::beside(Files::fullPath("scene/levels/level001.tmx"), "");
}

/// Shows a text in one of a row's labels; an empty one hides the label.
void showInRow(Widget* row, std::string_view labelName, const std::string& text)
{
    Text* label = findWidget<Text>(row, labelName);
    label->setText(text);
    label->setVisible(!text.empty());
}

} // namespace

std::vector<std::string> HelloWorld::g_sFilePaths;

void HelloWorld::open()
{
    tarv::UIManager::getInstance()->openScene(create());
}

bool HelloWorld::init()
{
    Widget* root = loadLayout("ui/A_Test.csb");
    if (!root || !UILayer::init())
        return false;
    root->setAnchor(kCenter);
    // The layout is scaled by height alone and centred: a visible height of 1080 over a window
    // height of 720 gives 1.5.
    root->setScale(view().visibleSize().height / view().windowSize().height);
    root->setPosition(view().visibleRect().center());
    addChild(root);
    setTouchEnabled(true);

    m_pLevelList = findWidget<ListView>(root, "ListView");
    m_pScoreList = findWidget<ListView>(root, "ListView_Score");
    m_pScoreTitle = findWidget<Text>(findWidget(root, "Panel_Item_Tile_Score"), "Label_Level");
    // Kept only as a pattern: makeRow clones it for both lists and makes each clone visible.
    m_pRowTemplate = findWidget(root, "Panel_Item");
    findWidget(root, "Button")->setOnClick([this] { keyOnRelease(tarv::KEY_CODE::Back); });

    // The paths are static, so reopening the browser does not walk the folder. A level file added
    // meanwhile appears after F5.
    if (g_sFilePaths.empty()) {
        refrash();
    } else {
        for (const std::string& path : g_sFilePaths)
            addListView(path);
    }
    addChild(tarv::RemindShader::create(kAfterimages));
    return true;
}

void HelloWorld::keyOnRelease(tarv::KEY_CODE key)
{
    if (key == tarv::KEY_CODE::F5)
        refrash();
    else if (key == tarv::KEY_CODE::Back)
        UINext::open(NEXT_SCENE::MainMap);
}

void HelloWorld::menuCloseCallback()
{
    UINext::open(NEXT_SCENE::Board);
}

void HelloWorld::refrash()
{
    // addListView only appends, so without this each refresh would list the levels twice.
    m_pLevelList->removeAllChildren();
    dfsFolder(levelFolder());
}

void HelloWorld::dfsFolder(const std::string& folder)
{
    g_sFilePaths = tarv::Tools::getAllFolder(folder, "tmx");
    for (const std::string& path : g_sFilePaths)
        addListView(path);
}

void HelloWorld::addListView(const std::string& path)
{
    const std::filesystem::path file(path);
    // The comparison includes the dot and is case-sensitive, so a file ending in .TMX gets no row.
    if (file.extension() != ".tmx")
        return;
    Widget* row = makeRow(file.stem(), "", "");
    // For level012.tmx the name is level012, shown as the title, and the user text is
    // level012.tmx, the key for both the stored results and the start of the level.
    row->setName(file.stem().string());
    row->setUserText(file.filename().string());
    row->setTouchEnabled(true);
    row->setOnTouch([this](Widget* sender, TouchPhase phase) { touchRow(sender, phase); });
    m_pLevelList->addChild(row);
}

// Serves both lists: level rows leave score and step empty, result rows leave the level empty, and
// showInRow hides the empty labels.
Widget* HelloWorld::makeRow(const std::string& level, const std::string& score, const std::string& step) const
{
    Widget* row = m_pRowTemplate->clone();
    row->setVisible(true);
    showInRow(row, "Label_Level", level);
    showInRow(row, "Label_Score", score);
    showInRow(row, "Label_Step", step);
    return row;
}

void HelloWorld::touchRow(Widget* row, TouchPhase phase)
{
    // Set in every phase, before the early return, so that the row shrinks back however the touch
    // ends.
    row->setScale(row->isPressed() ? kPressedRowScale : 1);
    if (phase != TouchPhase::Ended)
        return;
    // The selection starts empty and matches no row. Tapping A, B and A again only selects three
    // times; a level starts when its row is tapped twice with no other in between.
    if (row->userText() == m_sSelectFileName) {
        GamePlayData::getInstance()->init(m_sSelectFileName);
        menuCloseCallback();
        return;
    }
    m_sSelectFileName = row->userText();
    m_sSelectLevelName = row->name();
    showSelectUserData();
}

void HelloWorld::showSelectUserData()
{
    m_pScoreTitle->setText(m_sSelectLevelName);
    m_pScoreTitle->setVisible(true);

    m_pScoreList->removeAllChildren();
    auto results = UserData::getInstance()->getScoreAndStepInfos(m_sSelectFileName);
    // This works on a copy. Short lists are filled up with default entries and long ones cut, so
    // each level shows the same number of rows.
    results.resize(CommonData::m_nUserdataSaveScoreCount);
    for (const ScoreAndStepInfo& result : results)
        m_pScoreList->addChild(
            makeRow("", StringTools::toString(result.m_nScore), StringTools::toString(result.m_nStep)));
}
