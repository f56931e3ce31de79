# Installs a JUCE from its source tree into a folder under build/. Source this file after common.sh.

# juce_from_source JUCE_SOURCE
# Prints the folder of the installed JUCEConfig.cmake, for -DJUCE_DIR. A second call with the same
# tree installs nothing; juceaide, the one thing compiled here, goes through ccache.
juce_from_source()
{
    local source version prefix work
    source=$(cd "$1" && pwd)
    version=$(sed -nE 's/^project\(JUCE VERSION ([0-9.]+).*/\1/p' "$source/CMakeLists.txt")
    [[ $version ]] || { echo "$source holds no JUCE" >&2; return 1; }

    prefix=$root/build/juce-$version
    work=$prefix/work

    if [[ ! -f $prefix/installed || $(cat "$prefix/installed") != "$source" ]]; then
        install_packages "${build_packages[@]}" "${juce_source_packages[@]}"
        rm -rf "$prefix"
        CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache \
            cmake -S "$source" -B "$work" -G Ninja --log-level=WARNING -DCMAKE_INSTALL_PREFIX="$prefix" >&2
        cmake --build "$work" >&2
        cmake --install "$work" >/dev/null
        echo "$source" >"$prefix/installed"
    fi

    echo "$prefix/lib/cmake/JUCE-$version"
}
