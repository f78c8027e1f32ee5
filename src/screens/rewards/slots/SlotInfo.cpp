/*
 * Picks the picture for a kind of prize and builds an image of it at a requested height.
 */
#include "screens/rewards/slots/SlotInfo.h"

#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

const char* frameOf(UITools::AddType kind)
{
    using enum UITools::AddType;
    switch (kind) {
    case Coins:
        return "gold_03.png";
    case Diamonds:
        return "dollar.png";
    case WildCard:
        return "poker_gold_small-02.png";
    case VolcanicCard:
        return "poker_shell02.png";
    case Life:
        return "pack_free.png";
    case InsertWildCard:
        return "prop_2.png";
    case InsertRemoveCard:
        return "prop_1.png";
    case InsertWildColorCard:
        return "prop_3.png";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

} // namespace

Widget* SlotInfo::makePicture(float height) const
{
    auto* image = make<ImageView>(Picture::frame(frameOf(kind)));
    image->setName(frameOf(kind));
    // Guards the division against a picture without height, which keeps its size. Otherwise the
    // proportions stay: 80 by 40 at height 100 becomes 200 by 100.
    if (image->size().height > 0)
        image->setSize(image->size() * (height / image->size().height));
    return image;
}
