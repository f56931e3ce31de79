# The Debian 12 packages that the scripts need. Source this file, then call install_packages.

build_packages=(build-essential ccache cmake fonts-inter juce-modules-source juce-tools libbenchmark-dev libgmock-dev
                libgtest-dev libxcursor-dev ninja-build pkg-config)

# What JUCE built from its own source tree needs besides, on Linux.
juce_source_packages=(libasound2-dev libfontconfig1-dev libfreetype-dev libx11-dev libxcursor-dev libxext-dev libxinerama-dev
                      libxrandr-dev)

test_packages=(openbox python3-numpy x11-utils xauth xdotool xvfb)

# What pluginval and Steinberg's validator need to be built from their sources.
validator_packages=(cmake ladspa-sdk libasound2-dev libfontconfig1-dev libfreetype-dev libgl-dev libgtkmm-3.0-dev
                    libx11-dev libxcomposite-dev libxcursor-dev libxinerama-dev libxrandr-dev ninja-build pkg-config)

fuzz_packages=(clang libclang-rt-dev)
portability_packages=(clang g++-mingw-w64-x86-64-posix)
windows_packages=(g++-mingw-w64-x86-64-posix python3-numpy python3-pil sox unzip wine64 zip)
daw_packages=(ardour python3-numpy sox)
lint_packages=(clang clang-format clang-tidy git)
art_packages=(blender fonts-inter pngquant python3-cairo python3-numpy python3-pil)
plot_packages=(python3-numpy)

# Installs those of the named packages that are missing.
install_packages()
{
    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] \
            || missing+=("$package")
    done

    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so please install the equivalents of: ${missing[*]}" >&2
        return 0
    fi

    if ((EUID == 0)); then
        echo "Installing ${missing[*]}" >&2
    else
        echo "Installing through sudo: ${missing[*]}" >&2
        as_root=(sudo)
    fi

    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}
