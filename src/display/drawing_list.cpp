/*
 * Records surface calls as small entries of up to four integers and plays them back on another
 * canvas: all of them, those of an index range, or those that can touch given rows. The rows a
 * line or a text may touch depend on earlier calls, so the current row and the text size are
 * tracked while recording, and a copied beginning works them out again. Strings are kept in a
 * second vector, which a text entry points into by index, so both vectors must be cut together.
 */
#include "display/drawing_list.h"

#include <algorithm>

namespace orvik {

namespace {

// Puts a colour into one integer argument, red in the high bits: {213, 94, 0} becomes 0xD55E00.
// Unpack's narrowing casts drop the channels above the one wanted.
int Pack(Color c) {
    return (c.R << 16) | (c.G << 8) | c.B;
}

Color Unpack(int packed) {
    return Color{static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
                 static_cast<std::uint8_t>(packed)};
}

// How far below its top a text of this pixel size may reach, with room to spare for the
// descenders and the line spacing of any font; the surface's own size is taken as at most 20.
int TextReach(int pixels) {
    // A text of 12 pixels is given 36 rows, and one of size 0 or less gets 60.
    return 3 * (pixels > 0 ? pixels : 20);
}

// A one-pixel pen may round a line's end or an ellipse's edge to the next row: one row of
// margin each way.
constexpr int RowMargin = 1;

}  // namespace

// The new entry keeps its default span, Top 0 and Bottom -1, which marks a call that draws
// nothing; the methods that draw set the span right afterwards through calls_.back().
void DrawingList::Add(Kind what, int a, int b, int c, int d) {
    calls_.push_back(Call{what, a, b, c, d});
}

void DrawingList::SetPenColor(Color color) {
    Add(Kind::PenColor, Pack(color));
}

void DrawingList::SetBrushColor(Color color) {
    Add(Kind::BrushColor, Pack(color));
}

void DrawingList::SetBrushStyle(BrushStyle style) {
    Add(Kind::BrushStyle, static_cast<int>(style));
}

void DrawingList::MoveTo(int x, int y) {
    Add(Kind::MoveTo, x, y);
    // Nothing is drawn here, but the next LineTo needs this row as one end of its span.
    currentY_ = y;
}

void DrawingList::LineTo(int x, int y) {
    Add(Kind::LineTo, x, y);
    // The span must be taken before currentY_ moves on: from row 50 to row 20 it is 19 to 51,
    // whichever way the line runs.
    calls_.back().Top = std::min(currentY_, y) - RowMargin;
    calls_.back().Bottom = std::max(currentY_, y) + RowMargin;
    currentY_ = y;
}

void DrawingList::Ellipse(int x1, int y1, int x2, int y2) {
    Add(Kind::Ellipse, x1, y1, x2, y2);
    calls_.back().Top = y1 - RowMargin;
    calls_.back().Bottom = y2 + RowMargin;
}

void DrawingList::TextOut(int x, int y, const std::string& text) {
    // The size before push_back is the index that the new string is about to get.
    Add(Kind::Text, x, y, static_cast<int>(texts_.size()));
    texts_.push_back(text);
    calls_.back().Top = y - RowMargin;
    calls_.back().Bottom = y + TextReach(textPixels_);
}

void DrawingList::SetPenStyle(PenStyle style) {
    Add(Kind::PenStyle, static_cast<int>(style));
}

void DrawingList::SetTextColor(Color color) {
    Add(Kind::TextColor, Pack(color));
}

void DrawingList::SetTextPixelSize(int pixels) {
    Add(Kind::TextSize, pixels);
    // Only texts added from here on get the new reach; spans already recorded stay as they are.
    textPixels_ = pixels;
}

void DrawingList::Play(Canvas& canvas, const Call& call) const {
    switch (call.What) {
        case Kind::PenColor:
            canvas.SetPenColor(Unpack(call.A));
            break;
        case Kind::BrushColor:
            canvas.SetBrushColor(Unpack(call.A));
            break;
        case Kind::BrushStyle:
            canvas.SetBrushStyle(static_cast<BrushStyle>(call.A));
            break;
        case Kind::MoveTo:
            canvas.MoveTo(call.A, call.B);
            break;
        case Kind::LineTo:
            canvas.LineTo(call.A, call.B);
            break;
        case Kind::Ellipse:
            canvas.Ellipse(call.A, call.B, call.C, call.D);
            break;
        case Kind::Text:
            canvas.TextOut(call.A, call.B, texts_[static_cast<std::size_t>(call.C)]);
            break;
        case Kind::PenStyle:
            canvas.SetPenStyle(static_cast<PenStyle>(call.A));
            break;
        case Kind::TextColor:
            canvas.SetTextColor(Unpack(call.A));
            break;
        case Kind::TextSize:
            canvas.SetTextPixelSize(call.A);
            break;
    }
}

void DrawingList::Replay(Canvas& canvas) const {
    for (const Call& call : calls_) {
        Play(canvas, call);
    }
}

void DrawingList::Replay(Canvas& canvas, int firstRow, int lastRow) const {
    Replay(canvas, firstRow, lastRow, 0, calls_.size());
}

DrawingList DrawingList::Head(std::size_t count) const {
    DrawingList head;
    // Without this limit the end iterator below would pass the end of calls_.
    count = std::min(count, calls_.size());
    head.calls_.assign(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(count));
    // A text's string is found by its number, so the strings of the texts kept come along
    // with their numbers unchanged: the head's texts are the first ones of the whole.
    // Calls added to the head later go on from where its last calls left the pen and the
    // text size.
    std::size_t texts = 0;
    for (const Call& call : head.calls_) {
        if (call.What == Kind::Text) {
            texts = static_cast<std::size_t>(call.C) + 1;
        } else if (call.What == Kind::MoveTo || call.What == Kind::LineTo) {
            // Argument B is y for both kinds, so the last of them gives the row where the next
            // added line starts.
            head.currentY_ = call.B;
        } else if (call.What == Kind::TextSize) {
            head.textPixels_ = call.A;
        }
    }
    head.texts_.assign(texts_.begin(), texts_.begin() + static_cast<std::ptrdiff_t>(texts));
    return head;
}

bool DrawingList::StartsWith(const DrawingList& head) const {
    if (head.calls_.size() > calls_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < head.calls_.size(); ++i) {
        const Call& call = calls_[i];
        // The strings are compared only after the calls match, so both lists hold the same index
        // C. Comparing calls alone would miss texts that differ in wording but stand at the same
        // place.
        if (!(call == head.calls_[i]) ||
            (call.What == Kind::Text &&
             texts_[static_cast<std::size_t>(call.C)] != head.texts_[static_cast<std::size_t>(call.C)])) {
            return false;
        }
    }
    return true;
}

std::size_t DrawingList::AfterLastEllipseTallerThan(int rows) const {
    for (std::size_t i = calls_.size(); i > 0; --i) {
        const Call& call = calls_[i - 1];
        // D - B is y2 - y1 and must exceed rows: an ellipse from y 10 to y 30 does not count for
        // rows = 20. The search runs backwards, so a match at index 4 returns 5, and no match
        // returns 0.
        if (call.What == Kind::Ellipse && call.D - call.B > rows) {
            return i;
        }
    }
    return 0;
}

std::size_t DrawingList::FirstLineOrText(std::size_t from, std::size_t to) const {
    to = std::min(to, calls_.size());
    for (std::size_t i = from; i < to; ++i) {
        if (calls_[i].What == Kind::LineTo || calls_[i].What == Kind::Text) {
            return i;
        }
    }
    return to;
}

std::size_t DrawingList::AfterLastLineOrText(std::size_t from, std::size_t to) const {
    to = std::min(to, calls_.size());
    // Counting i one above the index examined lets the unsigned loop stop at from, even when that
    // is 0.
    for (std::size_t i = to; i > from; --i) {
        if (calls_[i - 1].What == Kind::LineTo || calls_[i - 1].What == Kind::Text) {
            return i;
        }
    }
    return from;
}

void DrawingList::Replay(Canvas& canvas, int firstRow, int lastRow, std::size_t from, std::size_t to) const {
    to = std::min(to, calls_.size());
    // Calls before from are not played, so the colours, styles, text size and current point they
    // set must already be in force on the canvas.
    for (std::size_t i = from; i < to; ++i) {
        const Call& call = calls_[i];
        const bool draws = call.Top <= call.Bottom;
        // For rows 100 to 149, a line spanning 19 to 51 is left out, while one spanning 90 to 100
        // is played because both ends are inclusive.
        if (!draws || (call.Bottom >= firstRow && call.Top <= lastRow)) {
            Play(canvas, call);
        } else if (call.What == Kind::LineTo) {
            // The next LineTo starts at the current point, so without this move a polyline
            // entering the strip would be drawn from the wrong place.
            canvas.MoveTo(call.A, call.B);
        }
    }
}

}  // namespace orvik
