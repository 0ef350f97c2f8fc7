// Our conversions side by side with the standard library's on the same
// inputs, and the whole calculate operation behind a window that does nothing.
#include "calc/IntegerText.h"
#include "calc/VolumeCalculation.h"
#include "calc/VolumeText.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

const std::array<std::string, 6> decimalTexts{"0", "7", "100", "-45", "123456", "2147483647"};

void integerFromOurConversion(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : decimalTexts)
            benchmark::DoNotOptimize(calc::textToInteger(text));
    state.SetItemsProcessed(state.iterations() * std::ssize(decimalTexts));
}
BENCHMARK(integerFromOurConversion);

void integerFromStdFromChars(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : decimalTexts) {
            std::int32_t value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * std::ssize(decimalTexts));
}
BENCHMARK(integerFromStdFromChars);

// Ten-thousandths counts of everyday volumes: 200 l, 47,25 l, 0,001 l, 1 l.
const std::array<std::int64_t, 4> volumeCounts{2000000, 472500, 10, 10000};

void volumeTextFromOurConversion(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::int64_t count : volumeCounts)
            benchmark::DoNotOptimize(calc::volumeToText(calc::Volume{count}, ','));
    state.SetItemsProcessed(state.iterations() * std::ssize(volumeCounts));
}
BENCHMARK(volumeTextFromOurConversion);

// The nearest standard equivalent: the count as a fixed-point double with
// four decimals (it keeps trailing zeros, so it does a little less work).
void volumeTextFromStdToChars(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::int64_t count : volumeCounts) {
            std::array<char, 48> buffer{};
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                static_cast<double>(count) / 10000, std::chars_format::fixed, 4);
            benchmark::DoNotOptimize(std::string(buffer.data(), result.ptr));
        }
    state.SetItemsProcessed(state.iterations() * std::ssize(volumeCounts));
}
BENCHMARK(volumeTextFromStdToChars);

class SilentWindow : public calc::CalculationSurroundings {
public:
    std::string editText(calc::DimensionBox box) const override
    {
        return texts.at(static_cast<std::size_t>(box));
    }
    void showMessage(std::string_view, std::string_view) override { }
    void setResultCaption(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    char decimalSeparator() const override { return ','; }

private:
    std::array<std::string, 3> texts{"45", "30", "35"};
};

void wholeCalculation(benchmark::State& state)
{
    calc::CalculationState calculation;
    SilentWindow window;
    for (auto _ : state)
        calc::calculate(calculation, window);
}
BENCHMARK(wholeCalculation);

} // namespace

BENCHMARK_MAIN();
