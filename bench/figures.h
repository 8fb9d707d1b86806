// Figures a benchmark reports beside its time (cells examined, path length,
// lateness). They go into the run's label, not into counters: every output
// format then takes every run, whatever figures the runs before it had.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

inline void ReportFigures(benchmark::State& state,
                          std::initializer_list<std::pair<const char*, double>> figures) {
    std::string label;
    for (const auto& [name, value] : figures) {
        char one[64];
        std::snprintf(one, sizeof one, "%s%s=%g", label.empty() ? "" : " ", name, value);
        label += one;
    }
    state.SetLabel(label);
}
