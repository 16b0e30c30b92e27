// The drawing surface of the radar picture: the few operations the display needs, so that
// the face, the overlay and the solution draw the same way on a Qt image and on a test recorder.
#pragma once

#include <cstdint>
#include <string>

namespace orvik {

// A 24-bit RGB colour.
struct Color {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Silver{192, 192, 192};
inline constexpr Color Navy{0, 0, 128};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Red{255, 0, 0};

enum class BrushStyle { Solid, Clear };
enum class PenStyle { Solid, Dash };

// Pixel coordinates: origin top-left, x to the right, y downwards. The pen is one pixel wide,
// solid unless set to dashes. Text is written in the surface's own font, black and of its
// default size unless told otherwise.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void SetPenColor(Color color) = 0;
    virtual void SetBrushColor(Color color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line from the current point to (x, y), which then becomes the current point.
    virtual void LineTo(int x, int y) = 0;
    // An ellipse inside the box from (x1, y1) to (x2, y2), right and bottom edges exclusive;
    // outlined with the pen and filled with the brush unless the brush is clear.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Text with its top-left corner at (x, y); on the brush colour when the brush is solid,
    // transparent when it is clear.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Lines drawn after this are solid or dashed.
    virtual void SetPenStyle(PenStyle style) = 0;
    // Text written after this is in this colour.
    virtual void SetTextColor(Color color) = 0;
    // Text written after this is this many pixels high; 0 is the surface's default size.
    virtual void SetTextPixelSize(int pixels) = 0;
};

// A surface that draws nothing: for working out the figures of a redraw without a picture.
class NullCanvas : public Canvas {
public:
    void SetPenColor(Color) override {}
    void SetBrushColor(Color) override {}
    void SetBrushStyle(BrushStyle) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override {}
    void SetPenStyle(PenStyle) override {}
    void SetTextColor(Color) override {}
    void SetTextPixelSize(int) override {}
};

}  // namespace orvik
