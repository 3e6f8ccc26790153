#pragma once

#include "backend/Records.h"
#include "frame/CorvaneMonoSingleton.h"
#include "platform/net/Http.h"

#include <functional>
#include <string>
#include <vector>

namespace zarnok {

struct CellUpload;

/// Who a player is according to the other platform's game centre.
struct GameCenterIdentity {
    std::string publicKeyURL;
    std::string playerID;
    std::string teamPlayerID;
    std::string bundleID;
    std::string timestamp;
    std::string salt;
    std::string signature;
    std::string playerName;
};

/// The one client of the studio's backend.
///
/// A request ends in exactly one of its two callbacks, on the main thread; either may be empty. Nothing is retried.
/// The client outlives its callers, so a caller that can disappear passes callbacks made with `Guard` or `Bind`.
class CorvaneSDK : public CorvaneMonoSingleton<CorvaneSDK> {
public:
    enum class PlatformOS { UNKNOWN, PC, iOS, Android };

    template <class T>
    using OnSucceed = std::function<void(T)>;
    using OnFailed = std::function<void(int errorCode, const std::string& message)>;

    static constexpr int ERR_EXCEPTION = 102;
    static constexpr int ERR_AUTH_FAILED = 140;
    static constexpr int ERR_TOKEN_INVALID = 141;
    static constexpr int ERR_TOKEN_EXPIRED = 142;
    /// The sign-in was granted, but its tokens could not be stored on the device.
    static constexpr int ERR_NOT_STORED = 143;
    static constexpr int ERR_NONE = 200;
    static constexpr int ERR_UNAUTHORIZE = 401;
    static constexpr int ERR_FILE_NOT_FOUND = 404;
    /// A cloud cell is no longer what the request believed: another device has written there.
    static constexpr int ERR_CELL_CHANGED = 409;

    // Keys of the secret store.
    static constexpr auto TOKEN_STRING = "corvane_access_token";
    static constexpr auto TOKEN_EXPIRE = "corvane_token_expire";
    static constexpr auto TOKEN_REFRESH = "corvane_refresh_token";

    // Each ends in "/".
    std::string BASE_AUTHEN_URL;
    std::string BASE_CLOUD_URL;
    std::string BASE_CONFIG_URL;
    std::string BASE_LOBBY_URL;

    /// The game's record on the backend, for the older cloud calls.
    std::string gameInfoID;
    /// This player's record under it, once one of those calls has found or made it.
    std::string gameDataID;

    static bool CheckResult(int responseCode) { return responseCode >= 200 && responseCode <= 202; }
    void Setup(std::string id) { gameInfoID = std::move(id); }

    // Sign-in, tokens and server time: CorvaneSDKSignIn.cpp.

    /// True only after a sign-in in this run; a stored token is not enough.
    bool IsAuthenticated() const { return _isAuthenticated; }
    /// Empty until `GetUserID_New` has succeeded.
    const std::string& playerID() const { return _playerID; }
    const std::string& advertisingId() const { return _advertisingId; }

    /// Never fails: without an answer the device's clock stands in. `succeed` hears whether the token is unexpired.
    void GetServerTime(OnSucceed<bool> succeed = {});
    /// Judged by the last server time.
    bool isAccessTokenValid() const;
    /// Judged by a fresh server time. With a token but without a connection, no answer ever comes.
    void isAccessTokenValid(OnSucceed<bool> cbresult);
    void ClearToken();

    void AuthenticateGG(const std::string& authCode, OnSucceed<TokenResult> succeed = {}, OnFailed failed = {});
    void AuthenticateGameCenter(const GameCenterIdentity& identity, OnSucceed<TokenResult> succeed = {},
                                OnFailed failed = {});
    void GetUserID_New(OnSucceed<std::string> succeed = {}, OnFailed failed = {});
    void GetAndTrackingAdsId();
    void trackingAdsId(const std::string& adsId, OnSucceed<std::string> succeed = {}, OnFailed failed = {});
    void GetUserAge(OnSucceed<int> succeed = {}, OnFailed failed = {});
    void UpdateUserAge(int userAge, OnSucceed<int> succeed = {}, OnFailed failed = {});

    // Configuration from outside: CorvaneSDKConfig.cpp.

