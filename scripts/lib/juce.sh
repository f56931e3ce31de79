# Installs a JUCE from its source tree into a folder under build/. Source this file after common.sh.

# juce_from_source JUCE_SOURCE
# Prints the folder of the installed JUCEConfig.cmake, for -DJUCE_DIR, and fails if the tree does not build. A second
# call with the same tree installs nothing; juceaide, the one thing compiled here, goes through ccache.
juce_from_source()
{
    local source version prefix work config
    source=$(cd "$1" && pwd) || return
    version=$(sed -nE 's/^project\(JUCE VERSION ([0-9.]+).*/\1/p' "$source/CMakeLists.txt")
    [[ $version ]] || { echo "$source holds no JUCE" >&2; return 1; }

    prefix=$root/build/juce-$version
    work=$prefix/work
    config=$prefix/lib/cmake/JUCE-$version

    # Called as $(juce_from_source ...), where a failing command does not end the function by itself.
    if [[ ! -f $prefix/installed || $(cat "$prefix/installed") != "$source" ]]; then
        install_packages "${build_packages[@]}" "${juce_source_packages[@]}" || return
        rm -rf "$prefix"
        CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache \
            cmake -S "$source" -B "$work" -G Ninja --log-level=WARNING -DCMAKE_INSTALL_PREFIX="$prefix" >&2 || return
        cmake --build "$work" >&2 || return
        cmake --install "$work" >/dev/null || return
        [[ -f $config/JUCEConfig.cmake ]] || { echo "JUCE $version installed no $config/JUCEConfig.cmake" >&2; return 1; }
        echo "$source" >"$prefix/installed"
    fi

    echo "$config"
}

# expect_juce_version BINARY VERSION
# Fails unless BINARY was built with that JUCE, whose message manager carries its version as juce_version_8_0_3.
expect_juce_version()
{
    local found
    found=$(grep -aoE 'juce_version_[0-9]+_[0-9]+_[0-9]+' "$1" | sort -u | sed 's/^juce_version_//; s/_/./g')

    if [[ $found != "$2" ]]; then
        echo "FAILED: ${1##*/} was built with JUCE ${found:-of no known version}, not $2" >&2
        return 1
    fi

    echo "${1##*/} was built with JUCE $found"
}
