# Sourced by ./run, ./test and .ci/run, with the repository's root in $root.

# install_packages [SECTION]: the packages of packages.txt before its first section, or those of
# the section "[SECTION]".
install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local packages package missing=() sudo=()
    packages=$(awk -v want="${1:+[$1]}" 'BEGIN { take = want == "" }
                   /^\[/ { take = $1 == want; next }
                   take && !/^#/' "$root/scripts/packages.txt")
    for package in $packages; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    [[ -f $root/$1/build.ninja ]] || cmake -S "$root" -B "$root/$1" -G Ninja "${@:2}"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
