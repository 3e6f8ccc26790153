/*
 * Builds the lobby's room requests and the invitation texts. The requests post a form through
 * `LobbyPost` and hand their callbacks to `Send`; the invitations share `Invitation`, which joins
 * a localized text and a link.
 */
#include "backend/CorvaneSDK.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"

namespace zarnok {

// The path is appended as it is, so the base address has to end with the separator.
CorvaneSDK::Call CorvaneSDK::LobbyPost(const std::string& path, const http::Fields& form) const
{
    return {.request = http::PostForm(BASE_LOBBY_URL + path, form), .onlyStatus200 = true};
}

// Like the other room requests, this yields a `LoobyDataResult`, from which the multiplayer
// manager takes its token, domain and port.
void CorvaneSDK::CreateMachineRequest(const std::string& gameId, const std::string& gameVersion,
                                      OnSucceed<LoobyDataResult> succeed, OnFailed failed)
{
    Send(LobbyPost("room/create", {{"gameId", gameId}, {"gameVersion", gameVersion}}), std::move(succeed),
         std::move(failed));
}

void CorvaneSDK::FindMachineRequest(const std::string& gameId, const std::string& gameVersion, const std::string& room,
                                    OnSucceed<LoobyDataResult> succeed, OnFailed failed)
{
    Send(LobbyPost("room/find", {{"gameId", gameId}, {"gameVersion", gameVersion}, {"room", room}}), std::move(succeed),
         std::move(failed));
}

void CorvaneSDK::QuickJoinMachineRequest(const std::string& gameId, const std::string& gameVersion,
                                         OnSucceed<LoobyDataResult> succeed, OnFailed failed)
{
    Send(LobbyPost("room/quick_join", {{"gameId", gameId}, {"gameVersion", gameVersion}}), std::move(succeed),
         std::move(failed));
}

std::string CorvaneSDK::Invitation(std::string_view patternKey, const std::string& destination) const
{
    // Text and link are joined directly, so a space between them has to come from the localized
    // pattern.
    return fmt::format("{}{}invite/{}?goto={}", strings::Format(LoadKey(patternKey), GameConfigs::gameAlias),
                       BASE_CLOUD_URL, strings::ToLower(GameConfigs::GameCode), destination);
}

std::string CorvaneSDK::GenerateLinkInviteToJoinRoom(const std::string& roomid) const
{
    // The destination goes in unescaped, which makes the room a second query parameter: room 42
    // gives `?goto=multiplayer&room=42`.
    return Invitation("_MULTIPLAYER_INVITE_JOIN_ROOM", "multiplayer&room=" + roomid);
}

std::string CorvaneSDK::GenerateLinkInviteFriend() const
{
    return Invitation("_INVITE_FRIENDS", "invite");
}

} // namespace zarnok
