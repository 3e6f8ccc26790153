/*
 * Answers with the identifier kept under the data folder, or makes a random one on the first
 * request and saves it there.
 */
#include "standins/sdks/AdvertisingIdentifierStandIn.h"

#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <random>

namespace zarnok::standin {

void AdvertisingIdentifierStandIn::Request(std::function<void(std::string)> done)
{
    const auto file = files::DataFolder() / "sdk" / "advertising-id";
    if (const auto stored = files::Read(file))
        return done(*stored);

    std::random_device random;
    const auto id = fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), random() >> 16, random() >> 16,
                                random() >> 16, random() >> 16, random());
    // An identifier that could not be saved is withheld, and the caller gets an empty string.
    done(files::Replace(file, id).Done() ? id : "");
}

} // namespace zarnok::standin
