// What the windows show of the own ship's feed, and the pacing of its redraws.
#include <gtest/gtest.h>

#include <cmath>

#include "nmea/feed_status.h"

namespace orvik {
namespace {

// A feed whose one accepted report came at the given clock reading, so that a test can set the age
// of the figures by choosing the present time.
OwnShipFeed FeedWithFiguresAt(double seconds) {
    OwnShipFeed feed;
    feed.LastGood = GroundMotion{90.0, 12.0};
    feed.LastGoodSeconds = seconds;
    feed.Accepted = 1;
    return feed;
}

// The age is the present time less the time of the last good figures, so a negative one means that
// the clock went back.
struct NoteCase {
    const char* name;
    double ageSeconds;
    const char* note;
};

class FeedAgeNoteTest : public testing::TestWithParam<NoteCase> {};

TEST_P(FeedAgeNoteTest, SaysHowOldTheFiguresAre) {
    EXPECT_EQ(FeedAgeNote(FeedWithFiguresAt(1000.0), 1000.0 + GetParam().ageSeconds), GetParam().note);
}

// Seconds are cut and not rounded: 0.9 reads 0 and 3.2 reads 3. The limit uses the uncut age, so
// 10.0 is still good and 10.01 is not, though both show 10. With a negative or NaN age no number
// is shown.
INSTANTIATE_TEST_SUITE_P(Ages, FeedAgeNoteTest,
                         testing::Values(NoteCase{"just_now", 0.0, "from network, 0 s ago"},
                                         NoteCase{"under_a_second", 0.9, "from network, 0 s ago"},
                                         NoteCase{"three_seconds", 3.2, "from network, 3 s ago"},
                                         NoteCase{"ten_seconds_still_good", 10.0, "from network, 10 s ago"},
                                         NoteCase{"just_over_ten", 10.01, "no own-ship data (last 10 s ago)"},
                                         NoteCase{"a_minute", 61.0, "no own-ship data (last 61 s ago)"},
                                         NoteCase{"clock_set_back", -5.0, "no own-ship data"},
                                         NoteCase{"clock_not_a_number", NAN, "no own-ship data"}),
                         [](const auto& i) { return std::string(i.param.name); });

// Without figures there is no age to give, even when the clock reads zero.
TEST(FeedStatusTest, BeforeAnyFiguresTheWarningStands) {
    EXPECT_EQ(FeedAgeNote(OwnShipFeed{}, 0.0), "no own-ship data");
}

TEST(FeedStatusTest, CountsAndTheLastReason) {
    OwnShipFeed feed;
    EXPECT_EQ(RejectedCountText(feed), "Rejected sentences: 0");
    EXPECT_EQ(LastReasonText(feed), "Last reason: none");
    FeedOwnShipSentence(feed, "$GPVTG,45.0,T,,M,9.0,N,16.7,K*00", 1.0);
    EXPECT_EQ(RejectedCountText(feed), "Rejected sentences: 1");
    // Compared with the feed's own reason, so the wording of the refusal may change without
    // breaking this test.
    EXPECT_EQ(LastReasonText(feed), "Last reason: " + feed.LastReason);
    EXPECT_NE(feed.LastReason, "");
}

// The time of the last redraw is empty before the first one; the delay is the wait in seconds.
struct PaceCase {
    const char* name;
    std::optional<double> last;
    double now;
    double delay;
};

class RedrawPaceTest : public testing::TestWithParam<PaceCase> {};

TEST_P(RedrawPaceTest, AtMostTwoRedrawsASecond) {
    EXPECT_NEAR(RedrawDelaySeconds(RedrawPace{GetParam().last}, GetParam().now), GetParam().delay, 1e-9);
}

// The wait is what remains of half a second: at 5.1 after a redraw at 5.0 it is 0.4. A clock set
// back to 4.0 would give 1.5 by the same sum, so that case must redraw at once.
INSTANTIATE_TEST_SUITE_P(
    Times, RedrawPaceTest,
    testing::Values(PaceCase{"first", std::nullopt, 5.0, 0.0}, PaceCase{"same_moment", 5.0, 5.0, 0.5},
                    PaceCase{"a_tenth_later", 5.0, 5.1, 0.4}, PaceCase{"half_a_second_later", 5.0, 5.5, 0.0},
                    PaceCase{"much_later", 5.0, 60.0, 0.0}, PaceCase{"clock_set_back", 5.0, 4.0, 0.0}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace orvik
