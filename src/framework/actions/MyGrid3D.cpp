/*
 * Turns on back-face culling and the depth test before the grid is drawn and turns both off after,
 * so later drawing does not inherit them.
 */
#include "framework/actions/MyGrid3D.h"

#include "engine/render/Painter.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace tarv {

MyGrid3D* MyGrid3D::create(Size gridSize, Size size, bool flipped)
{
    return make<MyGrid3D>(static_cast<int>(gridSize.width), static_cast<int>(gridSize.height), size, flipped);
}

void MyGrid3D::beforeBlit()
{
    glEnable(GL_CULL_FACE);
    Painter::setDepthTest(true);
}

void MyGrid3D::afterBlit()
{
    glDisable(GL_CULL_FACE);
    Painter::setDepthTest(false);
}

} // namespace tarv
