#pragma once

#include "framework/helpers/UITools.h"

/// How everything that is sold for money shows its amounts and its price. A null widget is ignored.

void setGoodsCount(engine::Text* label, int count);
void setPriceTitle(engine::Button* button, int goodId, int fontSize = UITools::kKeepSize);
