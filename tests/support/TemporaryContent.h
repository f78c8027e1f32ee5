#pragma once

#include "engine/files/Files.h"
#include "support/TemporaryDirectory.h"

/// An empty directory in the place of the game's content, for tests that bring their own files.
struct TemporaryContent : TemporaryDirectory
{
    TemporaryContent() { engine::Files::setContentDirectory(path()); }
};
