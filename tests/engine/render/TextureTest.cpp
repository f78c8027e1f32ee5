/*
 * Image files are written, loaded as textures and mostly judged by their size or by one drawn
 * pixel. The files carry notes that declare a format or density, and several have misleading names
 * or damaged bytes. Loading reads the header first, so a bad header refuses the file while bad
 * pixel data only shows up when it is drawn. The last tests cover how long the cache keeps a
 * texture and how part of one is updated.
 */
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "support/DrawnScene.h"
#include "support/ImageFiles.h"

#include <SDL_image.h>

using namespace engine;
using testing::HasSubstr;

namespace {

class Textures : public DrawnScene
{
protected:
    Color drawn(const std::string& file)
    {
        // The picture is stretched over the whole stage and lies above whatever earlier calls
        // added.
        addOver({0, 0, 200, 100}, Sprite::fromFile(file));
        return colorAt({100, 50});
    }

    std::string writeJpeg(const std::string& name, const std::string& note)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 100, 50));
        IMG_SaveJPG(surface, files.path(name).c_str(), 95);
        SDL_FreeSurface(surface);
        std::string bytes = Files::read(name).value();
        // A JPEG starts with a two-byte marker, and the note goes right behind it as a comment
        // segment. Its length field counts its own two bytes: the 25 characters of "format=RGB888
        // density=0.5" give 27. The high byte is fixed at 0, so a note may have at most 253
        // characters.
        bytes.insert(2, std::string{'\xff', '\xfe', 0, static_cast<char>(note.size() + 2)} + note);
        files.write(name, bytes);
        return bytes;
    }

    ImageFiles files;
    const Image strip{4, 2, std::vector(8, Color{200, 100, 50})};
};

TEST_F(Textures, TakeTheirSizeFromContentScaleAndDensityWhateverTheFileIsCalled)
{
    view().setContentScale(0.5f);
    files.writePng("plain.png", strip);
    files.writePng("dense.pvr.ccz", strip, "density=2");
    writeJpeg("photo.png", "format=RGB888 density=0.5");
    // Size is pixels divided by content scale and density: 4 / 0.5 = 8 for the plain file, 4 /
    // (0.5 * 2) = 4 for the dense one and 16 / (0.5 * 0.5) = 64 for the photo.
    EXPECT_EQ(textures().load("plain.png")->size(), Size(8, 4));
    EXPECT_EQ(textures().load("dense.pvr.ccz")->size(), Size(4, 2));
    EXPECT_EQ(textures().load("photo.png")->size(), Size(64, 32));
    EXPECT_THAT(drawn("photo.png"), LooksLike(Color{200, 100, 50}));
}

TEST_F(Textures, UseTheDefaultFormatUnlessTheyDeclareOne)
{
    const std::pair<std::string, Color> cases[] = {{"", {204, 102, 51}},
                                                   {"format=RGBA8888", {200, 100, 50}},
                                                   {"format=RGB888", {200, 100, 50}},
                                                   {"format=RGB565", {198, 101, 49}}};
    // Four bits per channel leave steps of 17, so 200, 100 and 50 become 204, 102 and 51. A
    // declared format overrides this.
    textures().setDefaultFormat(PixelFormat::Rgba4444);
    for (const auto& [note, expected] : cases) {
        files.writePng(note + ".png", strip, note);
        EXPECT_EQ(drawn(note + ".png"), expected) << note;
    }
}

TEST_F(Textures, DoNotBleedTheColourOfTransparentTexels)
{
    files.writePng("edge.png", {2, 1, {kRed, kGreen.withAlpha(0)}});
    // The middle lies halfway between both texels. Colour has to be weighted by alpha before
    // filtering, or the invisible green would show here.
    EXPECT_THAT(drawn("edge.png"), LooksLike(Color{127, 0, 0}));
}

TEST_F(Textures, AreRefusedWithALogLineWhenCutShortAnywhere)
{
    for (const std::string& whole : {files.writePng("whole", strip), writeJpeg("whole", "")}) {
        // No shorter beginning of the file may pass as a complete header, however little is
        // missing.
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_FALSE(ImageHeader::read(whole.substr(0, length))) << length;
        files.write("cut.png", whole.substr(0, whole.size() - 20));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Sprite::fromFile("cut.png"), nullptr);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cut.png"));
    }
    EXPECT_EQ(Sprite::fromFile("absent.png"), nullptr);
    EXPECT_THAT(takeMissingReports(), testing::ElementsAre(HasSubstr("absent.png")));
}

TEST_F(Textures, AreRefusedWhenAbsurdlyLargeAndBlankWhenTheirPixelsAreDamaged)
{
    std::string huge = files.writePng("a.png", strip);
    std::string damaged = huge;
    // This is the highest byte of the width, which grows from 4 to more than two thousand million.
    huge[huge.find("IHDR") + 4] = '\x7f';
    EXPECT_FALSE(ImageHeader::read(huge));

    // Overwriting four bytes in place leaves the header and all lengths intact. The file still
    // loads, but its picture stays transparent and the blue behind it shows.
    damaged.replace(damaged.find("IDAT") + 4, 4, "junk");
    files.write("damaged.png", damaged);
    addBox({0, 0, 200, 100}, kBlue);
    EXPECT_EQ(drawn("damaged.png"), kBlue);
}

TEST_F(Textures, AreSharedUntilPurgedAndOutliveTheCache)
{
    files.writePng("shown.png", strip);
    files.writePng("idle.png", strip);
    Sprite* sprite = addOver({0, 0, 200, 100}, Sprite::fromFile("shown.png"));
    EXPECT_EQ(textures().load("shown.png"), sprite->texture());
    textures().load("idle.png");
    stage().step(0);

    textures().purgeUnused();
    EXPECT_TRUE(textures().contains("shown.png"));
    EXPECT_FALSE(textures().contains("idle.png"));
    textures().remove("shown.png");
    // The sprite has not been drawn yet, so its pixels cannot come from the file or the cache at
    // that point.
    files.write("shown.png", "");
    EXPECT_EQ(colorAt({100, 50}), (Color{200, 100, 50}));
}

TEST_F(Textures, TakeUpdatesBeforeAndAfterTheUpload)
{
    auto* atlas = make<Texture>(3, 2, PixelFormat::LuminanceAlpha88);
    addOver({0, 0, 3, 2}, Sprite::fromTexture(atlas));
    // Two texels of luminance and alpha, the upper one first. The scene counts from the bottom, so
    // y = 0.5 shows the lower one, 20.
    const std::uint8_t column[] = {10, 255, 20, 255};
    atlas->update(1, 0, 1, 2, column);
    EXPECT_EQ(colorAt({1.5f, 0.5f}), (Color{20, 20, 20}));
    EXPECT_EQ(colorAt({2.5f, 1.5f}), kBlack);
    // The texture has been drawn by now, so this update has to reach the uploaded copy.
    atlas->update(2, 0, 1, 2, column);
    EXPECT_EQ(colorAt({2.5f, 1.5f}), (Color{10, 10, 10}));
}

} // namespace
