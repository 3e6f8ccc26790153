/*
 * Checks that the time to decode a relay stream grows in step with its length. `TenfoldStream`
 * feeds one `FrameReader` a stream and then one ten times as long, and judges the ratio of the two
 * times. A linear reader comes out near 10, while one that goes over earlier bytes again would
 * climb towards 100. The two benchmarks differ only in how many bytes each `Feed` gets.
 */
#include "bench/Budget.h"
#include "multiplayer/messages/FrameReader.h"

#include <algorithm>
#include <limits>

namespace zarnok::bench {
namespace {

/// One large start and many small updates. Both grow with `scale`, since either could be read over and over.
std::string Stream(int scale)
{
    const std::vector<uint8_t> keys(13);
    std::string stream =
        *SocketMessage::ToArray(0, 2, proto::MessageFrameStart{.state = std::vector<uint8_t>(50'000 * scale)});
    // One update in four carries a payload: at scale 1, 500 of the 2000.
    for (int update = 0; update < 2000 * scale; ++update)
        stream += update % 4 == 0 ? *SocketMessage::ToArray(0, 0, proto::FrameInfo{.input1 = keys, .input2 = keys})
                                  : SocketMessage::ToArray(0, 0);
    return stream;
}

double DecodeMicroseconds(FrameReader& reader, std::string_view stream, size_t readSize)
{
    return CpuMicroseconds([&] {
        // The last read may be shorter: 10 bytes in reads of 4 go in as 4, 4 and 2. `substr`
        // shortens itself, but `remove_prefix` must not go past the end, hence the `min`.
        for (std::string_view rest = stream; !rest.empty(); rest.remove_prefix(std::min(readSize, rest.size())))
            if (!reader.Feed(rest.substr(0, readSize)))
                std::abort();
    });
}

void TenfoldStream(benchmark::State& state, size_t readSize)
{
    // Deserialises the payload as well, so the time covers the whole way to a message;
    // `DoNotOptimize` keeps the compiler from dropping the unused result.
    FrameReader reader([](const SocketMessage& frame) {
        if (frame.command == 0 && frame.buffer)
            benchmark::DoNotOptimize(ProtoSerializer<proto::FrameInfo>::Deserialize(*frame.buffer));
    });
    const std::string once = Stream(1);
    const std::string tenfold = Stream(10);
    std::vector<double> ratios;
    for ([[maybe_unused]] auto round : state) {
        const double small = DecodeMicroseconds(reader, once, readSize);
        // Both times come from the same round, so the speed of the machine largely cancels out.
        ratios.push_back(DecodeMicroseconds(reader, tenfold, readSize) / small);
    }
    std::ranges::sort(ratios);
    Judge(state, {.unit = "times as long", .measured = ratios[ratios.size() / 2], .floor = 10, .budget = 12});
}

void RelayDecodingWhole(benchmark::State& state)
{
    TenfoldStream(state, std::numeric_limits<size_t>::max());
}
BENCHMARK(RelayDecodingWhole);

void RelayDecodingByteByByte(benchmark::State& state)
{
    TenfoldStream(state, 1);
}
BENCHMARK(RelayDecodingByteByByte);

} // namespace
} // namespace zarnok::bench
