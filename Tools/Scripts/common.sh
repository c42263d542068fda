# shellcheck shell=bash
# What ./play and ./test share. The script that reads this has set `root` to the project's folder.

# shellcheck disable=SC2034,SC2154
build=$root/build

say() {
    printf '%s\n' "$*" >&2
}

fail() {
    say "$@"
    exit 1
}

has() {
    command -v "$1" >/dev/null
}

# packages_in SECTION...: the packages that those sections of the list name, one a line.
packages_in() {
    local line section=
    while read -r line; do
        case $line in
            '' | '#'*) ;;
            '['*']') section=${line:1:-1} ;;
            *) if [[ " $* " == *" $section "* ]]; then echo "$line"; fi ;;
        esac
    done <"$root/packages.txt"
}

# not_installed PACKAGE...: those of them that are missing, one a line; all of them where there is no telling.
not_installed() {
    local package installed
    installed=$(dpkg-query --show --showformat '<${Package} ${db:Status-Status}>' "$@" 2>/dev/null) || true
    for package; do
        [[ $installed == *"<$package installed>"* ]] || echo "$package"
    done
}

is_debian() {
    has apt-get && grep -qsx 'ID=debian' /etc/os-release
}

# install_packages SECTION...: installs what is missing. On other systems it says what is needed, and goes on.
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(packages_in "$@")
    mapfile -t missing < <(not_installed "${wanted[@]}")
    if ((${#missing[@]} == 0)); then
        return
    elif ! is_debian; then
        say "This system needs what Debian 12 has in these packages:"
        say "    ${missing[*]}"
        return
    fi

    if ((EUID != 0)); then
        has sudo || fail "Please run this as root first: apt-get install --no-install-recommends ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    # One source that is out of reach fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" >&2 </dev/null ||
        fail "The packages could not be installed."
}

# is_configured FOLDER: whether it is ready to build this very copy of the project, and not one since moved.
is_configured() {
    [[ -f $1/build.ninja ]] && grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$1/CMakeCache.txt"
}

# configure FOLDER OPTION...: silent unless it fails.
configure() {
    local folder=$1 fresh=() output
    shift
    is_configured "$folder" || fresh=(--fresh)
    output=$(cmake "${fresh[@]}" -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" 2>&1) ||
        fail "$output"
}

# Reads a build's output. It shows how far a long build is, and nothing of a short one.
show_progress() {
    local line started=$SECONDS shown=
    while read -r line; do
        if ((SECONDS - started <= 2)) || [[ ! $line =~ ^\[([0-9]+/[0-9]+)\] ]]; then
            continue
        elif [[ -t 2 ]]; then
            printf '\rBuilding %s ' "${BASH_REMATCH[1]}" >&2
        elif [[ ! $shown ]]; then
            printf 'Building...' >&2
        fi
        shown=yes
    done
    [[ ! $shown ]] || say
}

# build_in FOLDER TARGET...: prints the build's own output only when it fails.
build_in() {
    local folder=$1
    shift
    if ! NINJA_STATUS='[%f/%t] ' cmake --build "$folder" --target "$@" 2>&1 </dev/null |
        tee "$folder/build.log" | show_progress; then
        grep -v '^\[[0-9]*/[0-9]*\] ' "$folder/build.log" >&2
        fail "The build failed."
    fi
}
