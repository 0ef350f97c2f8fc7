// Our conversions side by side with the standard library's on the same
// inputs, and the whole calculate operation behind a window that does nothing.
#include "calc/IntegerText.h"
#include "calc/VolumeCalculation.h"
#include "calc/VolumeText.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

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

// The same work with std::from_chars: the leading spaces skipped, and the
// text refused unless it is a number in range to its end.
calc::Dimension integerWithStdFromChars(const std::string& text)
{
    const char* first = text.data();
    const char* const last = text.data() + text.size();
    while (first != last && *first == ' ')
        ++first;
    calc::Dimension value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc{} || result.ptr != last)
        throw std::invalid_argument(text);
    return value;
}

void integerFromStdFromChars(benchmark::State& state)
{
    for (const std::string& text : decimalTexts)
        if (integerWithStdFromChars(text) != calc::textToInteger(text))
            state.SkipWithError("std::from_chars reads another value");
    for (auto _ : state)
        for (const std::string& text : decimalTexts)
            benchmark::DoNotOptimize(integerWithStdFromChars(text));
    state.SetItemsProcessed(state.iterations() * std::ssize(decimalTexts));
}
BENCHMARK(integerFromStdFromChars);

// Ten-thousandths counts of everyday volumes: 200 l, 47,25 l, 0,001 l, 1 l.
const std::array<std::int64_t, 4> volumeCounts{2000000, 472500, 10, 10000};

void volumeTextFromOurConversion(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::int64_t count : volumeCounts)
            benchmark::DoNotOptimize(calc::volumeToText(calc::Volume{count}, ","));
    state.SetItemsProcessed(state.iterations() * std::ssize(volumeCounts));
}
BENCHMARK(volumeTextFromOurConversion);

// The same text made from std::to_chars of the count's magnitude: at least
// five digits, the separator before the last four, trailing zeros and a
// separator left alone dropped, and the sign.
std::string volumeTextWithStdToChars(std::int64_t count, char decimalSeparator)
{
    std::array<char, 24> digits{};
    const std::uint64_t magnitude = count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count)
                                              : static_cast<std::uint64_t>(count);
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    const std::size_t padding = length < 5 ? 5 - length : 0;
    std::string text;
    if (count < 0)
        text += '-';
    text.append(padding, '0');
    text.append(digits.data(), length);
    text.insert(text.end() - 4, decimalSeparator);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == decimalSeparator)
        text.pop_back();
    return text;
}

void volumeTextFromStdToChars(benchmark::State& state)
{
    for (const std::int64_t count : volumeCounts)
        if (volumeTextWithStdToChars(count, ',') != calc::volumeToText(calc::Volume{count}, ","))
            state.SkipWithError("std::to_chars makes another text");
    for (auto _ : state)
        for (const std::int64_t count : volumeCounts)
            benchmark::DoNotOptimize(volumeTextWithStdToChars(count, ','));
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
    calc::DecimalSeparator decimalSeparator() const override { return calc::DecimalSeparator::fromText(","); }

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
