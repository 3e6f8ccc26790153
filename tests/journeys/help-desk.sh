# A player gives a name, reads an article and files a ticket; after a restart the reply is announced and read.
server_start "$work/server"
server_option helpDeskReplySeconds 0
already_consented
# Should a poll see the reply in the first run, it must still be unread in the second.
server_fault help-desk/read fail

drive <<'STEPS'
  boot
  expect scene MainMenu
  tap BtnSettings
  tap BtnHelpCenter
  tap BtnSkip
  expect dialog DialogSettings
  expect pref zendesk_username unset

  tap BtnHelpCenter
  tap Name
  type Ve
  tap DialogHelpDesk/BtnOk
  expect text "Use 3 to 100 characters."
  tap Name
  type x
  tap DialogHelpDesk/BtnOk

  run server_fault help-desk/articles fail times=1
  tap BtnArticles
  tap BtnRetry
  tap text Rewinding
  expect visible DialogHelpDesk/Body
  key Escape
  expect text "Saving your game"
  key Escape

  tap BtnNewRequest
  expect disabled BtnSend
  tap Message
  type My <size=90>save is gone
  key Escape
  run server_fault help-desk/tickets rubbish times=1
  tap BtnSend
  expect text "The help center cannot be reached right now."
  tap BtnSend
  expect visible Ticket0
STEPS
server_call control/requests | grep -q Corvane_zarnok_2 || fail "the ticket lacks its hidden fields"
server_heal

drive <<'STEPS'
  boot
  expect scene MainMenu
  expect text _ZD_MESSAGE_RECEIVED_
  tap BtnSettings
  tap BtnHelpCenter
  tap BtnTickets
  tap text "My <size=90>save is gone"
  expect text "Thanks for writing to us! We have your request and are looking into it."
  key Escape
  key Escape
  key Escape
  expect dialog DialogSettings
STEPS
