#include "emulator/bridge/DelegateHandler.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace zarnok {
namespace {

struct Call {
    DelegateHandler::InputStringDelegate target;
    std::string text;
};

// Recursive, because a callback calls into the library, which may raise the next one on the spot.
std::recursive_mutex queueMutex;
std::deque<Call> m_acctionNeedRun;
std::atomic<bool> anyQueued = false; // spares the usual frame the lock

void ClearQueue()
{
    const std::lock_guard lock(queueMutex);
    m_acctionNeedRun.clear();
    anyQueued = false;
}

} // namespace

void DelegateHandler::AddCallBack(Registration registration, InputStringDelegate target)
{
    registration(target, InputStringDelegateInManagedCode);
}

void DelegateHandler::InputStringDelegateInManagedCode(InputStringDelegate target, const char* text)
{
    const std::lock_guard lock(queueMutex);
    m_acctionNeedRun.push_back({target, text ? text : ""});
    anyQueued = true;
}

void DelegateHandler::Awake()
{
    _instance = this;
    ClearQueue();
}

void DelegateHandler::Update()
{
    if (!anyQueued)
        return;
    const std::lock_guard lock(queueMutex);
    while (!m_acctionNeedRun.empty()) {
        const Call call = std::move(m_acctionNeedRun.front());
        m_acctionNeedRun.pop_front();
        call.target(call.text.c_str());
    }
    anyQueued = false;
}

void DelegateHandler::OnDestroy()
{
    ClearQueue();
}

} // namespace zarnok
