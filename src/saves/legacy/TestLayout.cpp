/*
 * Lays out the cloud cell panel and its rows, and connects the buttons to the handlers of Test.
 * Field and Command make the two kinds of control, and Test::Build keeps references to those that
 * the handlers read or fill later. The rows are not made here: Test::GetSaveList adds them and
 * calls TestCell::Build on each.
 */
#include "frame/theme/DialogPanel.h"
#include "platform/ui/InputField.h"
#include "saves/legacy/Test.h"

namespace zarnok {
namespace {

constexpr float kButtonWidth = 220;

ui::InputField* Field(ui::Builder row, std::string name, std::string_view hint)
{
    auto& field = theme::InputField(row, std::move(name));
    field.placeholder->SetText(hint);
    // The field takes the width that the fixed-width button leaves in the row.
    ui::Builder(field).Grow();
    return &field;
}

ui::Button& Command(ui::Builder parent, const std::string& label)
{
    // The label also names the object: "Upload" gives "BtnUpload".
    auto& button = theme::Button(parent, "Btn" + label);
    button.label->SetText(label);
    ui::Builder(button).Width(kButtonWidth);
    return button;
}

} // namespace

void TestCell::Build()
{
    const auto plate = theme::Plate(ui::Builder(*this).Column(), "Plate").Column(0, Insets::All(theme::kGap));
    // Fills each entry of `_lines`, which TestCell::Setup then writes to by index.
    for (Ref<ui::Text>& line : _lines) {
        line = &theme::Label(plate, "Line", theme::TextStyle::Caption);
        line->alignment = ui::TextAnchor::MiddleLeft;
    }
}

void Test::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header().SetText("Cloud cells");
    const auto functions = panel.Body().Child("FunctionPanel").Column(theme::kSmallGap);
    // The group covers both rows and the List button, so Test::Start can switch them all at once.
    // The close button is not made under it and works without a sign-in.
    functionPanel = &functions.Add<ui::CanvasGroup>();

    const auto upload = functions.Child("Upload").Row(theme::kSmallGap);
    cellIdUpload = Field(upload, "CellId", "Cell id (empty: a new one)");
    cellPathUpload = Field(upload, "Path", "File to send");
    Command(upload, "Upload").OnClick(this, &Test::UploadSave);

    const auto download = functions.Child("Download").Row(theme::kSmallGap);
    cellIdDownload = Field(download, "CellId", "Cell id");
    cellPathDownload = Field(download, "Path", "File to write");
    Command(download, "Download").OnClick(this, &Test::DownloadSave);

    Command(functions, "List").OnClick(this, &Test::GetSaveList);
    cellContent = panel.ScrollingBody();
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
