#pragma once

namespace engine {
class ImageView;
}

/// The player's avatar: the picture of the signed-in user or a stand-in, or the head of a pet.

inline constexpr int kOwnHead = 0;
inline constexpr const char* kPetSheet = "ui/Pets/Pets";

/// The stored choice; one that names no head counts as the player's own.
int getChosenAvatar();

/// For a pet, its sheet must be loaded.
void showAvatar(engine::ImageView* image, int head);
/// Loads the pets' sheet for as long as it needs it, unless somebody else has.
void showChosenAvatar(engine::ImageView* image);
