#!/usr/bin/env bash
# The automatic player over every battle of the four quests from several
# start ticks; writes the report table (docs/autoplay.md).
# Usage: scripts/autoplay.sh [STARTS [REPORT]]   (default 5 starts, build/test/autoplay_report.md)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
starts=${1:-5}
report=$(realpath -m "${2:-$root/build/test/autoplay_report.md}")
bash "$root/scripts/deps.sh" test
bash "$root/scripts/build.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOM2_WERROR=ON
cd "$root/build/test/tests/autoplay"
OM2_AUTOPLAY_REPORT="$report" OM2_AUTOPLAY_STARTS="$starts" \
    ./autoplay_tests --gtest_filter=QuestBattle.EveryBattleOfEveryQuestForTheReport
echo "autoplay: the table is in $report"
