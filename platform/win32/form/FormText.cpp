/*
 * Turns the text of a form description into a tree of FormObject by recursive descent. Parsing
 * runs on two levels: nextLine cuts one trimmed line from rest_ into line_, and the readers of
 * names, values and marks then consume line_ from its front, each leaving it at the first
 * character it did not use. object() ties the two together and calls itself for nested objects.
 * The first mismatch ends the parse through fail, so a caller gets either the whole tree or an
 * EReadError.
 */
#include "form/FormText.h"

#include "errors/EReadError.h"

#include <cstdint>
#include <vector>

namespace platform {

namespace {

bool isNameStart(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')
        || character == '_';
}

bool isNamePart(char character)
{
    return isNameStart(character) || (character >= '0' && character <= '9');
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// Letters of either case give 10 to 15 and anything else -1, whatever base is being read; the
// caller compares the result with its own base.
int hexDigit(char character)
{
    if (isDigit(character))
        return character - '0';
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    return -1;
}

// The lead byte holds the code's high bits and each later byte six more: 0x105 becomes 0xC4 0x85.
// The caller keeps the code to 0x10FFFF at most.
void appendUtf8(std::string& text, std::uint32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads the description a line at a time, each line without its indent.
class Reader {
public:
    explicit Reader(std::string_view text)
        : rest_(text)
    {
    }

    FormObject description()
    {
        if (!nextLine())
            fail("the description is empty");
        FormObject window = object();
        // Blank lines after the last "end" are passed over; anything else there, even a second
        // object, is refused.
        if (nextLine())
            fail("text after the end of the description");
        return window;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const
    {
        throw EReadError(
            "Error reading form description, line " + std::to_string(lineNumber_) + ": " + problem);
    }

    // Blank lines are skipped but still counted, so an error names the line as it stands in the
    // caller's text. False means that the text has run out.
    bool nextLine()
    {
        while (!rest_.empty()) {
            const std::size_t end = rest_.find('\n');
            // On a last line without a line feed, end is npos and substr takes all that is left.
            line_ = rest_.substr(0, end);
            rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
            ++lineNumber_;
            while (!line_.empty() && (line_.back() == '\r' || line_.back() == ' '))
                line_.remove_suffix(1);
            while (!line_.empty() && line_.front() == ' ')
                line_.remove_prefix(1);
            if (!line_.empty())
                return true;
        }
        return false;
    }

    void skipSpaces()
    {
        while (!line_.empty() && line_.front() == ' ')
            line_.remove_prefix(1);
    }

    // Consumes the expected characters only on a match; the spaces before them are gone either
    // way.
    bool take(std::string_view expected)
    {
        skipSpaces();
        if (line_.substr(0, expected.size()) != expected)
            return false;
        line_.remove_prefix(expected.size());
        return true;
    }

    std::string name()
    {
        skipSpaces();
        std::size_t length = 0;
        if (line_.empty() || !isNameStart(line_.front()))
            fail("a name was expected");
        while (length < line_.size() && isNamePart(line_[length]))
            ++length;
        std::string taken(line_.substr(0, length));
        line_.remove_prefix(length);
        return taken;
    }

    // "object Name: Class", its properties and components, and "end".
    FormObject object()
    {
        if (!take("object "))
            fail("\"object\" was expected");
        FormObject read;
        read.name = name();
        if (!take(":"))
            fail("\":\" and the class were expected");
        read.className = name();
        endOfLine();
        for (;;) {
            if (!nextLine())
                fail("\"end\" was expected");
            // The whole line is compared, so a property whose name merely starts with "end" is
            // still read as one.
            if (line_ == "end")
                return read;
            // The space keeps a property such as "objectCount = 1" from being taken for a nested
            // object. The word is only looked at here, since object() consumes it itself.
            if (line_.substr(0, 7) == "object ") {
                read.children.push_back(object());
                continue;
            }
            std::string property = name();
            if (!take("="))
                fail("\"=\" was expected");
            read.properties.emplace_back(std::move(property), value());
            endOfLine();
        }
    }

    void endOfLine()
    {
        skipSpaces();
        if (!line_.empty())
            fail("unexpected text: " + std::string(line_));
    }

    PropertyValue value()
    {
        skipSpaces();
        if (line_.empty())
            fail("a value was expected");
        const char first = line_.front();
        if (first == '\'' || first == '#')
            return PropertyValue::text(text());
        if (first == '$' || first == '-' || isDigit(first))
            return PropertyValue::integer(integer());
        return PropertyValue::name(name());
    }

    // A "$" rules out a sign, and at least one digit must follow. Reading stops at the first
    // character that is no digit of the base, so in "#10'two'" the quote is left for text().
    std::int64_t integer()
    {
        const bool hexadecimal = take("$");
        const bool negative = !hexadecimal && take("-");
        const int base = hexadecimal ? 16 : 10;
        std::int64_t value = 0;
        std::size_t digits = 0;
        for (; digits < line_.size(); ++digits) {
            const int digit = hexDigit(line_[digits]);
            if (digit < 0 || digit >= base)
                break;
            value = value * base + digit;
            // Checked after every digit, so the value is at most 0xFFFFFFFF before the next step
            // and the 64-bit multiplication cannot overflow.
            if (value > 0xFFFFFFFFLL)
                fail("the number is too large");
        }
        if (digits == 0)
            fail("digits were expected");
        line_.remove_prefix(digits);
        return negative ? -value : value;
    }

    // Joins quoted pieces and "#" codes until neither follows: 'a'#10'b' gives a, a line feed and
    // b.
    std::string text()
    {
        std::string read;
        for (;;) {
            if (take("'")) {
                for (;;) {
                    const std::size_t quote = line_.find('\'');
                    if (quote == std::string_view::npos)
                        fail("the text has no closing quote");
                    read += line_.substr(0, quote);
                    line_.remove_prefix(quote + 1);
                    // A quote directly after the closing one stands for a quote in the text, and
                    // the piece goes on. A space between them ends the piece instead: 'a''b' gives
                    // a'b, but 'a' 'b' gives ab.
                    if (line_.empty() || line_.front() != '\'')
                        break;
                    read += '\'';
                    line_.remove_prefix(1);
                }
            } else if (take("#")) {
                const std::int64_t code = integer();
                if (code < 0 || code > 0x10FFFF)
                    fail("no such character");
                appendUtf8(read, static_cast<std::uint32_t>(code));
            } else {
                return read;
            }
        }
    }

    // Both are views into the caller's text, which must outlive the Reader; names and texts are
    // copied out as strings.
    std::string_view rest_;
    std::string_view line_;
    int lineNumber_ = 0;
};

} // namespace

FormObject FormText::parse(std::string_view text)
{
    return Reader(text).description();
}

} // namespace platform
