#pragma once

namespace zarnok::demo {

/// Builds the scene that starts the utility library's demo. The demo has a "MainMenu" scene of its own, which takes the
/// place of the app's for the rest of the run.
void CreateStartScene();

/// The templates that the demo and the stock popups load by path.
void RegisterTemplates();

} // namespace zarnok::demo
