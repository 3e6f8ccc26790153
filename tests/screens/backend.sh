server_start "$work/server"
for entry in "Vex:98400" "Kira Nightshade:87150" "Большой Борис:76000" "A name so long that no row could ever hold all of it:51200" \
    "Player One:43750" "Moth:30100" "Juno:22950" "Rook:9800" "Pip:0"; do
    server_score "${entry%:*}" zarnok2-high-score "${entry#*:}"
done

drive <<'STEPS'
  scene Stage
  open DialogLogin
  run server_fault auth/google fail times=1
  tap BtnGooglePlus
  expect text _DIALOG_CONTENT_SIGN_IN_ERROR_GAME_SERVER
  shot sign-in-error.png
  tap BtnOK
  tap BtnGooglePlus
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  shot sign-in-done.png
  tap BtnOK
  shot signed-in.png
  open DialogLeaderBoards
  expect enabled BtnDone
  expect visible MyInfo
  shot leaderboard.png
  run server_fault game-services/scores fail times=2
  tap BtnFriends
  expect text _LEADERBOARD_UNAVAILABLE
  shot leaderboard-unavailable.png
  open DialogSocial
  expect text Vex
  shot leaderboard-plain.png
STEPS
