/*
 * Brings the nodes of one pet group into view and matches them to the player's collection. The
 * pictures unfold first and the texts fade in after them, all timed from one delay, while dimming
 * and touch follow the counts held by the pet manager.
 */
#include "screens/map/pets/PetUIInfos.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/tools/Tools.h"
#include "progress/pets/PetManager.h"

using namespace engine;

namespace {

constexpr float kStepTime = 0.2f;

void unfold(Node* node, float wait)
{
    // Starts as a flat, hidden strip, because the node would otherwise be seen at full size during
    // the wait.
    node->setScale(1, 0.1f);
    node->setVisible(false);
    node->run(sequence(delay(wait), show(), scaleTo(kStepTime, 1, 1)));
}

void fadeInAfterUnfolding(Node* node, float wait)
{
    node->setVisible(false);
    node->setOpacity(0);
    // Waits for the unfolding to end: with a wait of 1 the fade runs from 1.2 to 1.4 seconds.
    node->run(sequence(delay(wait + kStepTime), show(), fadeIn(kStepTime)));
}

void setDimmed(Node* node, bool isDimmed)
{
    tarv::Tools::switchColorBrightness(node, isDimmed, 0.5f);
}

} // namespace

void PetUIInfos::playAnimation(float delay) const
{
    for (const Pet& pet : pets) {
        for (Node* part : {pet.picture, pet.background, pet.star})
            unfold(part, delay);
        fadeInAfterUnfolding(pet.count, delay);
    }
    unfold(page, delay);
    unfold(button, delay);
    fadeInAfterUnfolding(rewardIcon, delay);
    fadeInAfterUnfolding(rewardAmount, delay);
}

void PetUIInfos::showCollection(int group) const
{
    const PetManager* collection = PetManager::getInstance();
    // Ids run on across the groups and the loop raises the id before use: group 3 starts from 8
    // and so shows pets 9 to 12.
    int id = (group - 1) * PetManager::PetsPerGroup;
    for (const Pet& pet : pets) {
        const int count = collection->getPetCounts(++id);
        pet.count->setText(count > 0 ? std::to_string(count) : "");
        for (Node* part : {pet.picture, pet.background, pet.star})
            setDimmed(part, count < 1);
    }
    // Touch and brightness follow the same test, so a button that looks dim cannot be pressed
    // either.
    button->setTouchEnabled(collection->isGroupFull(group));
    setDimmed(button, !collection->isGroupFull(group));
}
