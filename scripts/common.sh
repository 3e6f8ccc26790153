# Shared by the other scripts; source it, don't run it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$*" >&2
    exit 1
}

# Needs root only when a package is missing.
install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local package status missing=() as_root=()
    status=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        grep -qxF "installed $package" <<<"$status" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: leaves the build folder's path in $build_dir.
build() {
    local preset=$1
    shift
    build_dir=$root/build/$preset
    install_packages
    [[ -f $build_dir/build.ninja ]] || cmake -S "$root" --preset "$preset" >/dev/null
    cmake --build "$build_dir" ${1:+--target "$@"}
}

# The C++ files of the project, relative to the root.
sources() {
    git -C "$root" ls-files --cached --others --exclude-standard '*.cpp' '*.h' | sort -u |
        while read -r file; do [[ ! -f $root/$file ]] || echo "$file"; done
}
