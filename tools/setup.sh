# Sourced by the scripts at the top of the project, from there.

# install_missing USE...: installs those packages of packages.txt that are for one of the uses and are not there yet.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian or Ubuntu: packages.txt lists what must be installed."
        return
    fi

    local name use reason missing=() sudo=()
    while read -r name use reason; do
        [[ $name != '#'* && " $* " == *" $use "* ]] || continue
        dpkg-query -W -f '${db:Status-Status}\n' "$name" 2>/dev/null | grep -x installed >/dev/null && continue
        ((${#missing[@]})) || echo "Installing what is missing:"
        printf '  %-20s %s\n' "$name" "$reason"
        missing+=("$name")
    done <packages.txt
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        echo "That takes administrator rights, so sudo may ask for your password."
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET: configures and builds with a preset of CMakePresets.json.
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
