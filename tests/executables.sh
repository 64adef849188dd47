#!/usr/bin/env bash
# Installs the game and checks what its executables say for themselves: executables.sh BUILD_DIR
set -u
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null || exit 1
cd / || exit 1

failures=0
# expect STATUS PATTERN COMMAND...: the command must end so, having printed one line that matches.
expect() {
    local output status
    output=$(env -i HOME="$prefix/home" "${@:3}" 2>&1)
    status=$?
    [[ $status == "$1" && $output =~ $2 && $output != *$'\n'* ]] && return
    echo "${*:3} ended with $status and said: $output"
    failures=$((failures + 1))
}

for edition in whirrel tumbaloo; do
    expect 0 "^$edition [0-9]" "$prefix/bin/$edition" --version
    expect 1 "cannot open a display" "$prefix/bin/$edition"
    expect 1 "cannot open a display" SDL_VIDEODRIVER=offscreen "$prefix/bin/$edition"
done
for size in huge 1280 1280x720x3 100x100 -1280x720; do
    expect 1 "--size: \"$size\" is no size: give it as WxH" "$prefix/bin/whirrel" --size "$size"
done
expect 1 "--store" "$prefix/bin/whirrel" --store ../elsewhere
# A second copy on the same progress ends at once, touching nothing there; a posed device keeps its progress apart.
data=$prefix/home/.local/share/whirrel
mkdir -p "$data"
echo '{"vigMode": true}' >"$data/settings.json"
before=$(find "$data" -printf '%p %s %T@\n')
exec {held}<"$data"
flock --nonblock "$held"
expect 1 "^whirrel: another copy of the game is running on the progress in $data\$" "$prefix/bin/whirrel"
[[ $(find "$data" -printf '%p %s %T@\n') == "$before" ]] || {
    echo "a second copy changed what is in $data"
    failures=$((failures + 1))
}
expect 1 "cannot open a display" "$prefix/bin/whirrel" --device android
exec {held}<&-
expect 1 "cannot open a display" "$prefix/bin/whirrel"
# A home where the progress can't be kept says why, rather than what a later step finds missing.
echo x >"$prefix/notAFolder"
expect 1 "^whirrel: cannot make the folder $prefix/notAFolder/.local/share/whirrel for progress: Not a directory\$" \
    HOME="$prefix/notAFolder" "$prefix/bin/whirrel"
rm -r "$prefix/share/whirrel"
expect 1 "cannot find the assets" "$prefix/bin/whirrel"
exit "$failures"
