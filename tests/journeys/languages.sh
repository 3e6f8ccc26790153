# Takes one tour of tests/screens in every language, on the narrowest and the widest screen.
# Each of its shots fails on a text outside its box.
for language in en fr it de es pt ru; do
    for screen in 1024x768 2400x1080; do
        ZARNOK_LANGUAGE=$language ZARNOK_SCREEN=$screen "$tests/support/journey.sh" "$1" ||
            fail "in $language at $screen"
    done
done
