#pragma once

namespace zarnok::standin {

/// Puts a fresh stand-in behind every interface of platform/sdk. None of them does anything until it is called.
void InstallSdks();

} // namespace zarnok::standin
