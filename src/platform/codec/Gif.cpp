/*
 * Unpacks an animated GIF held in memory into finished pictures. `Decode` opens the bytes with
 * giflib, checks the size of the screen and hands the open file to a `Decoder`, which walks its
 * records in order. A graphics control extension sets `_control` for the image after it; each
 * image is drawn over one lasting canvas, and a copy of that canvas becomes the frame. Only then
 * is the canvas changed as the image's disposal mode asks, ready for the next one.
 */
#include "platform/codec/Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace zarnok::gif {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr GraphicsControlBlock kNoControl{.DisposalMode = DISPOSAL_UNSPECIFIED,
                                          .TransparentColor = NO_TRANSPARENT_COLOR};

// The view behind `UserData` is the read position: each call cuts off the front what it hands out.
// `copy` stops at the end of the data, so giflib sees a short count there and reports a failed
// read.
int ReadFromMemory(GifFileType* file, GifByteType* target, int size)
{
    auto& rest = *static_cast<std::string_view*>(file->UserData);
    const std::size_t count = rest.copy(reinterpret_cast<char*>(target), size);
    rest.remove_prefix(count);
    return static_cast<int>(count);
}

/// The rows of an image in the order in which the file holds them.
std::vector<int> RowOrder(const GifImageDesc& image)
{
    using Passes = std::vector<std::pair<int, int>>;
    std::vector<int> rows;
    // An interlaced image of 10 rows comes as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    for (const auto& [first, step] : image.Interlace ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
        for (int row = first; row < image.Height; row += step)
            rows.push_back(row);
    }
    return rows;
}

// Reads record by record: the library's one-call reader would unpack everything before any limit could be checked.
class Decoder {
public:
    explicit Decoder(GifFileType& file) : _file(file), _canvas{file.SWidth, file.SHeight}
    {
        _canvas.rgba.resize(sizeof(Pixel) * _canvas.width * _canvas.height);
    }

    Result<std::vector<Frame>> Run()
    {
        for (GifRecordType record; DGifGetRecordType(&_file, &record) == GIF_OK;) {
            if (record == TERMINATE_RECORD_TYPE && !_frames.empty())
                return std::move(_frames);
            // Counts the frame about to be read, so a limit stops it before it is unpacked. A
            // canvas of 1024 by 1024 takes 4 MiB, so 16 frames just fit into 64 MiB and the 17th
            // is refused.
            const std::size_t count = _frames.size() + 1;
            if (record == IMAGE_DESC_RECORD_TYPE &&
                (count > kMaxFrames || count * _canvas.rgba.size() > kMaxTotalBytes))
                return Error{"the GIF has too many frames"};
            if (!(record == IMAGE_DESC_RECORD_TYPE ? ReadImage() : record == EXTENSION_RECORD_TYPE && ReadExtension()))
                break;
        }
        // Reached by a failed read, an unknown record or an end mark before the first image.
        // Frames already decoded are dropped.
        return Error{"the GIF is damaged"};
    }

private:
    bool ReadExtension()
    {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(&_file, &code, &block) != GIF_OK)
            return false;
        if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &_control) != GIF_OK)
            return false;
        // Sub-blocks must be read up to the closing null, even unused ones, or the next record
        // would be sought in the middle of this one.
        while (block) {
            if (DGifGetExtensionNext(&_file, &block) != GIF_OK)
                return false;
        }
        return true;
    }

    bool ReadImage()
    {
        if (DGifGetImageDesc(&_file) != GIF_OK)
            return false;
        // A control block holds for one image only, so taking it also resets it.
        const GraphicsControlBlock control = std::exchange(_control, kNoControl);
        // The copy must be made before drawing; other modes do without its cost.
        Pixels previous = control.DisposalMode == DISPOSE_PREVIOUS ? _canvas : Pixels{};
        if (!Draw(control.TransparentColor))
            return false;
        // Stored before disposal, which shapes only what the next frame is drawn on. GIF delays
        // are in hundredths of a second: 10 becomes 0.1.
        _frames.push_back({_canvas, static_cast<float>(control.DelayTime) / 100});

        if (control.DisposalMode == DISPOSE_PREVIOUS)
            _canvas = std::move(previous);
        else if (control.DisposalMode == DISPOSE_BACKGROUND)
            ClearImageArea();
        return true;
    }

    bool Draw(int transparentIndex)
    {
        const GifImageDesc& image = _file.Image;
        const ColorMapObject* palette = image.ColorMap ? image.ColorMap : _file.SColorMap;
        if (!palette || image.Width < 1 || image.Height < 1 || std::max(image.Width, image.Height) > kMaxSide)
            return false;
        std::vector<GifPixelType> line(image.Width);
        for (const int y : RowOrder(image)) {
            if (DGifGetLine(&_file, line.data(), image.Width) != GIF_OK)
                return false;
            for (int x = 0; x < image.Width; ++x) {
                // A skipped pixel lets the earlier picture show through. Without a transparent
                // colour the index is -1, which no pixel value equals.
                if (line[x] == transparentIndex || line[x] >= palette->ColorCount)
                    continue;
                const GifColorType colour = palette->Colors[line[x]];
                Put(x, y, {colour.Red, colour.Green, colour.Blue, 255});
            }
        }
        return true;
    }

    void ClearImageArea()
    {
        for (int y = 0; y < _file.Image.Height; ++y) {
            for (int x = 0; x < _file.Image.Width; ++x)
                Put(x, y, {});
        }
    }

    /// Takes a point of the current image, which may reach beyond the canvas.
    void Put(int x, int y, Pixel pixel)
    {
        // giflib reads the offsets as unsigned, so only the far edges need a check: with `Left` 90
        // and a canvas 100 wide, column 15 lands on 105 and is dropped.
        x += _file.Image.Left;
        y += _file.Image.Top;
        if (x < _canvas.width && y < _canvas.height)
            std::ranges::copy(pixel, &_canvas.rgba[sizeof pixel * (y * _canvas.width + x)]);
    }

    GifFileType& _file;
    Pixels _canvas;
    GraphicsControlBlock _control = kNoControl;
    std::vector<Frame> _frames;
};

} // namespace

Result<std::vector<Frame>> Decode(std::string_view bytes)
{
    const auto close = [](GifFileType* file) { DGifCloseFile(file, nullptr); };
    int error = 0;
    // The file reads through the address of `bytes` itself, so that parameter must outlive it, as
    // it does here.
    const std::unique_ptr<GifFileType, decltype(close)> file(DGifOpen(&bytes, ReadFromMemory, &error));
    if (!file)
        return Error{"the file is no GIF"};
    if (file->SWidth < 1 || file->SHeight < 1 || std::max(file->SWidth, file->SHeight) > kMaxSide)
        return Error{"the GIF's size is out of range"};
    return Decoder(*file).Run();
}

} // namespace zarnok::gif
