#!/usr/bin/env bash
# The long soak: the real game under random input over many seeds, under
# AddressSanitizer and UndefinedBehaviorSanitizer (docs/soak.md).
# Usage: scripts/soak.sh [SEEDS [STEPS [FIRST_SEED]]]   (default 200 seeds of 5000 actions)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=${1:-200}
steps=${2:-5000}
first=${3:-1}
bash "$root/scripts/deps.sh" test
cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOM2_SANITIZE=ON \
    -DOM2_WERROR=ON -DOM2_BENCH=OFF >/dev/null
cmake --build "$root/build/asan" -j "$(nproc)" --target om2-soak rundir
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$root/build/asan/om2-soak" --dir "$root/build/asan/run" --first-seed "$first" \
    --seeds "$seeds" --steps "$steps" --shots "$root/build/asan/soak-shots"
