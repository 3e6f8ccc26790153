#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// The consent flow: the age, the disclosure and, where the region's law asks for it, the choice about ads and
/// tracking. Then it starts the outside services and goes on to the main menu.
class AgeGateScene final : public BaseGameScene {
public:
    void Build(ui::Builder ui) override;

    void ShowAgeGate();
    void ShowInitialDisclosure();
    void ShowAdvertisingConsent();
    /// `data` is a `ConsentChoice`.
    void ShowConfirmation(const std::string& data);
    void ShowInternetRetryDialog();
    static Routine ShowNewScene();

    // Older steps, to which the flow no longer leads.
    void ShowAreYouSure();
    void ShowCCPAConfirmation();

private:
    using Handler = void (AgeGateScene::*)(const std::string&);

    void Start() override;
    void Update() override;

    /// Opens a step's dialog in place of the one in `slot`. Offline it does nothing and gives false.
    template <class Dialog>
    bool OpenStep(Ref<BaseGameDialog>& slot, Handler handler, std::string data = {});
    void Close(BaseGameDialog* dialog);
    void Accept();

    void OnAgeGateSubmit(const std::string& data);
    void OnInitialDisclosureSubmit(const std::string& data);
    void OnChoiceSubmit(const std::string& data);
    void OnAdvertisingConsentSubmit(const std::string& data);
    void OnAreYouSureSubmit(const std::string& data);
    void OnCCPAConfirmSubmit(const std::string& data);
    void OnDialogInternetRetryButton(const std::string& data);

    // A closed dialog still counts until it has faded out.
    Ref<BaseGameDialog> dialogAgeGate;
    Ref<BaseGameDialog> dialogNoInternet;
    Ref<BaseGameDialog> dialogInitialDisclosure;
    Ref<BaseGameDialog> dialogAreYouSure;
    Ref<BaseGameDialog> dialogCCPAConfirmation;
    Ref<BaseGameDialog> dialogCustomizeData;

    // Each is tried in every frame until its dialog has opened.
    bool _willShowInternetDialog = false;
    bool _willShowAgeGateDialog = false;
    bool _willShowInitialDisclosure = false;
};

} // namespace zarnok
