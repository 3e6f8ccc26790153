drive <<'STEPS'
  scene Stage
  open DialogConfirmation
  label Title _DIALOG_TITLE_NO_INTERNET
  label Content _DIALOG_CONTENT_NO_INTERNET
  shot dialog-confirmation.png
  label Title _CONTROL_REMAP_ERROR
  label Content _SETTINGS_ERROR_WRITE
  shot not-stored.png
  label Title _DIALOG_TITLE_SIGN_IN_ERROR
  label Content _DIALOG_CONTENT_SIGN_IN_ERROR_WRITE
  shot sign-in-not-stored.png
  label Title _SETTINGS_RESET_TITLE
  label Content _SETTINGS_RESET_CONTENT
  shot settings-reset.png
  label Title _DATA_UNREADABLE_TITLE
  label Content _DATA_UNREADABLE_CONTENT
  shot data-unreadable.png
  open Dialog2Buttons
  label Title _DIALOG_CONTENT_NO_INTERNET_SIGN_IN_REQUIRED
  label Content _DIALOG_CONTENT_NO_INTERNET_SIGN_IN_REQUIRED_ANDROID
  label BtnYes _DIALOG_BUTTON_TRY_AGAIN
  label BtnNo _DIALOG_BUTTON_CANCEL
  shot dialog-yes-no.png
  open DialogLoading
  label Title _DIALOG_PROCESSING
  shot dialog-loading.png
  open DialogLogin
  shot dialog-login.png
  open DialogCredit
  shot dialog-credits.png
STEPS
