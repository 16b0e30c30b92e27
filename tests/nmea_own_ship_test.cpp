// The own ship's course and speed from the receiver's RMC and VTG sentences: sound sentences
// of several talkers and versions give their figures; broken, void or implausible ones give a
// reason, change nothing in the feed and are counted. The checksums of the sentences below
// were worked out by an outside NMEA library, not by Orvik.
#include "nmea/own_ship_feed.h"
#include "nmea/own_ship_sentence.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orvik {
namespace {

// A sound sentence, with the figures known before the feed sees anything else.
constexpr const char* FirstGood = "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A*25\r\n";
// These figures must stay in step with FirstGood: 54.7 is its true course, marked T, and 5.5 its
// speed in knots, marked N. The magnetic course 34.4 and the 10.2 km/h beside them are not used.
constexpr GroundMotion FirstGoodMotion{54.7, 5.5};
// An arbitrary reading of the clock. The later times in the tests, such as 101.0 or 110.01, are
// chosen by their distance from it.
constexpr double FirstGoodSeconds = 100.0;

// ---------------------------------------------------------------------------------------
// Accepted sentences

struct GoodCase {
    std::string name;
    std::string line;
    double courseDeg;
    double speedKn;
    // GoogleTest finds this friend by its argument's type and uses it to describe a row, so a
    // failure shows the sentence itself.
    friend void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name << " '" << c.line << "'"; }
};

// Each row runs through both tests below, first the parser alone and then a feed that already
// holds figures.
class OwnShipAccepts : public testing::TestWithParam<GoodCase> {};

TEST_P(OwnShipAccepts, GivesCourseAndSpeed) {
    const GoodCase& c = GetParam();
    const OwnShipReading reading = ParseOwnShipSentence(c.line);
    // ASSERT rather than EXPECT: the test has to stop here when there is no motion, because the
    // lines below dereference it. The parser's reason is printed to tell why.
    ASSERT_TRUE(reading.Motion.has_value()) << reading.Reason;
    EXPECT_EQ(reading.Reason, "");
    EXPECT_FALSE(reading.OtherType);
    EXPECT_DOUBLE_EQ(reading.Motion->CourseDeg, c.courseDeg);
    EXPECT_DOUBLE_EQ(reading.Motion->SpeedKn, c.speedKn);
}

TEST_P(OwnShipAccepts, ReplacesTheFeedsFiguresAndTheirTime) {
    const GoodCase& c = GetParam();
    OwnShipFeed feed;
    // The feed is filled first so that the row has something to replace. Three rows carry the same
    // 54.7 and 5.5 as FirstGood; for those only the count and the new time 107.5 show that the
    // second sentence was taken.
    FeedOwnShipSentence(feed, FirstGood, FirstGoodSeconds);
    FeedOwnShipSentence(feed, c.line, 107.5);
    EXPECT_EQ(feed.Accepted, 2u);
    EXPECT_EQ(feed.Rejected, 0u);
    ASSERT_TRUE(feed.LastGood.has_value());
    EXPECT_EQ(*feed.LastGood, (GroundMotion{c.courseDeg, c.speedKn}));
    EXPECT_EQ(feed.LastGoodSeconds, 107.5);
    EXPECT_EQ(feed.LastReason, "");
}

