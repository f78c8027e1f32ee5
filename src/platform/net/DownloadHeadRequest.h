#pragma once

#include "platform/net/NetRequest.h"

/// Fetches a signed-in player's picture.
class DownloadHeadRequest : public tarv::NetRequest
{
public:
    Params getParams() override { return {}; }
};
