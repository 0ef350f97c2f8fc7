// Start-up of a program against reference programs, measured from outside
// the process: time to the first painted frame, time to the complete
// window and peak memory, in interleaved rounds so that the machine's
// drift touches all alike, with each program's figures divided by each
// reference's of the same round.
//
//   StartupBenchmark ROUNDS PROGRAM REFERENCE...   (on a private X display)
#include "FirstFrameObserver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

double quantile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const double place = fraction * double(values.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (place - double(below));
}

struct Measure {
    const char* name;
    const char* unit;
    std::function<double(const FirstFrameObserver::Start&)> value;
};

const std::array<Measure, 3> measures{
    Measure{"first frame", "ms", [](const auto& start) { return start.firstFrame.count(); }},
    Measure{"complete window", "ms", [](const auto& start) { return start.completeWindow.count(); }},
    Measure{"peak memory", "MiB", [](const auto& start) { return double(start.peakKilobytes) / 1024; }}};

std::string nameOf(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM REFERENCE...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    try {
        FirstFrameObserver observer;
        for (const std::string& program : programs)
            observer.measure(program); // warms the file cache for each
        // One start of each program in every round, in the programs' order.
        std::vector<std::vector<FirstFrameObserver::Start>> starts;
        for (int turn = 0; turn < rounds; ++turn) {
            // Each round begins with the next program, so that none always
            // runs warmer.
            std::vector<FirstFrameObserver::Start> round(programs.size());
            for (std::size_t i = 0; i < programs.size(); ++i) {
                const std::size_t which = (std::size_t(turn) + i) % programs.size();
                round[which] = observer.measure(programs[which]);
            }
            starts.push_back(std::move(round));
        }

        std::printf("%d interleaved rounds; medians, and the paired ratios' median (p25-p75)\n", rounds);
        for (const Measure& measure : measures) {
            std::printf("%s\n", measure.name);
            for (std::size_t i = 0; i < programs.size(); ++i) {
                std::vector<double> values, ratios;
                for (const auto& round : starts) {
                    values.push_back(measure.value(round[i]));
                    ratios.push_back(measure.value(round[0]) / measure.value(round[i]));
                }
                std::printf(
                    "  %-28s %8.1f %-3s", nameOf(programs[i]).c_str(), quantile(values, 0.5), measure.unit);
                if (i > 0)
                    std::printf("   %s / this %.3f (%.3f-%.3f)", nameOf(programs[0]).c_str(),
                        quantile(ratios, 0.5), quantile(ratios, 0.25), quantile(ratios, 0.75));
                std::printf("\n");
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
