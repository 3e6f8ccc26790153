/*
 * Opens a video file with FFmpeg and hands out its pictures one at a time as packed RGB. Read
 * pulls a picture from the codec, feeding it packets from the file until one comes out, and then
 * converts it into the caller's frame. The calls share one State with a reused packet, picture and
 * converter and take no lock, so a decoder is for one thread at a time.
 */
#include "platform/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <array>
#include <mutex>

namespace zarnok {
namespace {

constexpr int kConverterOverrun = 64;

struct Free {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

Error Failure(const std::filesystem::path& file, int code)
{
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(code, reason.data(), reason.size());
    return {fmt::format("cannot play {}: {}", file.string(), reason.data())};
}

} // namespace

struct VideoDecoder::State {
    Owned<AVFormatContext> format;
    // Belongs to `format` and is freed with it.
    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> picture{av_frame_alloc()};
    Owned<SwsContext> converter;

    double Seconds(std::int64_t ticks) const
    {
        // An unknown time counts as 0. In a time base of 1/90000, 180000 ticks are 2 seconds.
        return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) * av_q2d(stream->time_base);
    }

    bool DecodePicture()
    {
        int status = 0;
        // EAGAIN means that the codec wants more input, as one packet need not complete a picture.
        // Any other status ends the loop, the end of the video included.
        while ((status = avcodec_receive_frame(codec.get(), picture.get())) == AVERROR(EAGAIN))
            if (!SendPacket())
                return false;
        return status == 0;
    }

    bool SendPacket()
    {
        // A null packet makes the codec hand out the pictures that it still holds.
        if (av_read_frame(format.get(), packet.get()) < 0)
            return avcodec_send_packet(codec.get(), nullptr) == 0;
        // Packets of other streams, such as sound, are skipped and count as sent.
        const bool sent = packet->stream_index != stream->index || avcodec_send_packet(codec.get(), packet.get()) == 0;
        // The packet is reused, so its data must be let go after each read.
        av_packet_unref(packet.get());
        return sent;
    }

    bool Convert(VideoFrame& frame)
    {
        const int width = picture->width;
        const int height = picture->height;
        // The library reuses or frees the context it is given, so ownership is given up first;
        // otherwise it could be freed twice.
        converter.reset(sws_getCachedContext(converter.release(), width, height,
                                             static_cast<AVPixelFormat>(picture->format), width, height,
                                             AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr));
        if (!converter)
            return false;
        frame.width = width;
        frame.height = height;
        // A stream may start at a time other than 0; taking that off makes times count from its
        // start.
        frame.time = Seconds(picture->best_effort_timestamp) - Seconds(stream->start_time);
        frame.rgb.resize(width * height * VideoFrame::kBytesPerPixel + kConverterOverrun);
        const std::array<std::uint8_t*, 4> planes{frame.rgb.data()};
        // Rows lie without padding, as Picture() expects.
        const std::array<int, 4> strides{width * VideoFrame::kBytesPerPixel};
        return sws_scale(converter.get(), picture->data, picture->linesize, 0, height, planes.data(), strides.data()) >
               0;
    }
};

Result<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file)
{
    static std::once_flag silenced;
    // The log level is shared by the whole process, and each VideoStream calls Open on its own
    // thread.
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    auto state = std::make_unique<State>();
    AVFormatContext* format = nullptr;
    if (const int status = avformat_open_input(&format, file.c_str(), nullptr, nullptr); status < 0)
        return Failure(file, status);
    // On failure the library frees the context itself, so it is owned from here on.
    state->format.reset(format);

    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0)
        return Failure(file, index);
    state->stream = format->streams[index];
    state->codec.reset(avcodec_alloc_context3(codec));
    int status = avcodec_parameters_to_context(state->codec.get(), state->stream->codecpar);
    if (status >= 0)
        status = avcodec_open2(state->codec.get(), codec, nullptr);
    if (status < 0)
        return Failure(file, status);
    return VideoDecoder(std::move(state));
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : _state(std::move(state)) {}
// Defined here because State is incomplete in the header.
VideoDecoder::VideoDecoder(VideoDecoder&&) noexcept = default;
VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Duration() const
{
    return _state->Seconds(_state->stream->duration);
}

bool VideoDecoder::Read(VideoFrame& frame)
{
    return _state->DecodePicture() && _state->Convert(frame);
}

bool VideoDecoder::Rewind()
{
    // After the end the codec takes no more packets until it is flushed. This also drops pictures
    // from before the jump.
    avcodec_flush_buffers(_state->codec.get());
    return av_seek_frame(_state->format.get(), _state->stream->index, 0, AVSEEK_FLAG_BACKWARD) >= 0;
}

} // namespace zarnok
