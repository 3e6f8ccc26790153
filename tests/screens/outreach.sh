server_start "$work/server"
server_option helpDeskReplySeconds 0

drive <<'STEPS'
  scene Stage
  open DialogSubscribeNews_mParticle
  shot newsletter-empty.png
  tap Country
  expect dialog DialogSubscribeSingleSelect
  shot newsletter-countries.png
  tap Entry_BR
  tap Language
  shot newsletter-languages.png
  tap Entry_pt
  tap Platforms
  tap HomeConsole
  tap Arcade
  expect dialog DialogSubscribeMultiSelect
  shot newsletter-platforms.png
  tap BtnDone
  tap Agreement
  tap Email
  type nobody@nowhere
  tap DateOfBirth
  type 31/2/2000
  tap BtnSubscribe
  shot newsletter-errors.png
  tap Close
  open DialogSubscribeNews
  shot newsletter-short-form.png
  tap Close
  open DialogCustomerSupport
  shot help-desk-web.png
  tap Close

  open DialogSettings
  tap BtnHelpCenter
  tap DialogHelpDesk/BtnOk
  expect dialog DialogHelpDesk
  shot help-desk-name.png
  tap Name
  type Vex
  tap DialogHelpDesk/BtnOk
  expect visible BtnArticles
  shot help-desk-menu.png
  tap BtnArticles
  expect visible Article0
  shot help-desk-articles.png
  tap Article0
  shot help-desk-article.png
  tap BtnBack
  tap BtnBack
  tap BtnNewRequest
  tap Message
  type The boss of the second stage walks off the screen and never comes back.
  shot help-desk-request.png
  tap BtnSend
  expect visible Ticket0
  shot help-desk-tickets.png
  tap Ticket0
  shot help-desk-ticket.png
STEPS
