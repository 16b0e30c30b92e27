// The framing shared by every sentence: the checksum, a whole sentence from its body, and a
// received line cut into its address and fields. The checksums below were worked out by an
// outside NMEA library, not by Orvik.
#include "nmea/sentence.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orvik {
namespace {

// One row drives all three SentenceFraming tests, so body and sentence must agree: sentence is
// '$', body, '*' and two hex digits.
struct FrameCase {
    std::string name;
    std::string body;
    std::string sentence;  // as the outside library writes it, without the line end
    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in
    // failure messages instead of the raw bytes of the struct.
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
};

class SentenceFraming : public testing::TestWithParam<FrameCase> {};

TEST_P(SentenceFraming, ChecksumIsTheTwoHexDigitsAfterTheStar) {
    const FrameCase& c = GetParam();
    // Works only because sentence carries no line end; with CR LF attached, the last two
    // characters would not be the digits. For "$GPRMC*4B" this takes "4B", which base 16 turns
    // into 75, the XOR of the five letters.
    const std::string hex = c.sentence.substr(c.sentence.size() - 2);
    EXPECT_EQ(SentenceChecksum(c.body), std::stoi(hex, nullptr, 16));
}

TEST_P(SentenceFraming, FramedSentenceIsTheSentenceWithCrLf) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(FramedSentence(c.body), c.sentence + "\r\n");
}

TEST_P(SentenceFraming, ReadsBackItsAddressAndFields) {
    const FrameCase& c = GetParam();
    // A temporary passed straight to ReadSentence would be gone before the loop below reads the
    // fields.
    const std::string line = c.sentence + "\r\n";  // the fields point into it
    const FrameReading reading = ReadSentence(line);
    // Stops the test here on a refused line, since the lines below dereference the optional.
    ASSERT_TRUE(reading.Sentence.has_value()) << reading.Reason;
    // Rebuilds the body with a comma before each field, so an empty field shows up as two commas
    // in a row, as in "T,,M", and an address alone gets no comma.
    std::string joined(reading.Sentence->Address);
    for (const std::string_view field : reading.Sentence->Fields) {
        joined += ',';
        joined += field;
    }
    EXPECT_EQ(joined, c.body);
}

// The last argument turns name into part of the test's name, so names must be unique within the
// suite and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Nmea, SentenceFraming,
    testing::Values(
        FrameCase{"rmc", "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W",
                  "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A"},
        FrameCase{"address_only", "GPRMC", "$GPRMC*4B"},
        FrameCase{"letters_in_the_data", "GPAAM,A,A,0.10,N,WPTNME", "$GPAAM,A,A,0.10,N,WPTNME*32"},
        FrameCase{"one_digit_checksum_gets_a_leading_zero", "GAVTG,90,T,,M,7,N,13,K,D",
                  "$GAVTG,90,T,,M,7,N,13,K,D*0B"},
        FrameCase{"tracked_target", "RATTM,03,4.12,14.0,T,15.3,123.4,T,4.00,5.0,N,ORVIK C,T,,101000.00,M",
                  "$RATTM,03,4.12,14.0,T,15.3,123.4,T,4.00,5.0,N,ORVIK C,T,,101000.00,M*22"}),
    [](const testing::TestParamInfo<FrameCase>& i) { return i.param.name; });

struct FieldsCase {
    std::string name;
    std::string line;
    std::string address;
    std::vector<std::string> fields;
    friend void PrintTo(const FieldsCase& c, std::ostream* os) { *os << c.name; }
};

class SentenceCutting : public testing::TestWithParam<FieldsCase> {};

// Compares the fields one by one, which pins their count as well as their text.
TEST_P(SentenceCutting, AreCutAtTheCommas) {
    const FieldsCase& c = GetParam();
    const FrameReading reading = ReadSentence(c.line);
    ASSERT_TRUE(reading.Sentence.has_value()) << reading.Reason;
    EXPECT_EQ(reading.Sentence->Address, c.address);
    // Copies the fields into owning strings, because a vector of views has no == with a vector of
    // strings.
    EXPECT_EQ(std::vector<std::string>(reading.Sentence->Fields.begin(), reading.Sentence->Fields.end()),
              c.fields);
}

// Commas separate, so "M,,*47" ends in two empty fields after M, giving 14 in all, while a line
// without commas gives an empty list, not one empty field. Lines with and without CR LF are both
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Nmea, SentenceCutting,
    testing::Values(FieldsCase{"no_fields", "$GPRMC*4B", "GPRMC", {}},
                    FieldsCase{"empty_fields_at_the_end",
                               "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n",
                               "GPGGA",
                               {"123519", "4807.038", "N", "01131.000", "E", "1", "08", "0.9", "545.4", "M",
                                "46.9", "M", "", ""}},
                    FieldsCase{"empty_fields_inside",
                               "$IIVTG,360.0,T,,M,50.0,N,92.6,K*7A",
                               "IIVTG",
                               {"360.0", "T", "", "M", "50.0", "N", "92.6", "K"}}),
    [](const testing::TestParamInfo<FieldsCase>& i) { return i.param.name; });

// The literal's characters last for the whole program, so here no named string has to outlive the
// reading.
TEST(SentenceReading, ALiteralLineCanBeRead) {
    const FrameReading reading = ReadSentence("$GPRMC*4B");
    ASSERT_TRUE(reading.Sentence.has_value()) << reading.Reason;
    EXPECT_EQ(reading.Sentence->Address, "GPRMC");
}

}  // namespace
}  // namespace orvik
