#pragma once

#include <string>

namespace tarv {

/// A base for whatever wants to be known by the name of its class.
class LayerInfo
{
public:
    virtual ~LayerInfo() = default;

    virtual std::string getClassName() const { return "LayerInfo"; }
};

} // namespace tarv
