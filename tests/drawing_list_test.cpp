// A recorded drawing plays back every call in order; played for some rows only, it leaves out
// what cannot touch them and keeps every setting and the current point.
#include <gtest/gtest.h>

#include "display/drawing_list.h"
#include "recording_canvas.h"

namespace orvik {
namespace {

using namespace orvik::test;

DrawingList Sample() {
    DrawingList list;
    list.SetPenColor(Red);
    list.MoveTo(10, 10);
    list.LineTo(20, 30);   // rows 10 .. 30
    list.LineTo(25, 200);  // rows 30 .. 200
    list.Ellipse(0, 100, 50, 150);
    list.SetTextPixelSize(8);
    list.TextOut(5, 300, "A");  // an 8-pixel text: rows 300 to about 324
    list.SetBrushStyle(BrushStyle::Clear);
    return list;
}

TEST(DrawingListTest, PlaysEveryCallInOrder) {
    RecordingCanvas canvas;
    Sample().Replay(canvas);
    const std::vector<Call> expected{PenColor{Red},
                                     MoveTo{10, 10},
                                     LineTo{20, 30},
                                     LineTo{25, 200},
                                     EllipseCall{0, 100, 50, 150},
                                     TextSize{8},
                                     Text{5, 300, "A"},
                                     BrushStyleCall{BrushStyle::Clear}};
    EXPECT_EQ(canvas.Calls, expected);
}

struct RowsCase {
    std::string name;
    int firstRow, lastRow;
    std::vector<Call> expected;
};

class DrawingListRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(DrawingListRowsTest, LeavesOutWhatCannotTouchTheRows) {
    RecordingCanvas canvas;
    Sample().Replay(canvas, GetParam().firstRow, GetParam().lastRow);
    EXPECT_EQ(canvas.Calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DrawingListRowsTest,
    testing::Values(RowsCase{"above_everything",
                             0,
                             7,
                             {PenColor{Red}, MoveTo{10, 10}, MoveTo{20, 30}, MoveTo{25, 200}, TextSize{8},
                              BrushStyleCall{BrushStyle::Clear}}},
                    RowsCase{"first_line_only",
                             0,
                             9,
                             {PenColor{Red}, MoveTo{10, 10}, LineTo{20, 30}, MoveTo{25, 200}, TextSize{8},
                              BrushStyleCall{BrushStyle::Clear}}},
                    RowsCase{"through_the_ellipse",
                             120,
                             130,
                             {PenColor{Red}, MoveTo{10, 10}, MoveTo{20, 30}, LineTo{25, 200},
                              EllipseCall{0, 100, 50, 150}, TextSize{8}, BrushStyleCall{BrushStyle::Clear}}},
                    RowsCase{"below_the_text_top",
                             320,
                             320,
                             {PenColor{Red}, MoveTo{10, 10}, MoveTo{20, 30}, MoveTo{25, 200}, TextSize{8},
                              Text{5, 300, "A"}, BrushStyleCall{BrushStyle::Clear}}},
                    RowsCase{"far_below",
                             400,
                             500,
                             {PenColor{Red}, MoveTo{10, 10}, MoveTo{20, 30}, MoveTo{25, 200}, TextSize{8},
                              BrushStyleCall{BrushStyle::Clear}}}),
    [](const auto& info) { return info.param.name; });

// A window keeps what it made of a drawing's first calls while the next drawing begins with the
// same calls: any other argument, colour or text, or a drawing that stops short, is not the same.
TEST(DrawingListTest, AHeadIsTheFirstCallsAndOnlyTheSameCallsStartWithIt) {
    const DrawingList whole = Sample();
    for (std::size_t count = 0; count <= whole.Size() + 1; ++count) {
        SCOPED_TRACE(count);
        const DrawingList head = whole.Head(count);
        EXPECT_EQ(head.Size(), std::min(count, whole.Size()));
        EXPECT_TRUE(whole.StartsWith(head));
        EXPECT_EQ(head.StartsWith(whole), count >= whole.Size());
    }
    RecordingCanvas played;
    whole.Head(7).Replay(played);
    EXPECT_EQ(played.Calls.size(), 7U);
    EXPECT_EQ(played.Calls.back(), Call(Text{5, 300, "A"}));

    DrawingList otherText;
    otherText.SetPenColor(Red);
    otherText.MoveTo(10, 10);
    otherText.LineTo(20, 30);
    otherText.LineTo(25, 200);
    otherText.Ellipse(0, 100, 50, 150);
    otherText.SetTextPixelSize(8);
    DrawingList otherEllipse = otherText.Head(4);
    otherEllipse.Ellipse(0, 100, 50, 151);
    otherText.TextOut(5, 300, "B");
    EXPECT_FALSE(whole.StartsWith(otherText));
    EXPECT_FALSE(whole.StartsWith(otherEllipse));
    EXPECT_TRUE(whole.StartsWith(otherText.Head(6)));

    // A head goes on from its own last point, (20, 30): this line spans the rows 5 .. 30.
    DrawingList grown = whole.Head(3);
    grown.LineTo(0, 5);
    RecordingCanvas rows;
    grown.Replay(rows, 20, 25);
    EXPECT_EQ(rows.Calls.back(), Call(LineTo{0, 5}));
}

// A face is ellipses, then lines and texts, then ellipses: where its lines and texts begin and
// end, moves and settings not counted, and a range with none of them.
TEST(DrawingListTest, FindsWhereTheLinesAndTextsBeginAndEnd) {
    DrawingList calls;
    calls.SetPenColor(Red);                  // 0
    calls.Ellipse(0, 0, 100, 100);           // 1
    calls.MoveTo(10, 10);                    // 2
    calls.LineTo(20, 20);                    // 3
    calls.TextOut(5, 5, "000");              // 4
    calls.SetBrushStyle(BrushStyle::Clear);  // 5
    calls.Ellipse(10, 10, 90, 90);           // 6
    calls.MoveTo(1, 1);                      // 7
    EXPECT_EQ(calls.FirstLineOrText(0, calls.Size()), 3U);
    EXPECT_EQ(calls.AfterLastLineOrText(0, calls.Size()), 5U);
    EXPECT_EQ(calls.FirstLineOrText(4, calls.Size()), 4U);
    EXPECT_EQ(calls.AfterLastLineOrText(0, 4), 4U);
    // None: the end of the range, and its start.
    EXPECT_EQ(calls.FirstLineOrText(0, 3), 3U);
    EXPECT_EQ(calls.AfterLastLineOrText(0, 3), 0U);
    EXPECT_EQ(calls.FirstLineOrText(5, calls.Size()), calls.Size());
    EXPECT_EQ(calls.AfterLastLineOrText(5, calls.Size()), 5U);
    // A range beyond the calls ends with them.
    EXPECT_EQ(calls.FirstLineOrText(5, 100), calls.Size());
}

}  // namespace
}  // namespace orvik
