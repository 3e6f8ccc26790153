#pragma once

#include "menus/MenuScene.h"
#include "menus/regions/RegionStart.h"

namespace zarnok {

class CanvasSafeArea;
class CrossPromoPane;
class MainMenuAnimator;
class RegionControlsAndLeaders;
class RegionNewsAndCredits;
class RegionSettings;
class RegionSubscription;

/// The scene "MainMenu". Each of its buttons belongs to a region; the scene runs the work that goes on behind them.
class MainMenuScene final : public MenuScene {
public:
    /// The ROM language last chosen here.
    static constexpr std::string_view KEY_ROM_LANGUAGE = "key_rom_language";

    void Build(ui::Builder ui) override;
    void OnBackButtonPressed() override;
    void OnBecomeForeground() override;
    void OnBecomeBackground() override;

    RegionStart* regionStart() const { return _regionStart; }

    /// Picks the ROM of the next game. The code "none" is ignored.
    static void ChangeRomLanguage(const std::string& romCode);
    /// Shows the contact page, and after it the start-game dialog.
    void OpenContact();
    void StopVideo();
    static void checkCallbackFromGameCenter();

    // The menu keeps the ad banner ready but never shows it.
    void OnOrientationChange();
    static void HideNativeBanner();
    static void UpdateAds();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void UpdateUI();
    void SetUpBanner();
    Routine SetUpBannerIE();
    Routine WaitThenSignInOmbrel();
    Routine WaitThenLoadAllAds();
    static void signInCallback(bool success);

    static void CycleRomLanguage();
    void OfferSaveTransfer();
    static void onClickSyncSave(const std::string& data);
    void RefreshNews();
    void OnCloseFeedbackDialog();

    void OnBtnStartClicked();
    void OnBtnSettingsClicked();
    void OnBtnSocialClicked();
    void OnBtnNewsClicked();
    void OnBtnSignUpPressed();

    Ref<RegionStart> _regionStart;
    Ref<RegionSettings> _regionSettings;
    Ref<RegionControlsAndLeaders> _regionControlsAndLeaders;
    Ref<RegionNewsAndCredits> _regionNewsAndCredits;
    Ref<RegionSubscription> _regionSubscription;
    Ref<MainMenuAnimator> _mainMenuAnimator;
    Ref<CrossPromoPane> _crossPromoPane;
    Ref<CanvasSafeArea> _canvasSafeArea;

    bool isLastSocialAvailable = false;
    /// When the news may be checked again, on the frame clock.
    double timeUpdateAlert = 0;
};

} // namespace zarnok
