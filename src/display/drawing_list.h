// A drawing kept as the list of its surface calls, so that a window can paint it later, as often
// as it must and a strip of rows at a time, without holding a picture of it.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace orvik {

class DrawingList : public Canvas {
public:
    void SetPenColor(Color color) override;
    void SetBrushColor(Color color) override;
    void SetBrushStyle(BrushStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    void SetPenStyle(PenStyle style) override;
    void SetTextColor(Color color) override;
    void SetTextPixelSize(int pixels) override;

    // Every call again, in order, on another surface.
    void Replay(Canvas& canvas) const;
    // The calls again, leaving out each line, ellipse and text that cannot touch any pixel row
    // from firstRow to lastRow: what is drawn on those rows is the same as with every call.
    // Every setting is played; a line left out still moves the current point to its end.
    void Replay(Canvas& canvas, int firstRow, int lastRow) const;
    // The calls from..to - 1 alone, those that cannot touch the rows from firstRow to lastRow
    // left out as above; with firstRow the largest int and lastRow the
    // least, every setting and no drawing.
    void Replay(Canvas& canvas, int firstRow, int lastRow, std::size_t from, std::size_t to) const;
    // The number of the first call after the last ellipse of more than `rows` rows: the calls
    // before it lay down the background, the rest is drawn over it.
    std::size_t AfterLastEllipseTallerThan(int rows) const;
    // Among the calls from..to - 1, the number of the first line or text (`to` when there is
    // none), and of the call after the last one (`from` when there is none).
    std::size_t FirstLineOrText(std::size_t from, std::size_t to) const;
    std::size_t AfterLastLineOrText(std::size_t from, std::size_t to) const;

    // The first `count` calls alone (all of them when there are fewer).
    DrawingList Head(std::size_t count) const;
    // Whether this list begins with every call of `head`, arguments and texts alike.
    bool StartsWith(const DrawingList& head) const;

    bool Empty() const { return calls_.empty(); }
    std::size_t Size() const { return calls_.size(); }

private:
    enum class Kind : unsigned char {
        PenColor,
        BrushColor,
        BrushStyle,
        MoveTo,
        LineTo,
        Ellipse,
        Text,
        PenStyle,
        TextColor,
        TextSize,
    };
    // One call with its arguments, and for what draws, the rows it may touch (a text's
    // argument C indexes its string).
    struct Call {
        Kind What;
        int A = 0, B = 0, C = 0, D = 0;
        int Top = 0, Bottom = -1;
        bool operator==(const Call&) const = default;
    };

    void Play(Canvas& canvas, const Call& call) const;
    void Add(Kind what, int a = 0, int b = 0, int c = 0, int d = 0);

    std::vector<Call> calls_;
    std::vector<std::string> texts_;
    int currentY_ = 0;
    int textPixels_ = 0;  // 0: the surface's own size
};

}  // namespace orvik
