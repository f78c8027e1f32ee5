#pragma once

#include <array>

namespace engine {
class Button;
class Text;
class Widget;
} // namespace engine

/// The nodes that show one group in the pet book. The book's container owns them.
struct PetUIInfos
{
    struct Pet
    {
        engine::Widget* picture = nullptr;
        engine::Widget* background = nullptr;
        engine::Widget* star = nullptr;
        engine::Text* count = nullptr;
    };

    /// Hides the group and unfolds it after the delay.
    void playAnimation(float delay) const;
    /// Dims the pets that the player lacks, and the button unless the group is full. Groups count from 1.
    void showCollection(int group) const;

    std::array<Pet, 4> pets;
    engine::Widget* page = nullptr;
    engine::Button* button = nullptr;
    engine::Widget* rewardIcon = nullptr;
    engine::Text* rewardAmount = nullptr;
    engine::Text* claimText = nullptr;
};
