// Differential fuzzer: the program's conversions must agree with the
// reference model on every input, and must never crash on any.
#include "ReferenceModel.h"
#include "calc/EConvertError.h"
#include "calc/IntegerText.h"
#include "calc/Volume.h"
#include "calc/VolumeText.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void agree(bool same)
{
    if (!same)
        std::abort(); // libFuzzer keeps the input that got here
}

void checkConversion(const std::string& text)
{
    const auto expected = reference::integerOfText(text);
    try {
        const calc::Dimension value = calc::textToInteger(text);
        agree(expected.has_value() && *expected == value);
    } catch (const calc::EConvertError& error) {
        agree(!expected.has_value() && error.message() == "'" + text + "' is not a valid integer value");
    }
}

void checkVolume(const std::uint8_t* data, std::size_t size)
{
    std::int32_t sides[3];
    if (size < sizeof sides + 1)
        return;
    std::memcpy(sides, data, sizeof sides);
    const char separator = char(data[sizeof sides]);
    const calc::Volume volume = calc::Volume::ofCuboid(sides[0], sides[1], sides[2]);
    agree(calc::volumeToText(volume, std::string_view(&separator, 1))
        == reference::volumeText(sides[0], sides[1], sides[2], separator));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkConversion(std::string(reinterpret_cast<const char*>(data), size));
    checkVolume(data, size);
    return 0;
}
