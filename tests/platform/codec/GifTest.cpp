/*
 * Builds small GIF files in memory with giflib and compares what gif::Decode makes of them with
 * pictures written as letters. Encode turns layers of letters into file bytes, and Pictures turns
 * the decoded RGBA frames back into one string each, with the rows run together. Both use the same
 * letter order, so a letter's index is its palette entry on the way in and its colour channel on
 * the way out. The refusal tests skip Pictures and look only at whether Decode returned a value.
 */
#include "platform/codec/Gif.h"

#include <gif_lib.h>
#include <gmock/gmock.h>

namespace zarnok {
namespace {

/// Pixels are written as letters: red, green, blue, and "." for transparent.
constexpr std::string_view kLetters = "rgb.";

struct Layer {
    // Rows are written in the order given, even for an interlaced layer. There must be at least
    // one, and all must be as long as the first, which sets the width.
    std::vector<std::string> rows;
    int left = 0;
    int disposal = DISPOSE_DO_NOT;
    bool interlaced = false;
};

std::string Encode(int width, int height, const std::vector<Layer>& layers)
{
    std::string bytes;
    GifFileType* file = EGifOpen(
        &bytes,
        [](GifFileType* self, const GifByteType* data, int size) {
            static_cast<std::string*>(self->UserData)->append(data, data + size);
            return size;
        },
        nullptr);
    GifColorType colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
    const ColorMapObject palette{.ColorCount = 4, .BitsPerPixel = 2, .Colors = colours};
    EGifPutScreenDesc(file, width, height, 2, 0, &palette);
    for (const Layer& layer : layers) {
        // GIF counts delays in hundredths of a second, so 7 comes back as 0.07 s. Colour 3 is the
        // index of "." in kLetters.
        const GraphicsControlBlock control{.DisposalMode = layer.disposal, .DelayTime = 7, .TransparentColor = 3};
        GifByteType extension[4];
        // The control block applies to the image that follows it, so it has to be written before
        // the image description.
        EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, EGifGCBToExtension(&control, extension), extension);
        EGifPutImageDesc(file, layer.left, 0, layer.rows[0].size(), layer.rows.size(), layer.interlaced, nullptr);
        for (const std::string& row : layer.rows) {
            for (const char letter : row)
                EGifPutPixel(file, kLetters.find(letter));
        }
    }
    // Closing writes the trailer, so bytes is a complete file only after this call.
    EGifCloseFile(file, nullptr);
    return bytes;
}

std::vector<std::string> Pictures(const std::string& bytes)
{
    std::vector<std::string> pictures;
    // The result is used unchecked, so callers pass only files that decode.
    const auto frames = gif::Decode(bytes);
    for (const gif::Frame& frame : *frames) {
        EXPECT_FLOAT_EQ(frame.delay, 0.07f);
        std::string& letters = pictures.emplace_back();
        for (auto pixel = frame.picture.rgba.begin(); pixel != frame.picture.rgba.end(); pixel += 4)
            letters += pixel[3] == 0 ? '.' : kLetters[std::find(pixel, pixel + 3, 255) - pixel];
    }
    return pictures;
}

TEST(Gif, ComposesFramesByTransparencyAndDisposal)
{
    // The second layer covers only the middle r, giving "rgr.", and is then undone to "rrr.". The
    // third gives "brr.", and its disposal clears its two columns to "..r.". The last starts at
    // column 3, so one g fits and the rest is clipped.
    const std::string bytes =
        Encode(4, 1, {{{"rrr."}}, {{"g."}, 1, DISPOSE_PREVIOUS}, {{"b."}, 0, DISPOSE_BACKGROUND}, {{"gggg"}, 3}});

    EXPECT_THAT(Pictures(bytes), testing::ElementsAre("rrr.", "rgr.", "brr.", "..rg"));
}

TEST(Gif, PutsInterlacedRowsInOrder)
{
    // The file holds the rows 0, 4, 2, 1, 3.
    const std::string bytes = Encode(1, 5, {{.rows = {"r", "g", "b", ".", "r"}, .interlaced = true}});

    EXPECT_THAT(Pictures(bytes), testing::ElementsAre("r.brg"));
}

TEST(Gif, RefusesWhatWouldUnpackToTooMuch)
{
    const Layer dot{{"r"}};
    EXPECT_TRUE(gif::Decode(Encode(1, 1, std::vector(gif::kMaxFrames, dot))));
    EXPECT_FALSE(gif::Decode(Encode(1, 1, std::vector(gif::kMaxFrames + 1, dot))));
    // The layer is a single pixel, so it is the declared screen size that gets refused.
    EXPECT_FALSE(gif::Decode(Encode(gif::kMaxSide + 1, 1, {dot})));
    // The sides are at their permitted limit here; what is too much is the sum of 17 full-size
    // frames.
    EXPECT_FALSE(gif::Decode(Encode(gif::kMaxSide, gif::kMaxSide, std::vector(17, dot))));
}

TEST(Gif, RefusesAnEmptyOrCutOffFile)
{
    EXPECT_FALSE(gif::Decode(Encode(1, 1, {})));
    const std::string whole = Encode(2, 2, {{{"rg", "b."}}, {{"gg"}}});
    // Even the file that lacks just its final trailer byte must be refused, though its images are
    // all there.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(gif::Decode(whole.substr(0, size))) << size;
}

} // namespace
} // namespace zarnok
