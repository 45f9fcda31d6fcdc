# Sourced by the scenarios that play against the stand-in game server: writes a copy of the shipped settings that
# names the server's loopback address (from the file the server wrote) as the live host.
# Usage: settings_for_stand_in URL_FILE SETTINGS OUT
settings_for_stand_in() {
    [ -s "$1" ] || { echo "the stand-in server named no address"; return 1; }
    local url
    url=$(cat "$1")
    sed "s#\"liveServerHost\": \"\"#\"liveServerHost\": \"${url%/vellmark/api.php}\"#" "$2" > "$3"
    grep -q "127.0.0.1" "$3" || { echo "the settings name no host"; return 1; }
}
