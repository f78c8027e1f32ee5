#pragma once

#include "framework/screen/UILayer.h"

namespace engine {
class ListView;
class Text;
} // namespace engine

/// The level browser of debug builds. It lists every level file; a first tap shows a level's stored score, and a
/// second one plays it.
class HelloWorld : public tarv::UILayer
{
public:
    static HelloWorld* create() { return engine::makeInitialized<HelloWorld>(); }
    /// Makes a new browser the running scene.
    static void open();

    bool init();
    std::string getClassName() const override { return "HelloWorld"; }
    void keyOnRelease(tarv::KEY_CODE key) override;

    /// Opens the board for the level that `GamePlayData` holds.
    static void menuCloseCallback();

private:
    /// What the last walk through the level folder found. It outlives the browser.
    static std::vector<std::string> g_sFilePaths;

    void refrash();
    void dfsFolder(const std::string& folder);
    void addListView(const std::string& path);
    engine::Widget* makeRow(const std::string& level, const std::string& score, const std::string& step) const;
    void touchRow(engine::Widget* row, engine::TouchPhase phase);
    void showSelectUserData();

    engine::ListView* m_pLevelList = nullptr;
    engine::ListView* m_pScoreList = nullptr;
    engine::Widget* m_pRowTemplate = nullptr;
    engine::Text* m_pScoreTitle = nullptr;
    std::string m_sSelectFileName;
    std::string m_sSelectLevelName;
};
