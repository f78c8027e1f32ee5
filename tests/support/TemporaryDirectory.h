#pragma once

// The development tools need it too.
#include "drive/TemporaryDirectory.h"
