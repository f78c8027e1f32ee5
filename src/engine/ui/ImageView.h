#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

/// A widget that shows a picture.
class ImageView : public PictureWidget
{
public:
    explicit ImageView(const Picture& picture = {});

protected:
    Widget* cloneContent() const override;
};

} // namespace engine
