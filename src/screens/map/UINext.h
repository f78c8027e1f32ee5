#pragma once

#include "framework/screen/UILayer.h"
#include "screens/map/Curtain.h"

/// The full screens that `UINext` can lead to.
enum class NEXT_SCENE
{
    Reload = 0, ///< The main map, for the user who has just signed in or out.
    MainMap = 1,
    Board = 2,
    LibraMap = 3,
    SlotFromMainMap = 4,
    SlotFromLibraMap = 5,
};

/// Carries every change of full screen. It shows a picture of the screen that is left, closes a curtain over it unless
/// the board comes next, frees what is no longer needed, and builds and opens the next screen.
class UINext : public tarv::UILayer
{
public:
    static constexpr int kNoScene = -1;

    /// `releaseScene` names a page of the main map to take out of the cache on the way.
    static UINext* create(NEXT_SCENE next, int releaseScene = kNoScene)
    {
        return engine::makeInitialized<UINext>(next, releaseScene);
    }
    /// Leaves the present screen: creates the switcher and opens it.
    static void open(NEXT_SCENE next, int releaseScene = kNoScene);

    bool init(NEXT_SCENE next, int releaseScene);
    std::string getClassName() const override { return "UINext"; }

private:
    void releaseScene() const;
    void initDelay();
    void onEnterCallBack();
    void initConfig();
    tarv::UILayer* buildNextScreen() const;
    void gotoNextScene();
    void greetNextScreen() const;

    NEXT_SCENE m_eNextScene = NEXT_SCENE::MainMap;
    engine::Ref<tarv::UILayer> m_pNextLayer;
    int m_nReleaseScene = kNoScene;
    bool m_bIsPlayCurtain = true;
    Curtain m_cCurtain;
};