// RMC gives the speed before the course and VTG the course before the speed, while the rows end
// with course, then speed: "022.4,084.4" in the first RMC row becomes 84.4, 22.4. A course of 360
// reads as 0, and 50.0 knots is still accepted. In the row with a navigational status the V is the
// thirteenth field and does not void the sentence; the A in the second field decides. A missing
// line end, or CR or LF alone, does no harm.
INSTANTIATE_TEST_SUITE_P(
    Nmea, OwnShipAccepts,
    testing::Values(
        GoodCase{"gp_rmc_eleven_fields",
                 "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n", 84.4, 22.4},
        GoodCase{"gn_rmc_with_mode",
                 "$GNRMC,083559.00,A,5932.12345,N,01802.54321,E,12.50,271.3,150625,,,A*40\r\n", 271.3, 12.5},
        GoodCase{"gn_rmc_with_mode_and_navigational_status",
                 "$GNRMC,083600.00,A,5932.12345,N,01802.54321,E,0.0,0.0,150625,,,D,V*31\r\n", 0.0, 0.0},
        GoodCase{"gl_rmc_without_line_end",
                 "$GLRMC,220516,A,5133.82,N,00042.24,W,17.8,231.8,130694,004.2,W*5F", 231.8, 17.8},
        GoodCase{"gp_vtg_with_mode", "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A*25\r\n", 54.7, 5.5},
        GoodCase{"ii_vtg_without_mode_course_360_reads_0", "$IIVTG,360.0,T,,M,50.0,N,92.6,K*7A\r\n", 0.0,
                 50.0},
        GoodCase{"ga_vtg_whole_numbers_lf_only", "$GAVTG,90,T,,M,7,N,13,K,D*0B\n", 90.0, 7.0},
        GoodCase{"in_vtg_leading_and_trailing_point", "$INVTG,.5,T,,M,0.,N,0.,K,A*28\r\n", 0.5, 0.0},
        GoodCase{"gp_vtg_just_under_the_limits", "$GPVTG,359.99,T,,M,49.999,N,92.6,K,E*3F\r\n", 359.99,
                 49.999},
        GoodCase{"lower_case_checksum", "$GAVTG,90,T,,M,7,N,13,K,D*0b\r\n", 90.0, 7.0},
        GoodCase{"cr_only", "$GAVTG,90,T,,M,7,N,13,K,D*0B\r", 90.0, 7.0},
        // 80 characters, so 82 with the CR LF: the longest allowed.
        GoodCase{"longest_with_line_end",
                 "$GPVTG,054.7,T,,M,5.50000000000000000000000000000000000000000000000000,N,,K,A*15\r\n", 54.7,
                 5.5},
        GoodCase{"longest_without_line_end",
                 "$GPVTG,054.7,T,,M,5.50000000000000000000000000000000000000000000000000,N,,K,A*15", 54.7,
                 5.5}),
    [](const testing::TestParamInfo<GoodCase>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// Rejected sentences

struct BadCase {
    std::string name;
    std::string line;
    // Compared in full, so a change of wording in the parser has to be made here too.
    std::string reason;
    // Prints the name only; some of these lines hold bytes that cannot be printed.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class OwnShipRejects : public testing::TestWithParam<BadCase> {};

TEST_P(OwnShipRejects, GivesTheReason) {
    const BadCase& c = GetParam();
    const OwnShipReading reading = ParseOwnShipSentence(c.line);
    EXPECT_FALSE(reading.Motion.has_value());
    EXPECT_EQ(reading.Reason, c.reason);
    // A refused sentence is kept apart from a sound one of another type, although neither gives a
    // motion.
    EXPECT_FALSE(reading.OtherType);
}

TEST_P(OwnShipRejects, ChangesNothingAndIsCounted) {
    const BadCase& c = GetParam();
    OwnShipFeed feed;
    FeedOwnShipSentence(feed, FirstGood, FirstGoodSeconds);
    // Fed one second after the good sentence, so that a feed which wrongly took over the time
    // would show 101 instead of 100.
    const OwnShipReading reading = FeedOwnShipSentence(feed, c.line, 101.0);
    EXPECT_FALSE(reading.Motion.has_value());
    EXPECT_EQ(feed.Accepted, 1u);
    // Exactly one count goes up. Accepted stays at the 1 from FirstGood, and OtherTypes stays at
    // 0.
    EXPECT_EQ(feed.Rejected, 1u);
    EXPECT_EQ(feed.OtherTypes, 0u);
    EXPECT_EQ(feed.LastReason, c.reason);
    ASSERT_TRUE(feed.LastGood.has_value());
    EXPECT_EQ(*feed.LastGood, FirstGoodMotion);
    EXPECT_EQ(feed.LastGoodSeconds, FirstGoodSeconds);
}

// The length has to be given: the first byte is zero, so a string built from the bare literal
// would be empty and be refused as an empty line instead.
const std::string Garbage("\x00\xff\x24\x47\x50\x52\x4d\x43\x2c\x8f\x13\x7f\xfe\r\n", 14);

// The checksum is an exclusive or of the characters, blind to their order. Swapping N and K in the
// VTG units therefore leaves 25 correct, and only the check of the units catches it. The status
// and mode rows likewise carry correct checksums, so that the later checks are reached. A minus
// sign is read as part of a number and then fails the range; a plus sign, an exponent, nan and inf
// are not numbers at all. The course just over 360 is written in full, since six digits would show
// it as 360.
INSTANTIATE_TEST_SUITE_P(
    Nmea, OwnShipRejects,
    testing::Values(
        BadCase{"wrong_checksum", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B\r\n",
                "bad checksum"},
        BadCase{"figure_changed_on_the_way",
                "$GPRMC,123519,A,4807.038,N,01131.000,E,022.5,084.4,230394,003.1,W*6A\r\n", "bad checksum"},
        BadCase{"checksum_one_digit", "$GAVTG,90,T,,M,7,N,13,K,D*B\r\n", "bad checksum"},
        BadCase{"checksum_not_hex", "$GAVTG,90,T,,M,7,N,13,K,D*0G\r\n", "bad checksum"},
        BadCase{"no_checksum", "$GAVTG,90,T,,M,7,N,13,K,D\r\n", "no checksum"},
        BadCase{"no_dollar", "GAVTG,90,T,,M,7,N,13,K,D*0B\r\n", "no $ at start"},
        BadCase{"status_v", "$GPRMC,123519,V,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*7D\r\n",
                "status V (void)"},
        BadCase{"status_x", "$GPRMC,123519,X,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*73\r\n",
                "status not A"},
        BadCase{"mode_n", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,N*08\r\n",
                "mode N (not valid)"},
        BadCase{"missing_fields", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1*11\r\n",
                "missing fields"},
        BadCase{"too_many_fields",
                "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A,V,X*09\r\n",
                "too many fields"},
        BadCase{"vtg_units_swapped", "$GPVTG,054.7,T,034.4,M,005.5,K,010.2,N,A*25\r\n", "bad units"},
        BadCase{"speed_nan", "$GPRMC,123519,A,4807.038,N,01131.000,E,nan,084.4,230394,003.1,W*21\r\n",
                "speed not a number"},
        BadCase{"course_inf", "$GPVTG,inf,T,,M,5.5,N,10.2,K,A*71\r\n", "course not a number"},
        BadCase{"speed_exponent", "$GPVTG,054.7,T,,M,1e1,N,,K,A*6E\r\n", "speed not a number"},
        BadCase{"speed_plus_sign", "$GPVTG,054.7,T,,M,+5.5,N,,K,A*0E\r\n", "speed not a number"},
        BadCase{"speed_blank", "$GPVTG,054.7,T,,M, 5.5,N,,K,A*05\r\n", "speed not a number"},
        BadCase{"speed_two_points", "$GPVTG,054.7,T,,M,1.2.3,N,,K,A*3B\r\n", "speed not a number"},
        BadCase{"speed_minus_only", "$GPVTG,054.7,T,,M,-,N,,K,A*26\r\n", "speed not a number"},
        BadCase{"speed_point_only", "$GPVTG,054.7,T,,M,.,N,,K,A*25\r\n", "speed not a number"},
        BadCase{"speed_99", "$GPVTG,054.7,T,,M,99,N,183.3,K,A*2C\r\n", "speed 99 out of range"},
        BadCase{"speed_negative", "$GPVTG,054.7,T,,M,-1.5,N,,K,A*0C\r\n", "speed -1.5 out of range"},
        BadCase{"course_361", "$GPVTG,361,T,,M,5.5,N,10.2,K,A*24\r\n", "course 361 out of range"},
        BadCase{"speed_far_out_shortened",
                "$GPRMC,3,A,,3.,E,$,-66666666666666666666666666666666666666666666660,5,6,1,*46\r\n",
                "speed -6.66667e+46 out of range"},
        BadCase{"course_just_over_360_in_full", "$GPVTG,360.00000000001,T,,M,5.5,N,,K,A*27\r\n",
                "course 360.00000000001 out of range"},
        BadCase{"course_empty", "$GPVTG,,T,,M,5.5,N,10.2,K,A*10\r\n", "course empty"},
        BadCase{"speed_empty", "$GPRMC,123519,A,4807.038,N,01131.000,E,,084.4,230394,003.1,W*40\r\n",
                "speed empty"},
        // 81 characters, so 83 with the CR LF, with or without it.
        BadCase{"one_too_long_with_line_end",
                "$GPVTG,054.7,T,,M,5.500000000000000000000000000000000000000000000000000,N,,K,A*25\r\n",
                "too long"},
        BadCase{"one_too_long_without_line_end",
                "$GPVTG,054.7,T,,M,5.500000000000000000000000000000000000000000000000000,N,,K,A*25",
                "too long"},
        BadCase{"line_of_300_characters", "$GPVTG,054.7,T,,M,5.5,N," + std::string(276, '0'), "too long"},
        BadCase{"binary_garbage", Garbage, "not printable ASCII"},
        BadCase{"line_end_inside", "$GAVTG,90,T,,M,\r\n7,N,13,K,D*0B\r\n", "not printable ASCII"},
        BadCase{"empty_line", "\r\n", "empty line"}, BadCase{"nothing", "", "empty line"},
        BadCase{"tab_inside", "$GAVTG,90,T,,M,7,N,13,K,D\t*0B\r\n", "not printable ASCII"},
        BadCase{"bad_address", "$GP-MC,A*59", "bad address"}, BadCase{"no_address", "$,A*6D", "no address"}),
    [](const testing::TestParamInfo<BadCase>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// Sound sentences of other types: counted apart, neither figures nor errors.

struct OtherCase {
    std::string name;
    std::string line;
    friend void PrintTo(const OtherCase& c, std::ostream* os) { *os << c.name << " '" << c.line << "'"; }
};

// The rows are well-formed sentences with correct checksums that are neither RMC nor VTG.
class OwnShipOtherTypes : public testing::TestWithParam<OtherCase> {};

TEST_P(OwnShipOtherTypes, AreCountedApartAndLeaveTheLastReason) {
    const OtherCase& c = GetParam();
    OwnShipFeed feed;
    FeedOwnShipSentence(feed, FirstGood, FirstGoodSeconds);
    // A refused sentence goes in before the row, so that LastReason holds a text which the row
    // could wrongly overwrite or clear.
    FeedOwnShipSentence(feed, "$GPVTG,054.7,T,,M,99,N,183.3,K,A*2C", 101.0);
    const OwnShipReading reading = FeedOwnShipSentence(feed, c.line, 102.0);
    EXPECT_FALSE(reading.Motion.has_value());
    EXPECT_TRUE(reading.OtherType);
    // The reading names its reason to the caller, but the feed does not keep it: LastReason below
    // is still that of the speed of 99.
    EXPECT_EQ(reading.Reason, "not RMC or VTG");
    EXPECT_EQ(feed.Accepted, 1u);
    EXPECT_EQ(feed.Rejected, 1u);
    EXPECT_EQ(feed.OtherTypes, 1u);
    EXPECT_EQ(feed.LastReason, "speed 99 out of range");
    EXPECT_EQ(*feed.LastGood, FirstGoodMotion);
}

// PGRMC holds the same letters as GPRMC in another order, so the checksum 6A is right for both and
// cannot tell them apart. The whole address must be looked at: going by its last three letters
// would take this sentence's figures as the own ship's.
INSTANTIATE_TEST_SUITE_P(
    Nmea, OwnShipOtherTypes,
    testing::Values(OtherCase{"gga", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"},
                    // A maker's own sentence whose name merely ends in RMC.
                    OtherCase{"proprietary_ending_in_rmc",
                              "$PGRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n"}),
    [](const testing::TestParamInfo<OtherCase>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// Stale figures

struct StaleCase {
    std::string name;
    // False leaves the feed without any good sentence, and the figures then count as stale from
    // the start.
    bool anyGood;
    double clockSeconds;  // the good sentence came at FirstGoodSeconds
    bool stale;
    friend void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }
};

class OwnShipStale : public testing::TestWithParam<StaleCase> {};

TEST_P(OwnShipStale, AfterTenSeconds) {
    const StaleCase& c = GetParam();
    OwnShipFeed feed;
    // The good sentence must go in before the refused one, as its time is the one from which the
    // age is measured.
    if (c.anyGood) {
        FeedOwnShipSentence(feed, FirstGood, FirstGoodSeconds);
    }
    // Rejected sentences after it do not freshen the figures.
    FeedOwnShipSentence(feed, "$GPVTG,054.7,T,,M,99,N,183.3,K,A*2C", c.clockSeconds);
    // Asked at the very moment of the refused sentence: if that one had set the time, the age
    // would be 0 and the rows past ten seconds would fail.
    EXPECT_EQ(IsStale(feed, c.clockSeconds), c.stale);
}

// The limit itself still counts as fresh: 110 - 100 = 10 seconds is not stale, 10.01 is. At 99 the
// clock stands before the good sentence, an age of -1, which is stale too; a test of "more than
// ten" alone would call it fresh.
INSTANTIATE_TEST_SUITE_P(Nmea, OwnShipStale,
                         testing::Values(StaleCase{"nothing_yet", false, 100.0, true},
                                         StaleCase{"just_in", true, 100.0, false},
                                         StaleCase{"nine_seconds", true, 109.0, false},
                                         StaleCase{"ten_seconds", true, 110.0, false},
                                         StaleCase{"a_little_over_ten_seconds", true, 110.01, true},
                                         StaleCase{"a_minute", true, 160.0, true},
                                         StaleCase{"clock_set_back", true, 99.0, true}),
                         [](const testing::TestParamInfo<StaleCase>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// Whole datagrams

constexpr const char* Gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
// Keeps its CR LF, so that it can be joined to other sentences in one datagram.
constexpr const char* SpeedOutOfRange = "$GPVTG,054.7,T,,M,99,N,183.3,K,A*2C\r\n";

struct DatagramCase {
    std::string name;
    std::string datagram;
    // In each row this is the sum of the three counts that follow: a reading is counted once, as
    // accepted, refused or of another type.
    std::size_t readings;
    std::uint64_t accepted, rejected, otherTypes;
    std::string lastReason;
    friend void PrintTo(const DatagramCase& c, std::ostream* os) { *os << c.name; }
};

class OwnShipDatagram : public testing::TestWithParam<DatagramCase> {};

TEST_P(OwnShipDatagram, CountsEverySentenceAndAnEmptyDatagramAsRejected) {
    const DatagramCase& c = GetParam();
    OwnShipFeed feed;
    // One time, 5.0, serves for the whole datagram, however many sentences it holds.
    const std::vector<OwnShipReading> readings = FeedOwnShipDatagram(feed, c.datagram, 5.0);
    EXPECT_EQ(readings.size(), c.readings);
    EXPECT_EQ(feed.Accepted, c.accepted);
    EXPECT_EQ(feed.Rejected, c.rejected);
    EXPECT_EQ(feed.OtherTypes, c.otherTypes);
    EXPECT_EQ(feed.LastReason, c.lastReason);
    // The feed starts empty, so it has figures exactly when the row has an accepted sentence. Each
    // accepted one carries the figures of FirstGood, which is why one expected motion serves all
    // the rows.
    EXPECT_EQ(feed.LastGood.has_value(), c.accepted > 0);
    if (c.accepted > 0) {
        EXPECT_EQ(*feed.LastGood, FirstGoodMotion);
        EXPECT_EQ(feed.LastGoodSeconds, 5.0);
    }
}

// Line ends alone make one refused reading, "empty datagram", where the sentence parser would say
// "empty line". Between two sentences a blank line is passed over and adds no reading: the last
// row gives 2, not 3.
INSTANTIATE_TEST_SUITE_P(
    Nmea, OwnShipDatagram,
    testing::Values(
        DatagramCase{"empty", "", 1, 0, 1, 0, "empty datagram"},
        DatagramCase{"line_end_only", "\r\n", 1, 0, 1, 0, "empty datagram"},
        DatagramCase{"line_feeds_only", "\n\n", 1, 0, 1, 0, "empty datagram"},
        DatagramCase{"one_sentence", FirstGood, 1, 1, 0, 0, ""},
        DatagramCase{"line_feed_alone", "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A*25\n", 1, 1, 0, 0, ""},
        DatagramCase{"without_line_end", "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A*25", 1, 1, 0, 0, ""},
        DatagramCase{"good_and_other_type", std::string(FirstGood) + Gga, 2, 1, 0, 1, ""},
        DatagramCase{"good_then_refused", std::string(FirstGood) + SpeedOutOfRange, 2, 1, 1, 0,
                     "speed 99 out of range"},
        DatagramCase{"blank_line_between", std::string(FirstGood) + "\r\n" + Gga, 2, 1, 0, 1, ""}),
    [](const testing::TestParamInfo<DatagramCase>& i) { return i.param.name; });

TEST(OwnShipFeedTest, AnEmptyDatagramKeepsTheGoodFiguresAndGivesItsReason) {
    OwnShipFeed feed;
    FeedOwnShipDatagram(feed, FirstGood, FirstGoodSeconds);
    // Nothing arrived to be parsed, yet one reading comes back, so the caller has a reason to
    // show.
    const std::vector<OwnShipReading> readings = FeedOwnShipDatagram(feed, "", 101.0);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_FALSE(readings[0].Motion.has_value());
    EXPECT_FALSE(readings[0].OtherType);
    EXPECT_EQ(readings[0].Reason, "empty datagram");
    EXPECT_EQ(feed.Accepted, 1u);
    EXPECT_EQ(feed.Rejected, 1u);
    EXPECT_EQ(feed.LastReason, "empty datagram");
    EXPECT_EQ(*feed.LastGood, FirstGoodMotion);
    EXPECT_EQ(feed.LastGoodSeconds, FirstGoodSeconds);
}

TEST(OwnShipFeedTest, CountsAndKeepsTheLastReasonOverASequence) {
    OwnShipFeed feed;
    // A new feed has no reason yet.
    EXPECT_EQ(feed.LastReason, "");
    FeedOwnShipSentence(feed, "$GPRMC,123519,V,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*7D", 1.0);
    FeedOwnShipSentence(feed, FirstGood, 2.0);
    FeedOwnShipSentence(feed, "$GPVTG,361,T,,M,5.5,N,10.2,K,A*24", 3.0);
    FeedOwnShipSentence(feed, "$GLRMC,220516,A,5133.82,N,00042.24,W,17.8,231.8,130694,004.2,W*5F", 4.0);
    // The sentence before with a 3 put into its speed, 17.8 becoming 173.8, and a checksum to
    // match, so that the range check is what refuses it.
    FeedOwnShipSentence(feed, "$GLRMC,220516,A,5133.82,N,00042.24,W,173.8,231.8,130694,004.2,W*6C", 5.0);
    FeedOwnShipSentence(feed, "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", 6.0);
    EXPECT_EQ(feed.Accepted, 2u);
    EXPECT_EQ(feed.Rejected, 3u);
    EXPECT_EQ(feed.OtherTypes, 1u);
    // The reason from second 5 outlasts the GGA sentence at second 6.
    EXPECT_EQ(feed.LastReason, "speed 173.8 out of range");
    ASSERT_TRUE(feed.LastGood.has_value());
    EXPECT_EQ(*feed.LastGood, (GroundMotion{231.8, 17.8}));
    // The figures and their time both come from the sentence at second 4, the last one accepted,
    // and the two after it move neither.
    EXPECT_EQ(feed.LastGoodSeconds, 4.0);
}

}  // namespace
}  // namespace orvik
