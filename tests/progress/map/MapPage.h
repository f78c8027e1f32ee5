/*
 * Sets up content, font, view and language so that single map pages can be opened and drawn on
 * their own. A test calls reach first to set the player's progress, then open, and may let time
 * run with pass.
 */
#pragma once

#include "board/data/GameData.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "framework/helpers/UITools.h"
#include "progress/map/SetLevelManager.h"
#include "progress/player/UserData.h"
#include "support/DrawnScene.h"

/// The game's own content on a 16:9 screen, with no map screen around the pages.
class MapPage : public DrawnScene
{
protected:
    MapPage()
    {
        engine::Files::setContentDirectory(TABLEWREN_CONTENT_DIR "/game");
        engine::TextLabel::setDefaultFont("fonts/display.ttf");
        engine::view().setDesignSize({2048, 1536});
        engine::view().setContentScale(0.5f);
        setFrameSize({640, 360});
        GameData::getInstance()->setLanguage("text/lan_en.txt");
        UITools::addSpriteAndTexture("ui/UI/UI");
    }

    // The active stage is set one lower than the level given, so reach(451) stores 450.
    void reach(int level) { player->setActiveStage(level - 1); }

    /// Puts a page on stage, scrolled to its start.
    SetLevel* open(int number)
    {
        // The table holds each page's last level, counted from 0. Page 2 therefore starts one
        // after entry 0, and page 1 has no entry before it.
        const int firstLevel = number == 1 ? 1 : CommonData::m_nMaxLevels[number - 2] + 1;
        SetLevel* page = SetLevelManager::getInstance()->getSetLevel(number, firstLevel, nullptr);
        page->getWidget()->setAnchor({0, 0});
        scene->addChild(page->getWidget());
        return page;
    }

    // Finds the first child at z 1. The page must have one, as the result is dereferenced
    // directly.
    static engine::Node* cropLayer(SetLevel* page)
    {
        const auto children = page->getWidget()->children();
        return *std::ranges::find(children, 1, &engine::Node::z);
    }

    // Runs 20 steps a second and one more, so pass(1) makes 21 and pass(0) still makes one.
    static void pass(float seconds)
    {
        for (int frame = 0; frame <= seconds * 20; ++frame)
            engine::stage().step(0.05f);
    }

    UserData* player = UserData::getInstance();
};
