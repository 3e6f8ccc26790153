# The first scene comes up and draws.
ZARNOK_SHOTS=$work drive <<'STEPS'
  boot
  expect scene Logo
  shot first.png
STEPS
[[ -s first.png ]] || fail "nothing was drawn"

ZARNOK_SCREEN=wide "$ZARNOK_BIN/zarnok" 2>said && fail "a bad screen size was accepted"
[[ $(wc -l <said) == 1 ]] && grep -q ZARNOK_SCREEN said || fail "no clear line about the screen size: $(cat said)"
