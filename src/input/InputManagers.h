#pragma once

namespace zarnok {

/// Creates the objects of the input folder that last for the whole run. Called once, with the first scene.
void CreateInputManagers();

} // namespace zarnok
