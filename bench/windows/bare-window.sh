# Sourced by the Windows benchmarks: builds tavesko.exe's baseline, the bare Qt window, with the
# same static Qt and toolchain, into build/windows-bench/build. Needs `fail` and the project's
# root as the current folder.
bare_window_build=$PWD/build/windows-bench/build

build_bare_window() {
    [ -f build/windows/src/tavesko.exe ] ||
        fail "build tavesko.exe first: bash scripts/windows/build.sh"
    local qt
    qt=$(bash scripts/windows/build-qt.sh | tail -n1)
    cmake -S bench/windows -B "$bare_window_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$qt" >/dev/null || fail "cannot configure the bare window"
    cmake --build "$bare_window_build" >/dev/null || fail "cannot build the bare window"
}
