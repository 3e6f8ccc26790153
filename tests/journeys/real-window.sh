# The shipped program, in a real window: a key opens the exit question, and a mouse click answers it.
server_start server
already_consented
drive <<'STEPS'
  boot
  expect scene MainMenu
  key Escape
  locate BtnYes yes
STEPS

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$tests/../scripts/run" 2>said && fail "it ran without a display"
grep -q "no display" said || fail "no word about the display: $(cat said)"

read -r number < <(exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>xvfb.log & echo $! >xvfb.pid)
export DISPLAY=:$number
# The X libraries keep memory until the process ends, which the leak check would report.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    ASAN_OPTIONS=detect_leaks=0 "$ZARNOK_BIN/zarnok" &
app=$!

# Nothing tells from outside when the menu is up, so the player keeps trying: on the right of the button, beside
# the menu's start button, so that a click that comes before the question hits nothing. A click on the start button
# would open a dialog that the next Escape only closes, and so on for ever.
status=0
for ((try = 0; try < 200; ++try)); do
    kill -0 $app 2>/dev/null || break
    xdotool mousemove $(<yes) mousemove_relative -- 100 0 key Escape sleep 1 click 1 sleep 0.5
done
((try < 200)) || kill -9 $app
wait $app || status=$?
kill "$(<xvfb.pid)"
((status == 0)) || fail "the app did not end by its exit button (status $status)"
