#!/usr/bin/env bash
# The automatic player's whole set (docs/autoplay.md): the four quests played
# through on the road, side by side, one process a quest, and the 41 training
# opponents, each from STARTS start ticks; writes the report tables and the
# time it took.
# Usage: scripts/autoplay.sh [STARTS [REPORT]]   (default 5 starts, build/test/autoplay_report.md)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
starts=${1:-5}
report=$(realpath -m "${2:-$root/build/test/autoplay_report.md}")
build=${OM2_AUTOPLAY_BUILD:-$root/build/test}
if [ -z "${OM2_AUTOPLAY_NO_BUILD:-}" ]; then
    bash "$root/scripts/deps.sh" test
    bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOM2_WERROR=ON
fi
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
began=$(date +%s)
pids=()
for q in 0 1 2 3; do
    (cd "$build/tests/e2e" &&
        OM2_AUTOPLAY_QUEST=$q OM2_AUTOPLAY_STARTS="$starts" \
            OM2_AUTOPLAY_QUEST_REPORT="$parts/quest$q.md" \
            ./e2e_tests --gtest_filter=AutoplayQuest.EveryQuestFromSeveralStartsForTheReport \
            >"$parts/quest$q.log" 2>&1) &
    pids+=($!)
done
(cd "$build/tests/autoplay" &&
    OM2_AUTOPLAY_STARTS="$starts" OM2_AUTOPLAY_TRAINING_REPORT="$parts/training.md" \
        ./autoplay_tests --gtest_filter=QuestBattle.EveryTrainingOpponentForTheReport \
        >"$parts/training.log" 2>&1) &
pids+=($!)
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
real=$(($(date +%s) - began))
{
    echo "## The quests on the road"
    echo
    cat "$parts/quest0.md"
    for q in 1 2 3; do tail -n +3 "$parts/quest$q.md"; done
    echo
    grep -h "battles in" "$parts"/quest?.log | sed 's/^/quest run: /'
    echo
    echo "## The training opponents"
    echo
    cat "$parts/training.md"
    echo
    echo "$real s real for the whole set"
} >"$report"
if [ "$failed" != 0 ]; then
    cat "$parts"/*.log >&2
    echo "autoplay: a run failed (its log above); the table is in $report" >&2
    exit 1
fi
echo "autoplay: the table is in $report"
