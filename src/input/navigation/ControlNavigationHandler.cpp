#include "input/navigation/ControlNavigationHandler.h"

namespace zarnok {

void ControlNavigationHandler::Awake()
{
    _instance = this;
    object().KeepAcrossScenes();
}

void ControlNavigationHandler::SetNewStateName(Object& state)
{
    _currentState = &state; // TODO(#4): focus and frame
}

} // namespace zarnok
