#pragma once

#include <string>
#include <string_view>

// A JSON text written piece by piece: the driver's one answer line to each
// command. Names and strings are written as given; commas come by
// themselves.
class Json {
public:
    Json& beginObject();
    Json& endObject();
    Json& beginArray();
    Json& endArray();
    Json& name(std::string_view key);
    Json& value(std::wstring_view text);
    Json& value(std::string_view utf8Text);
    Json& value(const char* utf8Text) { return value(std::string_view(utf8Text)); }
    Json& value(long long number);
    Json& value(bool truth);
    Json& null();

    template <typename Value> Json& field(std::string_view key, const Value& fieldValue)
    {
        return name(key).value(fieldValue);
    }

    const std::string& text() const { return text_; }

private:
    void separate();
    void quoted(std::string_view utf8Text);

    std::string text_;
    bool needsComma_ = false;
};
