#pragma once

#include "platform/scene/Ref.h"
#include "platform/sdk/AdNetwork.h"

#include <functional>
#include <string>

namespace zarnok {

/// What the interstitial and the rewarded video share: one placement, and the callbacks of one show at a time.
/// The callbacks run on the main thread. They may outlive their scene, so make them with `Bind` or `Guard`.
class FullScreenPlacement : public Tracked {
public:
    using Action = std::function<void()>;

    void LoadAds() const;
    void ClearAction() { _callbacks = {}; }

protected:
    using CompletionState = sdk::AdNetwork::CompletionState;

    struct Callbacks {
        Action onFinished;
        Action onSkipped;
        Action onFailed;
        Action onDone;
        Action onDidStart;
    };

    explicit FullScreenPlacement(std::string_view placementId) : _placementId(placementId) {}

    /// Replaces the callbacks of an earlier show.
    void Show(Callbacks callbacks);
    /// Ends the show: calls `outcome`, if given, then `onDone`, and forgets the callbacks.
    void Finish(Action Callbacks::* outcome);

    virtual void OnShowFailure() = 0;
    virtual void OnShowComplete(CompletionState state) = 0;

private:
    void ReceiveStart(const std::string& placementId) const;
    void ReceiveFailure(const std::string& placementId);
    void ReceiveCompletion(const std::string& placementId, CompletionState state);

    std::string _placementId;
    Callbacks _callbacks;
};

} // namespace zarnok
