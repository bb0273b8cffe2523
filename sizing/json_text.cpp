#include "sizing/json_text.h"

#include "sizing/text_list.h"

#include <cstdio>

namespace pl {

namespace {

constexpr std::string_view Replacement = "\\ufffd";

bool IsContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

// The length of the well-formed UTF-8 sequence at text[i] (Unicode's table of well-formed byte
// sequences: no overlong forms, no surrogates, nothing past U+10FFFF), or 0 with *invalid set to
// the length of the ill-formed part to replace.
std::size_t SequenceAt(std::string_view text, std::size_t i, std::size_t* invalid)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondMin = lead == 0xE0 ? 0xA0 : 0x80;
        secondMax = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        *invalid = 1;
        return 0;
    }
    std::size_t n = 1;
    for (; n < length && i + n < text.size(); ++n) {
        const auto byte = static_cast<unsigned char>(text[i + n]);
        const bool fits = n == 1 ? byte >= secondMin && byte <= secondMax : IsContinuation(byte);
        if (!fits)
            break;
    }
    if (n == length)
        return length;
    *invalid = n;
    return 0;
}

} // namespace

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
            ++i;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(byte));
            quoted += escape;
            ++i;
        } else if (byte < 0x80) {
            quoted += c;
            ++i;
        } else {
            std::size_t invalid = 0;
            const std::size_t length = SequenceAt(text, i, &invalid);
            if (length > 0) {
                quoted += text.substr(i, length);
                i += length;
            } else {
                quoted += Replacement;
                i += invalid;
            }
        }
    }
    return quoted + "\"";
}

std::string JsonStrings(const std::vector<std::string>& texts)
{
    std::string list;
    for (const std::string& text : texts)
        AppendListed(list, JsonString(text), ", ");
    return "[" + list + "]";
}

void TJsonObject::Raw(std::string_view name, std::string_view value)
{
    AppendListed(m_fields, JsonString(name), m_separator);
    m_fields += ": ";
    m_fields += value;
}

std::string TJsonObject::Closed(std::string_view open, std::string_view close) const
{
    std::string text(open);
    text += m_fields;
    text += close;
    return text;
}

} // namespace pl
