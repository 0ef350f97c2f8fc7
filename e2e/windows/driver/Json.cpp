/*
 * Appends JSON to one string and tracks in needsComma_ whether the next piece must be preceded by
 * a comma. Opening a container or writing a name clears the flag; a value or a closing bracket
 * sets it. Nesting is not checked, so callers must pair begin with end and follow each name with
 * one value.
 */
#include "Json.h"

#include <windows.h>

#include <cstdio>

Json& Json::beginObject()
{
    separate();
    text_ += '{';
    needsComma_ = false;
    return *this;
}

Json& Json::endObject()
{
    text_ += '}';
    needsComma_ = true;
    return *this;
}

Json& Json::beginArray()
{
    separate();
    text_ += '[';
    needsComma_ = false;
    return *this;
}

Json& Json::endArray()
{
    text_ += ']';
    needsComma_ = true;
    return *this;
}

Json& Json::name(std::string_view key)
{
    separate();
    quoted(key);
    text_ += ':';
    needsComma_ = false;
    return *this;
}

Json& Json::value(std::wstring_view text)
{
    // A length of 0 is an error to WideCharToMultiByte, so empty text skips it. The first call
    // only measures.
    std::string utf8;
    if (!text.empty()) {
        const int length = static_cast<int>(text.size());
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
        utf8.resize(static_cast<std::size_t>(bytes));
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    }
    return value(std::string_view(utf8));
}

Json& Json::value(std::string_view utf8Text)
{
    separate();
    quoted(utf8Text);
    needsComma_ = true;
    return *this;
}

// Callers cast other integer types to long long, as the call would otherwise be ambiguous with the
// bool overload.
Json& Json::value(long long number)
{
    separate();
    text_ += std::to_string(number);
    needsComma_ = true;
    return *this;
}

Json& Json::value(bool truth)
{
    separate();
    text_ += truth ? "true" : "false";
    needsComma_ = true;
    return *this;
}

Json& Json::null()
{
    separate();
    text_ += "null";
    needsComma_ = true;
    return *this;
}

void Json::separate()
{
    if (needsComma_)
        text_ += ',';
}

void Json::quoted(std::string_view utf8Text)
{
    text_ += '"';
    for (const char character : utf8Text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto code = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            text_ += '\\';
            text_ += character;
        } else if (code < 0x20) {
            char escaped[8];
            // Escaping line ends keeps the answer on one line.
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            text_ += escaped;
        } else {
            text_ += character;
        }
    }
    text_ += '"';
}
