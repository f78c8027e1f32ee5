/*
 * Draws a background and a hundred turned cards with as little as GL needs. The constructor builds
 * the program and both textures, so a GL context must be current by then. A frame collects quads
 * in m_vertices, and each `drawQuads` sends what has gathered with one texture and empties the
 * list. The background therefore has to be sent before the first card is added. The static methods
 * supply the same pictures and places to other code.
 */
#include "BareGl.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace bench {

namespace {

constexpr int kSheetSide = 1024;
constexpr int kCell = 128;
constexpr int kCardsAcross = kSheetSide / kCell;

GLuint makeProgram()
{
    const std::pair<GLenum, const char*> shaders[] = {
        {GL_VERTEX_SHADER, "attribute vec4 corner; varying vec2 texCoord;"
                           "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); texCoord = corner.zw; }"},
        {GL_FRAGMENT_SHADER, "precision highp float; uniform highp sampler2D picture; varying vec2 texCoord;"
                             "void main() { gl_FragColor = texture2D(picture, texCoord); }"}};
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : shaders) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Takes effect at linking, so it must come first; `drawQuads` counts on slot 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    return program;
}

GLuint makeTexture(const Image& image)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter wants mipmaps, which are not made here, and without them the texture
    // would not be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // GLES 2 demands this for sides that are not powers of two, such as the background's 720.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return name;
}

// Red grows to the right and green with the row, so that a shifted or flipped picture shows.
Image pattern(int width, int height)
{
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(
                {static_cast<std::uint8_t>(x * 255 / width), static_cast<std::uint8_t>(y * 255 / height), 128});
    }
    return image;
}

} // namespace

BareGl::BareGl() : m_program(makeProgram()), m_background(makeTexture(background())), m_sheet(makeTexture(sheet())) {}

Image BareGl::background()
{
    return pattern(kWidth, kHeight);
}

Image BareGl::sheet()
{
    // Transparent seams, so that the cards need blending as real ones do.
    Image image = pattern(kSheetSide, kSheetSide);
    // 128 divides the sheet's side, so the steps hit the same columns in each row and make upright
    // seams four pixels wide.
    for (std::size_t pixel = 0; pixel < image.pixels.size(); pixel += kCell)
        std::fill_n(&image.pixels[pixel], 4, kTransparent);
    return image;
}

Rect BareGl::cardPicture(int card)
{
    // Eight pictures across and five rows 192 pixels apart: card 13 is at (640, 192). The lowest
    // row ends at 768 + 138 = 906, inside the sheet.
    return {Vec2(card % kCardsAcross * kCell, card / kCardsAcross % 5 * 2 * kCell * 0.75f), kCardSize};
}

Vec2 BareGl::cardPosition(int card)
{
    // Card 37 is in row 3, at (940, 270). Rows are 60 apart and cards 138 high, so later cards
    // cover earlier ones.
    const int row = card / 10;
    return Vec2(100 + card % 10 * 120, 90 + row * 60);
}

void BareGl::drawFrame(int frame)
{
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(m_program);

    glDisable(GL_BLEND);
    addQuad(Matrix::translation(Size(kWidth, kHeight).center()) * Matrix::scaling(kWidth, kHeight), {0, 0, 1, 1});
    drawQuads(m_background);

    glEnable(GL_BLEND);
    // Blending for colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int card = 0; card < kCardCount; ++card)
        addQuad(Matrix::translation(cardPosition(card)) * Matrix::rotation(cardRotation(card, frame)) *
                    Matrix::scaling(kCardSize.width, kCardSize.height),
                Matrix::scaling(1.0f / kSheetSide, 1.0f / kSheetSide).apply(cardPicture(card)));
    drawQuads(m_sheet);
}

void BareGl::addQuad(const Matrix& place, const Rect& texCoords)
{
    // Takes frame pixels to clip space with y turned over: (0, 0) becomes (-1, 1) and (1280, 720)
    // becomes (1, -1).
    const Matrix toClipSpace = Matrix::between({0, 0, kWidth, kHeight}, {-1, 1, 2, -2}) * place;
    // Two triangles on a unit square, centred on the origin so that a card turns about its middle.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
        m_vertices.push_back(toClipSpace.apply(corner - kCenter));
        m_vertices.push_back(texCoords.origin + texCoords.size.at({corner.x, 1 - corner.y}));
    }
}

void BareGl::drawQuads(unsigned texture)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnableVertexAttribArray(0);
    // Position and texture coordinates are two Vec2 in one attribute of four floats. GL reads the
    // vector itself during the draw call, so it may be cleared only after that.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, m_vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size() / 2));
    m_vertices.clear();
}

} // namespace bench
