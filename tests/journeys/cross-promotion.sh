# The carousel is downloaded once, plays from its cache without a network, and follows a new router version.
server_start "$work/server"
already_consented
cache=$ZARNOK_DATA_DIR/CrossPromo

downloads() {
    server_requests | grep -c '\.gif'
}

drive <<'STEPS'
  boot
  expect scene MainMenu
  expect text "Turbo Heron"
  tap CrossPromoPane
  expect link market://details?id=com.quiltan.
  expect pref CompletedCreateGif 1
STEPS
[[ $(downloads) == 4 ]] || fail "each of the four animations should have been downloaded once"
[[ $(grep -c '"ad_view"' "$ZARNOK_DATA_DIR/sdk/attribution.jsonl") == 1 ]] || fail "one view should have been reported"
grep -q ad_cpp_click "$ZARNOK_DATA_DIR/sdk/attribution.jsonl" || fail "the tap was not reported"

ZARNOK_OFFLINE=1 drive <<'STEPS'
  boot
  expect scene MainMenu
  expect text "Turbo Heron"
  expect visible Promo1/Image
STEPS
[[ $(downloads) == 4 ]] || fail "the cache should have served"

server_option promoVersion 2
server_option promoDisabled turbo_heron
drive <<'STEPS'
  boot
  expect scene MainMenu
  expect text "Deep Lantern"
  expect no text "Turbo Heron"
  expect pref version_cross_promo 2
STEPS
[[ $(downloads) == 7 && -d $cache/2 && ! -e $cache/3 ]] || fail "the new version should have replaced the cache"

# Neither a damaged cache nor a damaged router keeps the player from the menu.
echo rubbish | tee "$cache/0/CrossPromo_3.png" >"$cache/1/CrossPromo_delay.txt"
ZARNOK_OFFLINE=1 drive <<<$'boot\nexpect scene MainMenu\nexpect text "Pogo Peaks"'
server_fault RouterMetaS rubbish
drive <<<$'boot\nexpect scene MainMenu\ntap BtnSettings\nexpect dialog DialogSettings'
