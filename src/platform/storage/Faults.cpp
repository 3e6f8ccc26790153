/*
 * Holds one fault at a time, and counts the matching operations since it was set to decide which
 * of them fail.
 */
#include "platform/storage/Faults.h"

#include <atomic>
#include <mutex>

namespace zarnok::files {
namespace {

std::atomic<bool> injecting;
std::mutex mutex;
Fault fault;
long counted = 0;

} // namespace

void InjectFault(Fault next)
{
    const std::scoped_lock lock(mutex);
    fault = next;
    counted = 0;
    injecting = next.count != 0;
}

int InjectedError(Operation operation)
{
    if (!injecting)
        return 0;
    const std::scoped_lock lock(mutex);
    if (fault.only ? *fault.only != operation : operation == Operation::Read)
        return 0;
    const long number = ++counted;
    // With `first` 3 and `count` 2 the third and fourth fail; with `count` -1, all from the third
    // on.
    const bool failing = number >= fault.first && (fault.count < 0 || number < fault.first + fault.count);
    return failing ? fault.error : 0;
}

} // namespace zarnok::files
