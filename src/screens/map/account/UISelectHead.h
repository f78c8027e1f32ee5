#pragma once

#include "framework/screen/UIDialog.h"
#include "progress/pets/PetManager.h"

namespace engine {
class ImageView;
class Widget;
} // namespace engine

/// Lets the player choose an avatar: their own picture, or any pet that they have collected. Only its Ok button
/// stores the choice, and the back key does not close it.
class UISelectHead : public tarv::UIDialog
{
public:
    static UISelectHead* create() { return engine::makeInitialized<UISelectHead>(); }
    bool init();
    std::string getClassName() const override { return "UISelectHead"; }

    void enterStage() override;
    void leaveStage() override;

private:
    static constexpr int kHeadCount = PetManager::PetCount + 1;

    /// The layout is only a pattern: its parts are copied out of it.
    bool initInfo(engine::Widget* layout);
    void initGrid(engine::Vec2 origin);
    void initPetInfos(int head);
    void addNewBadge(int head);
    void markChosen(int head);
    void clickCell(int head);
    void clickOk();
    void leave();

    engine::Widget* m_pContent = nullptr;
    std::array<engine::ImageView*, kHeadCount> m_pCellImages{};
    std::array<engine::ImageView*, kHeadCount> m_pHeadImages{};
    engine::ImageView* m_pShowHead = nullptr;
    engine::ImageView* m_pChooseImage = nullptr;
    int m_nSelectHead = 0;
};
