#pragma once

namespace tarv {

/// A stream that holds nothing.
class CellStream
{};

} // namespace tarv
