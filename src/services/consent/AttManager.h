#pragma once

#include "frame/CorvaneMonoSingleton.h"

namespace zarnok {

/// Starts the outside services once consent is settled.
class AttManager : public CorvaneMonoSingleton<AttManager> {
public:
    /// Android has no tracking prompt to request, so this only runs the start-up chain. It waits for no service: one
    /// that fails to start keeps nobody from the menu.
    static Routine RequestAuthorizationTracking(bool request);

private:
    static void StarCallBack();
};

} // namespace zarnok
