#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// An image through which a layout hands the game four values of its own.
class CustomImageView : public ImageView
{
public:
    struct Values
    {
        int integer = 0;
        double number = 0;
        std::string text;
        std::string path;
    };

    explicit CustomImageView(Values values) : m_values(std::move(values)) {}

    const Values& customValues() const { return m_values; }

protected:
    Widget* cloneContent() const override;

private:
    Values m_values;
};

} // namespace engine
