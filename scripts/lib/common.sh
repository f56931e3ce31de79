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
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null)
}

# build PRESET [TARGET...]
build()
{
    local preset=$1
    shift
    configure "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}
