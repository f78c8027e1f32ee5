#include "core/base/Singleton.h"
