#!/usr/bin/env bash
# Builds and runs every test: first a normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a
# bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" test
jobs=$(nproc)

echo "== build and test (RelWithDebInfo)"
bash "$root/scripts/build.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOM2_WERROR=ON
ctest --test-dir "$root/build/test" --output-on-failure -j "$jobs" --timeout 600

echo "== the layout and the names of the files changed since main"
bash "$root/scripts/style.sh" "$root/build/test"

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
bash "$root/scripts/build.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DOM2_SANITIZE=ON \
    -DOM2_WERROR=ON -DOM2_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs" --timeout 900

echo "== the music player and the multimedia timers under ThreadSanitizer"
cmake -S "$root" -B "$root/build/tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOM2_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build "$root/build/tsan" -j "$jobs" --target music_tests platform_tests
# FluidSynth loads soundfonts with OpenMP, whose library ThreadSanitizer cannot
# see into; one OpenMP thread keeps its reports to our own code.
OMP_NUM_THREADS=1 TSAN_OPTIONS=halt_on_error=1 "$root/build/tsan/tests/music_tests" --gtest_brief=1
# The timer tests again and again, so that a race between a kill and a
# callback shows (about ten seconds).
TSAN_OPTIONS=halt_on_error=1 "$root/build/tsan/tests/platform_tests" --gtest_brief=1 \
    --gtest_filter='VirtualTimers.*:TimeSetEvent.*:TimerQueue.*:RealTimers.*' --gtest_repeat=20

if ls "$root"/fuzz/*_fuzz.cpp >/dev/null 2>&1; then
    echo "== fuzz each reader of outside files for a bounded time"
    # Every library is instrumented for coverage, not only the targets' own files.
    cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DOM2_FUZZ=ON -DOM2_BENCH=OFF \
        "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
    cmake --build "$root/build/fuzz" -j "$jobs" --target fuzzers
    bash "$root/scripts/fuzz.sh" "$root/build/fuzz" "${OM2_FUZZ_SECONDS:-30}"
fi