    void DownloadGameConfigFromServer();
    void DownloadControllerMappingFromServer();
    /// While the list is empty, each call starts another download.
    const std::vector<std::string>& GetUnderAgeAdBlockedRegions();
    /// While the title is empty, each call starts another download.
    const std::string& GetGameTitle();
    /// Resets the consent when the legal texts have changed, and applies the newest country index.
    void CheckForUpdateLegal(std::function<void()> onDone, std::function<void()> onError);
    void onCheckNewVersionAvaiable(int version, PlatformOS os, OnSucceed<ForceUpdateResponse> succeed = {},
                                   OnFailed failed = {});

    // Cloud cells, in saves/cloud/.

    /// The status of a cell whose file has not arrived.
    static constexpr auto NOT_UPLOADED = "NOT_UPLOADED";

    void GetGameCellList_New(OnSucceed<std::vector<GameCellDownloadDTO>> succeed, OnFailed failed);
    /// Makes an empty cell with the upload's labels.
    void CreateGameCell_New(const CellUpload& upload, OnSucceed<GameCellDTO> succeed, OnFailed failed);
    /// `succeed` gets the cell as it is afterwards. What a failed upload has done so far stays on the backend.
    void UploadSave_New(const CellUpload& upload, OnSucceed<GameCellDTO> succeed, OnFailed failed);
    void DeleteSave_New(const std::string& cellID, OnSucceed<GameCellDTO> succeed, OnFailed failed);
    static void SaveCloudSaveTimestamp();

    // The older cloud calls, in saves/legacy/. An upload with an empty id creates its record first.

    static constexpr auto ControllerConfigID = "5c0a7e11d2b94f3a86c1e0d7";

    /// The last game-data id obtained, in this run or an earlier one.
    static std::optional<std::string> GameDataID();
    void GetGameCellList(OnSucceed<std::vector<CloudCellDataResult>> succeed, OnFailed failed = {});
    void GetGameCellInfo(const std::string& cellId, OnSucceed<CloudCellDataResult> succeed, OnFailed failed = {});
    void DeleteSave(const std::string& cellID, OnSucceed<CloudGameDataResult> succeed, OnFailed failed = {});
    void UploadSave(const std::filesystem::path& localFilePath, const std::string& cellID, int hoursPlayed,
                    PlatformOS os, OnSucceed<CloudCellUploadResult> succeed = {}, OnFailed failed = {});
    void GetControllerCongifInfo(const std::string& controllerConfigID, OnSucceed<CloudControllerConfigResult> succeed,
                                 OnFailed failed = {});
    void UploadControllerConfig(const std::filesystem::path& localFilePath, const std::string& controllerConfigID,
                                OnSucceed<CloudControllerConfigUploadResult> succeed = {}, OnFailed failed = {});

    // The lobby and invitations: multiplayer/CorvaneSDKLobby.cpp.

    void CreateMachineRequest(const std::string& gameId, const std::string& gameVersion,
                              OnSucceed<LoobyDataResult> succeed, OnFailed failed);
    void FindMachineRequest(const std::string& gameId, const std::string& gameVersion, const std::string& room,
                            OnSucceed<LoobyDataResult> succeed, OnFailed failed);
    void QuickJoinMachineRequest(const std::string& gameId, const std::string& gameVersion,
                                 OnSucceed<LoobyDataResult> succeed, OnFailed failed);
    /// Texts to share, each ending in a link.
    std::string GenerateLinkInviteToJoinRoom(const std::string& roomid) const;
    std::string GenerateLinkInviteFriend() const;

    // The newsletter, in services/newsletter/.

    using OnSucceedSubMail = std::function<void(const std::string& result)>;
    using OnFailedSubMail = std::function<void(const std::string& errorCode, const std::string& message)>;
    /// Signs the address up on the customer-data platform. `successed` gets the filled sign-up template.
    void sendSubscribe_mParticle(std::string gamename, std::string email, std::string dob, std::string country,
                                 std::string prefferedPlatforms, std::string language, OnSucceedSubMail successed,
                                 OnFailedSubMail failed);
    /// Succeeds when the address, already escaped for a path, is on the mailing list.
    void sendSubcriberMail(const std::string& mail, OnSucceedSubMail succeed, OnFailedSubMail failed);

protected:
    void Awake() override;
    void Start() override;

private:
    enum class Credentials { None, Game, BearerAndGame };

    /// All that sets one request apart from another. Escape whatever goes into a path with `strings::PercentEncode`.
    struct Call {
        http::Request request;
        Credentials credentials = Credentials::BearerAndGame;
        /// "PUT" or "DELETE"; the request itself stays a POST.
        std::string methodOverride;
        /// Reported when no usable answer came.
        int transportCode = ERR_EXCEPTION;
        /// Otherwise 201 and 202 are successes too.
        bool onlyStatus200 = false;
    };

