#pragma once

#include "engine/scene/Application.h"

/// The game of a loaded libtablewren.so, for the application's own native code to launch and to tell when it goes to
/// the background and comes back.
[[gnu::visibility("default")]] engine::Application& libraryApplication();
