#pragma once

namespace zarnok::device {

/// Lets the calling thread go before others, as far as the system allows. It never joins a real-time class, in which a
/// spinning thread would freeze the machine.
void RaiseThreadPriority();

} // namespace zarnok::device
