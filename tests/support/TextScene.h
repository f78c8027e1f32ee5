#pragma once

#include "engine/files/Files.h"
#include "engine/text/TextLabel.h"
#include "support/DrawnScene.h"
#include "support/TemporaryDirectory.h"

/// A drawn scene with the game's font as the default font, and a folder for files that a test makes.
class TextScene : public DrawnScene
{
protected:
    TextScene()
    {
        engine::Files::setContentDirectory(files.path());
        engine::TextLabel::setDefaultFont(TABLEWREN_CONTENT_DIR "/game/fonts/display.ttf");
    }

    /// An image of upright stripes, each ten pixels square.
    void writeStripes(const std::string& name, const std::vector<engine::Color>& colors) const
    {
        engine::Image image{static_cast<int>(colors.size()) * 10, 10};
        for (int i = 0; i < image.width * image.height; ++i)
            image.pixels.push_back(colors[i % image.width / 10]);
        image.savePng(files.path(name));
    }

    template <typename T>
    T* addAt(engine::Vec2 position, T* child)
    {
        child->setPosition(position);
        scene->addChild(child);
        return child;
    }

    TemporaryDirectory files;
};
