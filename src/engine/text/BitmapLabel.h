#pragma once

#include "engine/text/Label.h"

#include <memory>

namespace engine {

struct BitmapFont;

/// A label whose characters are cut from one image. It skips the characters that the image lacks.
class BitmapLabel : public Label
{
public:
    /// From an image of equal cells, given in units, that holds the characters from `first` on, row by row.
    /// Without the image the label is empty.
    static BitmapLabel* fromCharacterMap(std::string_view text, const std::string& image, Size cell, char first);

    BitmapLabel(std::string_view text, std::shared_ptr<const BitmapFont> font);

    BitmapLabel* cloneLabel() const override;

protected:
    void draw(Renderer& renderer) override;

private:
    struct Piece
    {
        Rect place;
        Rect texCoords;
    };

    Size arrangeGlyphs() override;

    std::shared_ptr<const BitmapFont> m_font;
    std::vector<Piece> m_pieces;
};

} // namespace engine
