#pragma once

#include "framework/screen/UIDialog.h"

namespace tarv {

/// A dialog whose purchases are handled by a script binding's listener. Without one it does nothing.
class UIPayDialog : public UIDialog
{
public:
    static UIPayDialog* create() { return engine::makeInitialized<UIPayDialog>(); }

    std::string getClassName() const override { return "UIPayDialog"; }

    virtual void pay(int goodId);
    virtual void payResult(int goodId, bool success);
};

} // namespace tarv
