/*
 * Shows a picture and clones itself through copyPictureTo() on a new view.
 */
#include "engine/ui/ImageView.h"

namespace engine {

ImageView::ImageView(const Picture& picture)
{
    setPicture(picture);
}

Widget* ImageView::cloneContent() const
{
    auto* copy = make<ImageView>();
    copyPictureTo(*copy);
    return copy;
}

} // namespace engine
