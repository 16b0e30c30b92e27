// NMEA 0183 sentence framing, both ways: the checksum, a whole sentence from its body, and a
// received line checked and cut into its address and data fields. What the fields of a
// sentence mean is left to the sentence's own file (tracked targets out, own ship in).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The longest sentence, from the '$' up to and including the CR LF that ends the line.
inline constexpr std::size_t MaxSentenceLength = 82;

// XOR of the characters between the '$' and the '*'.
std::uint8_t SentenceChecksum(std::string_view body);

// The whole sentence of a body ("RATTM,01,..."): '$', the body, '*', the checksum as two
// upper-case hex digits, CR LF. It does not check the length: see MaxSentenceLength.
std::string FramedSentence(std::string_view body);

// A received sentence whose framing and checksum are sound. The views point into the line
// that was read, which must outlive them.
struct SentenceFields {
    std::string_view Address;              // talker and type, "GPRMC"; proprietary ones are longer
    std::vector<std::string_view> Fields;  // the data fields after the address, possibly empty
};

// Either the sentence or why it was turned away: a short text for the settings window.
struct FrameReading {
    std::optional<SentenceFields> Sentence;
    std::string Reason;
};

// Checks a received line and cuts it into its fields. The line may end in CR LF, LF or CR,
// or in nothing (a reader that split at the line ends). It must hold at most
// MaxSentenceLength characters counted with a CR LF, printable ASCII only, start with '$',
// and end in '*' and two hex digits (either case) equal to the checksum of the body. The
// address is what stands before the first comma: letters and digits only.
FrameReading ReadSentence(std::string_view line);
// A line about to go away would leave the fields pointing nowhere; a literal stays.
FrameReading ReadSentence(std::string&& line) = delete;
inline FrameReading ReadSentence(const char* line) {
    return ReadSentence(std::string_view(line));
}

}  // namespace orvik
