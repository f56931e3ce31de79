# What every script starts with. Source this file.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Lets checkouts in different folders share compiled objects.
export CCACHE_BASEDIR=$root

source "$root/scripts/lib/packages.sh"

# configure PRESET
configure()
{
    install_packages "${build_packages[@]}"

    # After the first time Ninja configures again by itself, though it does not watch the presets.
    [[ $root/build/$1/build.ninja -nt $root/CMakePresets.json ]] \
        || (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null)
}

# build PRESET [TARGET...]
build()
{
    local preset=$1
    shift
    configure "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}

# bundle_of PRESET
bundle_of()
{
    echo "$root/build/$1"/q570_plugin_artefacts/*/VST3/*.vst3
}

# difference_db A B [SECONDS]   the RMS level of the difference between two WAV files, or between their first
# SECONDS, in dB of full scale, counting what lies above full scale; -inf where they are the same
difference_db()
{
    /usr/bin/python3 "$root/scripts/lib/difference-db.py" "$@"
}
