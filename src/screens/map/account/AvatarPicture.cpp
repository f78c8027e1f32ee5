/*
 * Turns the stored avatar choice into a picture: a pet's head from the shared sheet, the player's
 * own image file, or a stock frame if there is no file.
 */
#include "screens/map/account/AvatarPicture.h"

#include "engine/ui/ImageView.h"
#include "framework/helpers/SheetLoan.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"

using namespace engine;

namespace {

std::string petFrame(int pet)
{
    return "pets_" + std::to_string(pet) + ".png";
}

} // namespace

int getChosenAvatar()
{
    const int head = UserData::getInstance()->getSelectPetHead();
    return head >= kOwnHead && head <= PetManager::PetCount ? head : kOwnHead;
}

void showAvatar(ImageView* image, int head)
{
    if (!image)
        return;
    if (head != kOwnHead)
        image->setPicture(Picture::frame(petFrame(head)));
    else if (const std::string file = UserData::getInstance()->getUserHead(); !file.empty())
        image->setPicture(Picture::file(file));
    else
        image->setPicture(Picture::frame("avatar.png"));
}

void showChosenAvatar(ImageView* image)
{
    const int head = getChosenAvatar();
    if (head == kOwnHead)
        return showAvatar(image, head);
    // A named local, so that the sheet stays until showAvatar() below has looked up its frame; a
    // temporary would end at the semicolon.
    const SheetLoan pets(kPetSheet, petFrame(head));
    showAvatar(image, head);
}
