/*
 * Runs the cloud calls behind a panel for trying them by hand. The button handlers read the input
 * fields and start a request, and the result comes through a callback: a list fills rows of
 * TestCell, and Report logs a code and message.
 */
#include "saves/legacy/Test.h"

#include "backend/AccountManager.h"
#include "platform/Log.h"
#include "platform/ui/InputField.h"

namespace zarnok {
namespace {

void Report(int code, const std::string& message)
{
    Warn("cloud-cell test: {} {}", code, message);
}

} // namespace

void TestCell::Setup(const CloudCellDataResult& cell)
{
    const std::array texts{"ID: " + cell._id,
                           fmt::format("Hours: {}", cell.hoursNumber),
                           fmt::format("IsSynched: {}", cell.flagSaveAmazonS3 ? "True" : "False"),
                           "DateUpdated: " + cell.datePlayUpdate,
                           "URL: " + cell.fileUrl,
                           "CKS: " + cell.checkSum};
    // The order of the texts is the order of the rows' lines. The loop runs over the texts, so
    // `_lines` needs at least as many entries, all filled by Build.
    for (std::size_t line = 0; line < texts.size(); ++line)
        _lines[line]->SetText(texts[line]);
}

void Test::Start()
{
    // Read once at the start: signing in while the panel is open does not enable the controls.
    functionPanel->interactable = functionPanel->blocksRaycasts = AccountManager::IsAuthenticated();
    CorvaneSDK::instance()->Setup(AccountManager::GAME_INFO_ID);
}

void Test::GetSaveList()
{
    const auto show = [this](const std::vector<CloudCellDataResult>& cells) {
        for (const CloudCellDataResult& cell : cells) {
            auto& row = cellContent->AddChild("TestCell").Add<TestCell>();
            // Build creates the text lines that Setup writes to, so it has to come first.
            row.Build();
            row.Setup(cell);
        }
    };
    CorvaneSDK::instance()->GetGameCellList(Guard(show), Report);
}

void Test::UploadSave()
{
    CorvaneSDK::instance()->UploadSave(cellPathUpload->GetText(), cellIdUpload->GetText(), 1,
                                       CorvaneSDK::PlatformOS::Android, {}, Report);
}

void Test::DownloadSave()
{
    // A download takes two requests, since the file's address comes with the cell's data. The path
    // is copied at the click, so later typing does not change where the file goes.
    const auto download = [path = cellPathDownload->GetText()](const CloudCellDataResult& cell) {
        AccountManager::instance()->_DownloadFile(path, cell.fileUrl, {});
    };
    CorvaneSDK::instance()->GetGameCellInfo(cellIdDownload->GetText(), download, Report);
}

} // namespace zarnok
