/*
 * Carries one full-screen ad from request to result. Show stores the callbacks and asks the
 * network, the Receive methods drop reports for other placements, and the subclass picks an
 * outcome and passes it to Finish.
 */
#include "services/ads/FullScreenPlacement.h"

#include "platform/sdk/Sdk.h"

namespace zarnok {

void FullScreenPlacement::LoadAds() const
{
    sdk::Get<sdk::AdNetwork>().Load(_placementId);
}

void FullScreenPlacement::Show(Callbacks callbacks)
{
    // Stored before the request, so that a report finds them in place.
    _callbacks = std::move(callbacks);
    sdk::Get<sdk::AdNetwork>().Show(_placementId,
                                    {.start = sdk::OnMainThread(this, &FullScreenPlacement::ReceiveStart),
                                     .failed = sdk::OnMainThread(this, &FullScreenPlacement::ReceiveFailure),
                                     .complete = sdk::OnMainThread(this, &FullScreenPlacement::ReceiveCompletion)});
}

void FullScreenPlacement::Finish(Action Callbacks::* outcome)
{
    // Taken out first, so that a callback may ask for the next show.
    const Callbacks callbacks = std::exchange(_callbacks, {});
    // `outcome` names a member of Callbacks: with &Callbacks::onSkipped, `onSkipped` runs and then
    // `onDone`. A null pointer or an empty callback is passed over.
    if (outcome && callbacks.*outcome)
        (callbacks.*outcome)();
    if (callbacks.onDone)
        callbacks.onDone();
}

void FullScreenPlacement::ReceiveStart(const std::string& placementId) const
{
    // Called through a copy, since the callback may clear or replace `_callbacks`. The rest stay
    // stored for the outcome.
    if (const Action onDidStart = _callbacks.onDidStart; onDidStart && placementId == _placementId)
        onDidStart();
}

void FullScreenPlacement::ReceiveFailure(const std::string& placementId)
{
    if (placementId == _placementId)
        OnShowFailure();
}

void FullScreenPlacement::ReceiveCompletion(const std::string& placementId, CompletionState state)
{
    if (placementId == _placementId)
        OnShowComplete(state);
}

} // namespace zarnok
