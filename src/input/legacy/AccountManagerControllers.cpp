// The part of AccountManager that keeps the controller configuration in the cloud.

#include "backend/AccountManager.h"
#include "input/gamepad/ControllerConfig.h"
#include "platform/Log.h"

namespace zarnok {
namespace {

constexpr int kNoSuchRecord = 147;

// A failed download arrives as no data and is read as an empty text, which is no object, so the
// present configuration stays.
void _OnDownloadControllerConfigComplete(const std::optional<std::string>& fileData, const std::string& /*customData*/)
{
    if (const auto data = json::ParseObject(fileData.value_or("")))
        ControllerConfig::Instance().LoadJSON(*data);
}

} // namespace

ControllerConfig& AccountManager::ControllerConfigManager()
{
    return ControllerConfig::Instance();
}

void AccountManager::LoadControllerConfig()
{
    // A record that is already known is used again only while it belongs to the current game data;
    // otherwise the service is asked.
    if (_cloudControllerConfig && _cloudControllerConfig->gameDataId == CorvaneSDK::GameDataID())
        return DownloadControllerConfig(*_cloudControllerConfig);

    CorvaneSDK::instance()->GetControllerCongifInfo(CorvaneSDK::ControllerConfigID,
                                                    Bind(this, &AccountManager::DownloadControllerConfig),
                                                    [](int code, const std::string& /*message*/) {
                                                        // With no record in the cloud yet, the present
                                                        // configuration is uploaded. Other errors do
                                                        // nothing, so a failed request cannot replace a
                                                        // record that may exist.
                                                        if (code == kNoSuchRecord)
                                                            SaveControllerConfig();
                                                    });
}

// Takes its own copy, because LoadControllerConfig passes the content of `_cloudControllerConfig`,
// the member assigned below.
void AccountManager::DownloadControllerConfig(CloudControllerConfigResult record)
{
    _DownloadFile(ControllerConfig::FILE_PATH(), record.fileUrl, _OnDownloadControllerConfigComplete);
    // Moved last, since the download needs `fileUrl` first.
    _cloudControllerConfig = std::move(record);
}

void AccountManager::SaveControllerConfig()
{
    const std::string text = ControllerConfigManager().SaveJSON().dump(-1, ' ', false, Json::error_handler_t::replace);
    // The upload is given the path of this file, so the text has to be written first, and a failed
    // write ends here without uploading older content.
    if (const Status written = files::Replace(ControllerConfig::FILE_PATH(), text).Stands(); !written)
        return Warn("{}", written.error().message);
    CorvaneSDK::instance()->UploadControllerConfig(ControllerConfig::FILE_PATH(), CorvaneSDK::ControllerConfigID);
}

} // namespace zarnok
