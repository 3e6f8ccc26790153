#pragma once

#include "saves/flows/DataGameFlow.h"

namespace zarnok {

/// Uploads the offline save into a slot. Whoever starts it has checked the account.
class UploadDataGameFlow final : public DataGameFlow {
public:
    void OnStartFlow(int index) override;
    void UpdateFlow() override;

private:
    enum class UploadGameFlow { NONE, START_UPLOAD, CONFIRM, UPLOAD };

    void Upload();
    void _OnUploadCompleted(bool succeeded);

    UploadGameFlow _state = UploadGameFlow::NONE;
};

} // namespace zarnok
