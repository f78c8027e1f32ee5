#pragma once

#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "support/TemporaryDirectory.h"

/// A temporary content directory that tests write small images into.
class ImageFiles : public TemporaryDirectory
{
public:
    ImageFiles() { engine::Files::setContentDirectory(path()); }

    /// Returns the file's bytes. The note is one such as "density=2".
    std::string writePng(const std::string& name, const engine::Image& image, const std::string& note = {}) const;
};
