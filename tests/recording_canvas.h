// A drawing surface that keeps every call, so tests can assert exactly what a redraw drew.
#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace orvik::test {

// Each drawing call on the canvas becomes one small value struct, appended to a single vector in
// the order made. The structs share the variant Call, whose equality compares the held type first
// and then the fields, so a pen colour never equals a brush colour of the same value. Tests query
// the vector by type, by first match or by consecutive run, and the stream operators turn a call
// into readable text.
struct PenColor {
    Color C;
    friend bool operator==(const PenColor&, const PenColor&) = default;
};
struct BrushColor {
    Color C;
    friend bool operator==(const BrushColor&, const BrushColor&) = default;
};
struct BrushStyleCall {
    BrushStyle S;
    friend bool operator==(const BrushStyleCall&, const BrushStyleCall&) = default;
};
struct MoveTo {
    int X, Y;
    friend bool operator==(const MoveTo&, const MoveTo&) = default;
};
struct LineTo {
    int X, Y;
    friend bool operator==(const LineTo&, const LineTo&) = default;
};
struct EllipseCall {
    int X1, Y1, X2, Y2;
    friend bool operator==(const EllipseCall&, const EllipseCall&) = default;
};
struct Text {
    int X, Y;
    std::string S;
    friend bool operator==(const Text&, const Text&) = default;
};

struct PenStyleCall {
    PenStyle S;
    friend bool operator==(const PenStyleCall&, const PenStyleCall&) = default;
};
struct TextColor {
    Color C;
    friend bool operator==(const TextColor&, const TextColor&) = default;
};
struct TextSize {
    int Pixels;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

using Call = std::variant<PenColor, BrushColor, BrushStyleCall, MoveTo, LineTo, EllipseCall, Text,
                          PenStyleCall, TextColor, TextSize>;

// The braces make each component an int, so a character-sized one prints as a number: full red
// gives rgb(255,0,0).
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "rgb(" << int{c.R} << "," << int{c.G} << "," << int{c.B} << ")";
}

// Visits the variant with one overload per alternative, so a new alternative in Call needs an
// overload here or the visit does not compile.
inline std::ostream& operator<<(std::ostream& os, const Call& call) {
    struct Printer {
        std::ostream& os;
        void operator()(const PenColor& c) { os << "Pen" << c.C; }
        void operator()(const BrushColor& c) { os << "Brush" << c.C; }
        void operator()(const BrushStyleCall& c) {
            os << (c.S == BrushStyle::Solid ? "BrushSolid" : "BrushClear");
        }
        void operator()(const MoveTo& c) { os << "MoveTo(" << c.X << "," << c.Y << ")"; }
        void operator()(const LineTo& c) { os << "LineTo(" << c.X << "," << c.Y << ")"; }
        void operator()(const EllipseCall& c) {
            os << "Ellipse(" << c.X1 << "," << c.Y1 << "," << c.X2 << "," << c.Y2 << ")";
        }
        void operator()(const Text& c) { os << "Text(" << c.X << "," << c.Y << ",\"" << c.S << "\")"; }
        void operator()(const PenStyleCall& c) { os << (c.S == PenStyle::Solid ? "PenSolid" : "PenDash"); }
        void operator()(const TextColor& c) { os << "TextColor" << c.C; }
        void operator()(const TextSize& c) { os << "TextSize(" << c.Pixels << ")"; }
    };
    std::visit(Printer{os}, call);
    return os;
}

class RecordingCanvas : public Canvas {
public:
    // Grows by one entry per call and is not cleared here; to look at a second redraw alone, a
    // test must empty it or search from a remembered index.
    std::vector<Call> Calls;

    void SetPenColor(Color color) override { Calls.push_back(PenColor{color}); }
    void SetBrushColor(Color color) override { Calls.push_back(BrushColor{color}); }
    void SetBrushStyle(BrushStyle style) override { Calls.push_back(BrushStyleCall{style}); }
    // Inside the class the plain name finds this method, which hides the struct, hence the test::
    // prefix.
    void MoveTo(int x, int y) override { Calls.push_back(test::MoveTo{x, y}); }
    void LineTo(int x, int y) override { Calls.push_back(test::LineTo{x, y}); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Calls.push_back(EllipseCall{x1, y1, x2, y2}); }
    void TextOut(int x, int y, const std::string& text) override { Calls.push_back(Text{x, y, text}); }
    void SetPenStyle(PenStyle style) override { Calls.push_back(PenStyleCall{style}); }
    void SetTextColor(Color color) override { Calls.push_back(TextColor{color}); }
    void SetTextPixelSize(int pixels) override { Calls.push_back(TextSize{pixels}); }

    // Copies out the calls of type T in the order they were made; the result is empty when there
    // were none.
    template <typename T>
    std::vector<T> All() const {
        std::vector<T> found;
        for (const Call& call : Calls) {
            if (const T* c = std::get_if<T>(&call)) {
                found.push_back(*c);
            }
        }
        return found;
    }

    // The index of the first occurrence of a call at or after from, or -1.
    int Find(const Call& wanted, int from = 0) const {
        // A start past the end gives -1, and a negative one must not be passed. The last hit plus
        // one finds the next equal call.
        for (int i = from; i < static_cast<int>(Calls.size()); ++i) {
            if (Calls[i] == wanted) {
                return i;
            }
        }
        return -1;
    }

    // True when the calls contain the given run of consecutive calls.
    bool ContainsRun(const std::vector<Call>& run) const {
        // Settles two cases at once: an empty run counts as contained, and a run longer than the
        // recording does not.
        if (run.empty() || run.size() > Calls.size()) {
            return run.empty();
        }
        // With 5 calls and a run of 2, i goes from 0 to 3, so i + j stays inside the vector.
        for (std::size_t i = 0; i + run.size() <= Calls.size(); ++i) {
            bool match = true;
            for (std::size_t j = 0; j < run.size() && match; ++j) {
                match = Calls[i + j] == run[j];
            }
            if (match) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace orvik::test
