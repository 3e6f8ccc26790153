#pragma once

#include "frame/config/EnumCollection.h"
#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

class MyVexoScrollView;
class VideoPlayer;

/// The settings of both the main menu and the pause menu. The caller names the entries that it wants; the player's age
/// and region then force some on or off.
class DialogSettings final : public BaseGameDialog {
public:
    using SettingsType = EnumCollection::SettingsType;

    void Build(ui::Builder ui) override;
    /// Call right after opening. `curAudioClip` is what to play when sound is switched on; no list asks for all
    /// entries.
    void Preconfigure(BaseGameScene* curGameScene, AudioClip curAudioClip, std::string_view dialogTitle,
                      const std::optional<std::vector<SettingsType>>& settingsTypeActiveList = std::nullopt);
    /// Brings the switches' labels up to date.
    void _Refresh();

    void OnClickSound();
    void OnNotificationTogglePressed();
    void OnButtonGraphicsSettingsPressed();
    void OnClickControl();
    void OnClickInformation();
    void OnClickHelpCenter();
    void OnClickKolmarShopButton();
    void OnInterestBasedAds();
    void OnClickClose() { OnCloseClicked({"true", "Settings", BUTTON_ACTION_CLOSE}); }

    // Entries that this app hides.
    void OnClickInvite();
    void OnClickCloud();
    void OnClickChangeAge();
    void OnGameVersionButtonSelected();
    void OnClickSendMessage();
    void OnClickSendMail();
    void OnDeleteAllData() {}

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// The child of `mGroupButton` whose index is the type's value.
    Object& Entry(SettingsType type) const;
    void ForceEntries();

    Ref<MyVexoScrollView> mScrollView;
    Ref<Object> mGroupButton;
    Ref<ui::Text> mTxtCloud;
    Ref<ui::Text> mTxtSound;
    Ref<ui::Text> mTxtNotification;

    Ref<VideoPlayer> mplayerCtrl;
    Ref<BaseGameScene> mCurScene;
    AudioClip mCurAudioClip;
    float mTimeScroll = 0;
    float mTimeRefresh = 0;
};

} // namespace zarnok
