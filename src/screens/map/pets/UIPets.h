#pragma once

#include "screens/common/GameDialog.h"
#include "screens/map/pets/PetGroupReward.h"
#include "screens/map/pets/PetUIInfos.h"

class PetBookBar;

/// The pet book: shows the collection in ten groups of four, and trades a full group for its reward.
/// Its layout is only a template. The book's nodes are siblings sorted by kind, so that forty pets draw in few batches.
class UIPets : public GameDialog
{
public:
    static UIPets* create() { return engine::makeInitialized<UIPets>(); }

    bool init();
    std::string getClassName() const override { return "UIPets"; }
    void leaveStage() override;

private:
    static constexpr int g_nTagBg = 5;
    static constexpr int g_nTagPetBg = 10;
    static constexpr int g_nTagPet = 100;
    static constexpr int g_nTagPetStar = 200;
    static constexpr int g_nTagPetCount = 300;
    static constexpr int g_nTagButton = 400;
    static constexpr int g_nTagButtonClose = 450;
    static constexpr int g_nTagButtonLabelPrice = 500;
    static constexpr int g_nTagButtonLabelGet = 600;
    static constexpr int g_nTagButtonImage = 700;

    void onBack() override {}

    // Each of these is false when the template lacks a widget.
    bool initInfo(engine::Widget* pattern);
    bool initPetInfos(engine::Widget* item, int index);
    bool initPet(engine::Widget* cell, int index, int petIndex);

    void initRewardButton(engine::Vec2 place, int index);
    /// Where a widget of the template belongs in the container.
    engine::Vec2 placeOf(const engine::Node* model) const;
    template <typename T>
    T* put(T* node, engine::Vec2 place, int z);
    void openBook();

    void upInfo();
    void playRewardAnimation(int index);

    engine::Widget* m_pContainer = nullptr;
    PetBookBar* m_pPanelTop = nullptr;
    engine::Vec2 m_cContentOffset;
    /// Both by the group's index, which is one less than its number.
    std::array<PetUIInfos, 10> m_arrayPetUIInfos;
    std::array<PetGroupReward, 10> m_arrayRewards;
};