    /// Gets the envelope of a success and the body it was read from. Returns false, having called nobody, when the
    /// answer lacks what the operation needs.
    using Reader = std::function<bool(const ResultMessage<Json>& envelope, const std::string& body)>;

    /// The one request routine.
    void Exchange(Call call, Reader read, OnFailed failed);

    /// For a call whose outcome is simply the envelope's data.
    template <class T>
    void Send(Call call, OnSucceed<T> succeed, OnFailed failed)
    {
        const auto read = [succeed = std::move(succeed)](const ResultMessage<Json>& envelope, const std::string&) {
            T data{};
            const bool usable = ReadRecord(envelope.data, data);
            if (usable && succeed)
                succeed(std::move(data));
            return usable;
        };
        Exchange(std::move(call), read, std::move(failed));
    }

    void Authenticate(std::string_view path, const http::Fields& form, OnSucceed<TokenResult> succeed, OnFailed failed);
    Call LobbyPost(const std::string& path, const http::Fields& form) const;
    std::string Invitation(std::string_view patternKey, const std::string& destination) const;
    /// False, and still signed out, when they cannot be stored.
    [[nodiscard]] bool StoreTokens(const TokenResult& tokens);
    bool isAccessTokenNotExpired() const;
    void OnAdvertisingId(const std::string& id);
    void ReadGameConfig(std::string_view text);
    bool ReadLegalIndex(const std::string& text);
    void DownloadCountryIndex(int version);

    // The steps of an upload. The first two tell `failed` when the upload cannot go on.
    bool CheckSignedIn(const OnFailed& failed) const;
    static std::optional<std::string> ReadFileToUpload(const std::filesystem::path& path, const OnFailed& failed);
    void ProcessCreateGameCell_New(CellUpload upload, OnSucceed<GameCellDTO> succeed, OnFailed failed);
    void ProcessUploadSave_New(const CellUpload& upload, const std::string& actionUrl, const http::Fields& fields,
                               OnSucceed<GameCellDTO> succeed, OnFailed failed);
    void ProcessUploadSaveData_New(const CellUpload& upload, OnSucceed<GameCellDTO> succeed, OnFailed failed);

    // The steps of the older cloud calls.
    Call OlderGet(const std::string& path, const http::Fields& query) const;
    Call OlderPost(const std::string& path, const http::Fields& form) const;
    template <class T>
    void OlderUpload(const std::string& path, const std::filesystem::path& file, const http::Fields& form,
                     OnSucceed<T> succeed, OnFailed failed);
    /// Gives a record without an id when the player has none.
    void GetGameData(OnSucceed<CloudGameDataResult> succeed, OnFailed failed);
    void CreateGameDataID(std::function<void()> next, OnFailed failed);
    OnSucceed<CloudGameDataResult> KeepGameData(std::function<void()> next, OnFailed failed);
    void GetListGameCell(OnSucceed<std::vector<CloudCellDataResult>> succeed, OnFailed failed);
    void CreateGameCell(OnSucceed<std::string> created, const OnFailed& failed);
    void CreateControllerCfg(OnSucceed<std::string> created, const OnFailed& failed);
    using CreateRecord = decltype(&CorvaneSDK::CreateGameCell);
    /// Creates the game data if this run has none, and the record if `id` is empty; `next` gets the record's id.
    void WithRecord(std::string id, CreateRecord create, OnSucceed<std::string> next, OnFailed failed);
    void ProcessUploadSave(const std::filesystem::path& localFilePath, const std::string& cellID, int hoursPlayed,
                           PlatformOS os, OnSucceed<CloudCellUploadResult> succeed, OnFailed failed);
    void ProcessUploadControllerCfg(const std::filesystem::path& localFilePath, const std::string& controllerConfigID,
                                    OnSucceed<CloudControllerConfigUploadResult> succeed, OnFailed failed);

    std::string _accessToken;
    std::string _playerID;
    std::string _advertisingId;
    bool _isAuthenticated = false;
    /// How far the server's clock was ahead of the device's when it last told the time, in milliseconds.
    std::int64_t _serverClockLead = 0;
    std::vector<std::string> _adBlockedRegions;
    std::string _gameTitle;
};

} // namespace zarnok
