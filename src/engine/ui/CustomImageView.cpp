/*
 * Clones the image together with the four values it carries.
 */
#include "engine/ui/CustomImageView.h"

namespace engine {

Widget* CustomImageView::cloneContent() const
{
    auto* copy = make<CustomImageView>(m_values);
    copyPictureTo(*copy);
    return copy;
}

} // namespace engine
