# Functions with which a journey runs zarnok-server and spoils its answers; source it, don't run it.
# Needs ZARNOK_BIN, the folder of the built programs. TestServer.h describes the faults.

# How long the app waits for an answer that does not move, in the settings of every journey with a server. A request
# that a journey holds, or that a busy machine answers slowly, must outlast the steps that run meanwhile, such as the
# start of another device; a journey that wants the app to give up sets a time of its own with settings_with.
patient_http_seconds=600

# server_start DIR: starts the server on that state folder and points ZARNOK_SETTINGS at its settings, made patient.
server_start() {
    server_dir=$1
    local output greeting
    exec {output}< <(exec "$ZARNOK_BIN/zarnok-server" --state "$server_dir" --controls)
    server_pid=$!
    read -r greeting <&"$output" || { echo "zarnok-server did not start" >&2; return 1; }
    exec {output}<&-
    server_url=${greeting#listening on }
    members_added "$server_dir/settings.json" "\"httpTimeoutSeconds\": $patient_http_seconds" >"$server_dir/app.json"
    export ZARNOK_SETTINGS=$server_dir/app.json
}

server_stop() {
    [[ -n ${server_pid:-} ]] || return 0
    kill "$server_pid"
    # Its lock is the sign that it has really gone.
    flock "$server_dir/lock" true
    server_pid=
}

# server_call PATH [NAME=VALUE...]: posts the fields with the game key, and with $server_session when that is set.
server_call() {
    local path=$1 field fields=()
    shift
    for field in "$@"; do fields+=(--data-urlencode "$field"); done
    curl --silent --show-error --fail --noproxy '*' --cacert "$server_dir/certificate.pem" \
        -H "X-Game: $(json_text gameKey <"$server_dir/settings.json")" -H "X-Session: ${server_session:-}" \
        -H "X-Test-Call: 1" "${fields[@]}" "$server_url$path"
}

# json_text NAME: the text member of that name in the JSON on the standard input.
json_text() {
    grep -oP "\"$1\": ?\"\K[^\"]*"
}

# server_fault MATCH KIND [skip=N] [times=N] [status=N] [body=TEXT]
server_fault() {
    server_call control/fault "match=$1" "kind=$2" "${@:3}"
}

server_heal() {
    server_call control/heal all=1
}

# server_option NAME VALUE, such as: server_option legalVersion 2
server_option() {
    server_call control/option "name=$1" "value=$2"
}

server_expire_tokens() {
    server_call control/expire-tokens all=1
}

# server_requests: one line for each request so far, such as "GET /api/games/players/me".
server_requests() {
    server_call control/requests | json_text line
}

# server_score PLAYER BOARD SCORE: another player's entry on a leaderboard.
server_score() {
    local server_session
    server_session=$(server_call game-services/sign-in "name=$1" | json_text session)
    server_call game-services/report "board=$2" "value=$3" >/dev/null
}

# settings_with FILE MEMBERS: writes the app's settings for the server to FILE with some members added or replaced,
# such as '"playerName": "Bea"'. Of two members with one name, the later counts.
settings_with() {
    members_added "$server_dir/app.json" "$2" >"$1"
}

# members_added FILE MEMBERS: the JSON object of FILE, whose last line closes it, with those members at its end.
members_added() {
    sed '$d' "$1"
    echo ", $2 }"
}
