# Dialogs stack, close by their buttons and by the back key, and end with their scene.
drive <<'STEPS'
  scene MainMenu
  open DialogCredit
  open Dialog2Buttons
  open DialogConfirmation
  expect hidden DialogCredit
  tap BtnOK
  expect dialog Dialog2Buttons
  key Escape
  expect dialog DialogCredit
  tap Close
  expect no dialog

  open DialogCredit
  scene Stage
  expect no dialog
  open DialogConfirmation
  tap BtnOK
  expect no dialog
STEPS
