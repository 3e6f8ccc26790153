# Functions for journeys about, or past, the consent flow; source it, don't run it.

# already_consented [AGE]: makes the device in ZARNOK_DATA_DIR that of a player (30 unless given) who has been through
# the consent flow, so that `boot` leads straight to the main menu. Ads are generic and tracking is anonymous.
already_consented() {
    # With a country index in place, the first start has no new region to ask about.
    install -D -m 644 "$ZARNOK_BIN/assets/Configs/country_regulation.json" \
        "$ZARNOK_DATA_DIR/Downloads/Legal-CountryIndex/country_regulation.txt"
    drive <<STEPS
      pref KEY_USER_AGE int ${1:-30}
      pref KEY_CONSENT_ACCEPTED int 1
      pref KEY_CONSENT_FLOW_VERSION int 2
      pref KEY_CONSENT_FORCE_UPDATE int 0
      pref KEY_SAVED_COUNTRY_CODE text ${ZARNOK_COUNTRY,,}
      pref KEY_LAST_COUNTRY_REFERENCE_VERSION int 3
STEPS
}

# enter_age AGE: prints the steps that answer the age gate.
enter_age() {
    echo "expect dialog DialogAgeGate"
    sed 's|.|tap DialogAgeGate/Btn&\n|g' <<<"$1"
    echo "tap DialogAgeGate/BtnOK"
}
