/*
 * Escapes text byte by byte for messages; the quoted form builds on the plain one.
 */
#include "platform/quoted_text.h"

namespace orvik {

std::string PrintableText(std::string_view text, std::size_t maxBytes) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < maxBytes; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Quote and backslash are escaped too, so a bare one never appears in the result. maxBytes
        // counts input bytes; each may become four characters.
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            out += text[i];
        } else {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        }
    }
    return out + (text.size() > maxBytes ? "..." : "");
}

std::string QuotedText(std::string_view text, std::size_t maxBytes) {
    const std::string inner = PrintableText(text, maxBytes);
    const bool cut = text.size() > maxBytes;
    // When cut, the three dots move outside the closing quote: abcd with maxBytes 2 gives "ab"...
    return "\"" + (cut ? inner.substr(0, inner.size() - 3) : inner) + (cut ? "\"..." : "\"");
}

}  // namespace orvik
