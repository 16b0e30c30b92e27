// Texts from outside (a typed code, a field of a file) as the messages quote them:
// in double quotes, every byte outside printable ASCII as \xNN, cut after a number of bytes,
// so a message never carries a line break or a broken UTF-8 sequence into a window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvik {

// "\"P-1-\\xE2\\x80\\x94\"" for P-1-—; a text cut short ends with "...".
std::string QuotedText(std::string_view text, std::size_t maxBytes = 40);

// The same without the quotes, for a text that a message shows as it stands.
std::string PrintableText(std::string_view text, std::size_t maxBytes = 160);

}  // namespace orvik
