drive <<'STEPS'
  scene Stage
  open DialogMutiplayerTypeSelection
  shot multiplayer-type.png
  tap OnlineMulButton
  shot multiplayer-online.png
  tap BtnInfo
  shot multiplayer-how-to.png
  open DialogMultiplayer LOCAL
  shot multiplayer-local.png
  tap BtnJoin
  shot multiplayer-join.png
  open DiaLogCreateJoinHost OnlineHost:3fa9c1
  shot multiplayer-host.png
  open DialogQuickJoinRoom OnlineHost:3fa9c1
  shot multiplayer-quick-join.png
  wait 30
  shot multiplayer-quick-join-retry.png
  open DialogMultiHowTo {"title":"_DIALOG_WAITING_MULTI_TITLE_HOWTO","content":"_DIALOG_WAITING_MULTI_CONTAIN_HOWTO"}
  shot multiplayer-how-to-local.png
  open DialogWaitingMult {"state":"Pause","enabletimeout":"True"}
  shot multiplayer-paused.png
  open DialogWaitingMult {"state":"Waiting","room-code":"123456","encode":"True","enabletimeout":"True"}
  shot multiplayer-waiting.png
  open DialogWaitingMult {"state":"Interrupt"}
  shot multiplayer-interrupted.png
  open DialogWaitingMult {"state":"WrongRom"}
  shot multiplayer-wrong-rom.png
STEPS
