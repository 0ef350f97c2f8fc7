// Start-up of Tirelon against a bare Qt Widgets window, measured from outside
// the process: time to the first painted frame and peak memory, in
// interleaved pairs so that the machine's drift touches both alike.
//
//   StartupBenchmark RUNS PROGRAM BARE_WINDOW   (on a private X display)
#include "FirstFrameObserver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    std::vector<double> program, bare, ratio;

    void add(double programValue, double bareValue)
    {
        program.push_back(programValue);
        bare.push_back(bareValue);
        ratio.push_back(programValue / bareValue);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BARE_WINDOW\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    try {
        FirstFrameObserver observer;
        observer.measure(argv[2]); // warm the file cache for both
        observer.measure(argv[3]);
        Series frame, last, memory;
        for (int run = 0; run < runs; ++run) {
            // Alternate which goes first, so neither always runs warmer.
            const bool programFirst = run % 2 == 0;
            const auto one = observer.measure(argv[programFirst ? 2 : 3]);
            const auto other = observer.measure(argv[programFirst ? 3 : 2]);
            const auto& program = programFirst ? one : other;
            const auto& bare = programFirst ? other : one;
            frame.add(program.firstFrame.count(), bare.firstFrame.count());
            last.add(program.lastFrame.count(), bare.lastFrame.count());
            memory.add(double(program.peakKilobytes), double(bare.peakKilobytes));
        }
        std::printf("%d interleaved pairs\n", runs);
        std::printf("first frame  program %7.1f ms   bare %7.1f ms   paired ratio %.3f\n",
            median(frame.program), median(frame.bare), median(frame.ratio));
        std::printf("last frame   program %7.1f ms   bare %7.1f ms   paired ratio %.3f\n",
            median(last.program), median(last.bare), median(last.ratio));
        std::printf("peak memory  program %7.1f MiB  bare %7.1f MiB  paired ratio %.3f\n",
            median(memory.program) / 1024, median(memory.bare) / 1024, median(memory.ratio));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
