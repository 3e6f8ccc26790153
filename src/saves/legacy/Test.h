#pragma once

#include "backend/Records.h"
#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

namespace ui {
class InputField;
} // namespace ui

/// One cell in the panel's list.
class TestCell final : public Component {
public:
    void Build();
    void Setup(const CloudCellDataResult& cell);

private:
    std::array<Ref<ui::Text>, 6> _lines;
};

/// A developer's panel for the older cloud calls. No menu opens it, and its texts are not translated.
class Test final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

    /// Earlier rows stay.
    void GetSaveList();
    void UploadSave();
    void DownloadSave();

private:
    void Start() override;

    Ref<Object> cellContent;
    Ref<ui::CanvasGroup> functionPanel;
    Ref<ui::InputField> cellIdUpload;
    Ref<ui::InputField> cellPathUpload;
    Ref<ui::InputField> cellIdDownload;
    Ref<ui::InputField> cellPathDownload;
};

} // namespace zarnok
