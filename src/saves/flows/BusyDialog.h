#pragma once

#include "frame/dialogs/DialogLoading.h"

namespace zarnok {

/// Opens a loading dialog that the player cannot cancel.
DialogLoading* OpenBusyDialog(std::string_view titleKey);

/// Closes and forgets it. Only the top dialog can close, so one that is covered closes when it comes to the front.
void CloseBusyDialog(Ref<DialogLoading>& dialog);

bool IsTopDialog(const BaseGameDialog& dialog);

} // namespace zarnok
