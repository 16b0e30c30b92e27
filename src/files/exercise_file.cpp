/*
 * Turns an exercise into JSON text and back. Reading passes through Read: size and blank checks, a
 * parse in which TreeBuilder grows the tree and refuses repeated keys, then ExerciseReader, which
 * copies checked fields into an Exercise, and last ExerciseFault on the whole record. The header
 * must be read first, because the version it stores decides which fields are known. Each stage
 * stops at its first fault, and that message becomes the refusal. ExerciseText writes the same
 * fields in a fixed order, and times go both ways as whole milliseconds of the day.
 */
#include "files/exercise_file.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "files/json_text.h"
#include "model/own_track.h"
#include "model/settings_text.h"
#include "platform/classic_numbers.h"

namespace orvik {

namespace {

using Json = nlohmann::json;
// The writer keeps the fields in the order it puts them in.
using OrderedJson = nlohmann::ordered_json;

// A day comes to 86,400,000 ms, the number that ties a day fraction to a file time.
constexpr long long MsPerSecond = 1000;
constexpr long long MsPerMinute = 60 * MsPerSecond;
constexpr long long MsPerHour = 60 * MsPerMinute;
constexpr long long MsPerDay = 24 * MsPerHour;

// ---------------------------------------------------------------------------------------
// Times

// The whole millisecond of the day that the writer puts down, 0 .. MsPerDay - 1.
long long DayMs(double dayFraction) {
    // A fraction of 1 or more becomes 23:59:59.999, since the file has no 24:00:00. Doing this
    // before the multiplication also keeps infinity and huge values away from llround.
    if (dayFraction >= 1.0) {
        return MsPerDay - 1;
    }
    // Written as a negation so that NaN, which fails every comparison, becomes midnight together
    // with zero and the negatives.
    if (!(dayFraction > 0.0)) {
        return 0;
    }
    // Rounds to the nearest millisecond: 0.5 gives 43,200,000, which is noon. A fraction just
    // under 1 can round up to MsPerDay itself, and the clamp brings it back to the last
    // millisecond.
    return std::clamp(std::llround(dayFraction * static_cast<double>(MsPerDay)), 0LL, MsPerDay - 1);
}

// Appends value with leading zeros, filled from the right: 7 in 3 digits gives "007". Digits
// beyond the width are dropped and a negative value would not give digits, so value must be
// non-negative and fit.
void PutDigits(std::string& out, long long value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out += text;
}

// A plain range test, so the C locale has no say and a negative char is simply not a digit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of the two digits at pos, or -1 when there are not two digits.
int TwoDigitsAt(std::string_view text, std::size_t pos) {
    // The length is tested first, so neither character is read past the end of the text.
    if (pos + 2 > text.size() || !IsDigit(text[pos]) || !IsDigit(text[pos + 1])) {
        return -1;
    }
    return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

// Reads a file time into milliseconds of the day, or says why it cannot.
std::string ReadTimeMs(std::string_view text, long long& ms) {
    constexpr std::string_view Shape = "is not a time HH:MM:SS.mmm";
    // TwoDigitsAt gives -1 beyond the end, so the fields can be taken before the length is known.
    // The test below checks the size first, so text[2] and text[5] exist when they are read.
    const int hour = TwoDigitsAt(text, 0);
    const int minute = TwoDigitsAt(text, 3);
    const int second = TwoDigitsAt(text, 6);
    if (text.size() < 8 || hour < 0 || minute < 0 || second < 0 || text[2] != ':' || text[5] != ':') {
        return std::string(Shape);
    }
    int milliseconds = 0;
    if (text.size() > 8) {
        // One to three digits after the point, a decimal fraction of the second: ".5" is 500 ms.
        const std::string_view fraction = text.substr(9);
        // A text of nine characters leaves the fraction empty, so "12:00:00." is refused, as is a
        // fraction of four digits.
        if (text[8] != '.' || fraction.empty() || fraction.size() > 3 ||
            !std::all_of(fraction.begin(), fraction.end(), IsDigit)) {
            return std::string(Shape);
        }
        // Missing places count as zeros: ".25" runs through 2 and 25 to 250 ms.
        for (std::size_t i = 0; i < 3; ++i) {
            milliseconds = milliseconds * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
        }
    }
    // The ranges are checked only once the shape is right, so each message below is about a
    // well-formed time. Hour 24 and second 60 are both refused.
    if (hour > 23) {
        return "has hour " + std::to_string(hour) + "; hours run 00 to 23";
    }
    if (minute > 59) {
        return "has minute " + std::to_string(minute) + "; minutes run 00 to 59";
    }
    if (second > 59) {
        return "has second " + std::to_string(second) + "; seconds run 00 to 59";
    }
    // ms is written only on success, so on a fault the caller keeps its own value. 12:30:15.250
    // gives 43,200,000 + 1,800,000 + 15,000 + 250 = 45,015,250.
    ms = hour * MsPerHour + minute * MsPerMinute + second * MsPerSecond + milliseconds;
    return {};
}

// As the target dialog's time reading makes it: the milliseconds over the day's.
double DayFraction(long long ms) {
    // For a time from ReadTimeMs the result stays below 1, and DayMs rounds it back to the same
    // millisecond, so a time survives being read and written again.
    return static_cast<double>(ms) / static_cast<double>(MsPerDay);
}

// ---------------------------------------------------------------------------------------
// Parsing: nlohmann's parser feeding a tree builder that refuses a key given twice in one
// object, where the plain parser would keep the last silently.

// "line L, column C" of a 1-based byte position, as nlohmann's parser gives it: the position
// of the byte where reading stopped, one past the end for a text that ended too early.
std::string LineAndColumn(std::string_view text, std::size_t position) {
    // Turns the 1-based position into the number of bytes before it. Position 0 counts as the
    // start, and the minimum keeps a position past the end inside the text.
    const std::size_t at = std::min(position == 0 ? 0 : position - 1, text.size());
    const std::string_view before = text.substr(0, at);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    // lineStart is the index of the newline itself, so the difference is already 1-based: in "{\n
    // x" the x is at 3 and the newline at 1, which gives column 2. Columns count bytes, so a
    // two-byte UTF-8 letter moves the column by two.
    const std::size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// What nlohmann says of a syntax error, without its own prefix and its own place:
// "[json.exception.parse_error.101] parse error at line 1, column 8: syntax error ..." gives
// "syntax error ...".
std::string ParserDetail(std::string_view what) {
    // Each part is cut only when its marker is there, so a message of another shape passes through
    // whole.
    if (const std::size_t prefix = what.find("] ");
        what.starts_with("[json.exception.") && prefix != std::string_view::npos) {
        what.remove_prefix(prefix + 2);
    }
    // A number too large for a double is reported as out of range, without these words; then only
    // the bracketed prefix is cut.
    if (what.starts_with("parse error")) {
        if (const std::size_t colon = what.find(": "); colon != std::string_view::npos) {
            what.remove_prefix(colon + 2);
        }
    }
    return PrintableText(what);
}

// Takes the parser's events one by one and grows the tree under root_, with open_ as the stack of
// containers not yet closed. An event that returns false stops the parse, and fault_ then says
// why. While containers are open the builder must not be copied or moved, because open_ points
// into its own root_.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    // Keeps a view and not a copy, so the text must outlive the builder.
    explicit TreeBuilder(std::string_view text) : text_(text) {}

    // The tree is complete only after a parse that returned true; a stopped parse leaves it partly
    // built.
    Json& Root() { return root_; }
    const std::string& Fault() const { return fault_; }

    // Scalars are accepted here whatever their type. Whether a field should be a number or a
    // string is judged later by ExerciseReader, which knows what each field must hold.
    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t& /*value*/) override { return Put(Json(nullptr)); }  // JSON text has none

    bool start_object(std::size_t /*elements*/) override { return Start(Json::object()); }
    bool end_object() override { return End(); }
    bool start_array(std::size_t /*elements*/) override { return Start(Json::array()); }
    bool end_array() override { return End(); }

    // Comes before the member's value, so the key waits in key_ for the next Place. A member is
    // stored before the next key arrives, so in {"a":1,"a":2} the second "a" is already found in
    // the object. The parser reports keys only inside an object, so open_ is not empty here.
    bool key(string_t& key) override {
        const Json& object = *open_.back().Value;
        if (object.contains(key)) {
            fault_ = Child(OpenPath(), PrintableText(key)) + ": given twice";
            return false;
        }
        key_ = std::move(key);
        return true;
    }

    // The parser's position is a byte count, so the text is searched again for the line and
    // column; that happens once at most, as the parse ends here.
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) override {
        fault_ = LineAndColumn(text_, position) + ": " + ParserDetail(error.what());
        return false;
    }

private:
    // An open object or array, and where it stands in its parent: at Index of an array or
    // under Key of an object. The path is put together only for a message, so a deep text
    // costs no long path per value.
    struct OpenContainer {
        // Points into the tree under root_ and owns nothing. Index has a meaning only when InArray
        // is true, and Key only when it is false.
        Json* Value = nullptr;
        bool InArray = false;
        std::size_t Index = 0;
        std::string Key;
    };

    // The path of the innermost open container; of a very deep one, its last part.
    std::string OpenPath() const {
        constexpr std::size_t MaxPathBytes = 200;
        std::string path;
        // Entry 0 is the root, which has no name in a path. The others give text such as
        // targets[2].observations[0], with the dot left out in front of the first name.
        for (std::size_t i = 1; i < open_.size(); ++i) {
            const OpenContainer& c = open_[i];
            if (c.InArray) {
                path += "[" + std::to_string(c.Index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + PrintableText(c.Key);
            }
        }
        // The tail is kept because it names the place nearest the fault; with the dots the result
        // is at most 203 bytes.
        if (path.size() > MaxPathBytes) {
            return "..." + path.substr(path.size() - MaxPathBytes);
        }
        return path;
    }

    // Puts a value into the innermost open object or array (or makes it the root) and tells
    // where it went. A container stays last in its parent while it is open, so the pointers
    // on the open list stay valid.
    OpenContainer Place(Json value) {
        // With nothing open the value is the whole document, so it has neither an index nor a key.
        if (open_.empty()) {
            root_ = std::move(value);
            return {&root_, false, 0, {}};
        }
        Json& parent = *open_.back().Value;
        if (parent.is_array()) {
            // Growing the array may move its earlier elements, but those are closed by now and
            // nothing on the open list points to them.
            parent.push_back(std::move(value));
            return {&parent.back(), true, parent.size() - 1, {}};
        }
        // Creates the member, as key() has already refused a name that exists, so no value is
        // overwritten. Adding a member does not move the others, since the object is a sorted map.
        Json& slot = parent[key_];
        slot = std::move(value);
        return {&slot, false, 0, key_};
    }

    // A scalar never becomes a parent, so the place it went to is dropped.
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    // The container is placed before it is pushed, because Place takes the last open entry as the
    // parent.
    bool Start(Json container) {
        open_.push_back(Place(std::move(container)));
        return true;
    }

    // Only the bookkeeping goes; the container itself stays in the tree. The parser pairs each end
    // with a start, so there is an entry to remove.
    bool End() {
        open_.pop_back();
        return true;
    }

    // Used only to turn the position of a syntax error into a line and column.
    std::string_view text_;
    Json root_;
    std::vector<OpenContainer> open_;
    // The name for the next value placed in an object. A nested object overwrites it, which does
    // no harm: the outer object's next value is again preceded by its own key.
    std::string key_;
    std::string fault_;
};

// ---------------------------------------------------------------------------------------
// Reading the tree into an exercise

enum class Need { Required, Optional };

// Walks the tree; the first fault stops it, and every later step then does nothing, so the
// steps read as a plain list.
class ExerciseReader {
public:
    bool Ok() const { return fault_.empty(); }
    const std::string& Fault() const { return fault_; }

    // Keeps the first fault and drops later ones. The ": " put between the parts makes fault_
    // non-empty whatever is passed in, so Ok() is certain to turn false.
    void Fail(const std::string& path, const std::string& why) {
        if (Ok()) {
            fault_ = path + ": " + why;
        }
    }

    // The member key of object, or nullptr when it is absent (a fault when required).
    const Json* Member(const Json& object, const std::string& path, std::string_view key, Need need) {
        // After a fault every lookup gives nullptr, which callers treat like an absent member;
        // this is what makes the rest of the walk idle.
        if (!Ok()) {
            return nullptr;
        }
        const auto found = object.find(key);
        if (found == object.end()) {
            if (need == Need::Required) {
                Fail(Child(path, key), "missing");
            }
            return nullptr;
        }
        // Points into the tree, so the result is good only while the tree lives and is unchanged.
        return &*found;
    }

    // The member key as an object with no members but the known ones, or nullptr.
    const Json* Object(const Json& parent, const std::string& path, std::string_view key, Need need,
                       std::initializer_list<std::string_view> known) {
        const Json* value = Member(parent, path, key, need);
        if (value == nullptr) {
            return nullptr;
        }
        if (!value->is_object()) {
            Fail(Child(path, key), Shown(*value) + " is not an object");
            return nullptr;
        }
        // Unknown members are refused before any known one is read, so a misspelt optional field
        // is named instead of quietly leaving its default in place.
        OnlyKnown(*value, Child(path, key), known);
        return Ok() ? value : nullptr;
    }

    void OnlyKnown(const Json& object, const std::string& path,
                   std::initializer_list<std::string_view> known) {
        if (!Ok()) {
            return;
        }
        // Json keeps its members sorted by name, so of several unknown ones the first in that
        // order is reported, not the first in the file.
        for (const auto& [name, value] : object.items()) {
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                Fail(Child(path, PrintableText(name)), "not a field of this format");
                return;
            }
        }
    }

    // The member key of object as a number that check accepts, into out; an absent
    // optional member leaves out as it is.
    void Number(const Json* object, const std::string& path, std::string_view key, Need need, double& out,
                std::string (*check)(double)) {
        // A null object stands for an absent section: a file without "display" leaves all the
        // display fields as they were.
        if (object == nullptr) {
            return;
        }
        const Json* value = Member(*object, path, key, need);
        if (value == nullptr) {
            return;
        }
        // Whole and decimal forms both count as numbers, so 5 and 5.0 read alike; "5" in quotes is
        // refused.
        if (!value->is_number()) {
            Fail(Child(path, key), Shown(*value) + " is not a number");
            return;
        }
        // A negative zero is read as zero, so the sign of a zero never tells two files apart.
        const double number = value->get<double>() + 0.0;
        // check gives an empty text for a number it accepts. On a fault out keeps its old value.
        if (const std::string fault = check(number); !fault.empty()) {
            Fail(Child(path, key), fault);
            return;
        }
        out = number;
    }

    // As Number, for a field that is absent when off: it is set only when the file has it.
    void OptionalNumber(const Json* object, const std::string& path, std::string_view key,
                        std::optional<double>& out, std::string (*check)(double)) {
        // Number does not tell its caller whether the member was there, so presence is tested
        // first; without this an absent field would be set to the 0.0 below.
        if (object == nullptr || !object->contains(std::string(key))) {
            return;
        }
        double number = 0.0;
        Number(object, path, key, Need::Optional, number, check);
        if (Ok()) {
            out = number;
        }
    }

    // As Number, for a field whose check admits only whole numbers of int size.
    void WholeNumber(const Json* object, const std::string& path, std::string_view key, Need need, int& out,
                     std::string (*check)(double)) {
        // Starts from the present value, so an absent member writes the same number back: 12 goes
        // to 12.0 and returns as 12.
        double number = out;
        Number(object, path, key, need, number, check);
        if (Ok()) {
            // The cast relies on check having refused fractions and numbers beyond int. A looser
            // check would lose the fraction here, or make the conversion undefined.
            out = static_cast<int>(number);
        }
    }

    // Gives a pointer to the text inside the tree, not a copy. nullptr means either absent or
    // faulty, and Ok() tells the two apart.
    const std::string* String(const Json* object, const std::string& path, std::string_view key, Need need) {
        if (object == nullptr) {
            return nullptr;
        }
        const Json* value = Member(*object, path, key, need);
        if (value == nullptr) {
            return nullptr;
        }
        if (!value->is_string()) {
            Fail(Child(path, key), Shown(*value) + " is not a string");
            return nullptr;
        }
        return &value->get_ref<const std::string&>();
    }

    // Takes only the JSON literals; 0, 1 and "true" in quotes are refused.
    void Boolean(const Json* object, const std::string& path, std::string_view key, Need need, bool& out) {
        if (object == nullptr) {
            return;
        }
        const Json* value = Member(*object, path, key, need);
        if (value == nullptr) {
            return;
        }
        if (!value->is_boolean()) {
            Fail(Child(path, key), Shown(*value) + " is not true or false");
            return;
        }
        out = value->get<bool>();
    }

    // One of the names, given with their values, into out.
    template <typename Value>
    void Choice(const Json* object, const std::string& path, std::string_view key, Need need, Value& out,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<Value>>> names) {
        // Value is deduced from out alone, as type_identity_t keeps the list out of the deduction;
        // that lets callers pass a plain braced list.
        const std::string* text = String(object, path, key, need);
        if (text == nullptr) {
            return;
        }
        // Gathers the names passed over, so when none matches the message lists them all, as in
        // "marks", "observations". The match is exact, upper and lower case included.
        std::string listed;
        for (const auto& [name, value] : names) {
            if (*text == name) {
                out = value;
                return;
            }
            listed += (listed.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        }
        Fail(Child(path, key), QuotedText(*text) + " is not one of " + listed);
    }

    // The member key as an array of at most maxCount elements, or nullptr.
    const Json* Array(const Json& object, const std::string& path, std::string_view key, Need need,
                      std::size_t maxCount, std::string_view things, std::string_view holder) {
        const Json* value = Member(object, path, key, need);
        if (value == nullptr) {
            return nullptr;
        }
        if (!value->is_array()) {
            Fail(Child(path, key), Shown(*value) + " is not an array");
            return nullptr;
        }
        // The count is checked before any element is read, so an oversized list costs no further
        // work. things and holder serve only this message.
        if (value->size() > maxCount) {
            Fail(Child(path, key), std::to_string(value->size()) + " " + std::string(things) + "; " +
                                       std::string(holder) + " holds at most " + std::to_string(maxCount));
            return nullptr;
        }
        return value;
    }

    // Sets version_, which SecondVersion and through it the lists of known fields depend on, so it
    // has to run before the other steps.
    void Header(const Json& root) {
        const std::string* format = String(&root, "", "format", Need::Required);
        if (format != nullptr && *format != ExerciseFormatName) {
            Fail("format", QuotedText(*format) + " is not \"" + std::string(ExerciseFormatName) + "\"");
        }
        const Json* version = Member(root, "", "version", Need::Required);
        if (version == nullptr) {
            return;
        }
        if (!version->is_number()) {
            Fail("version", Shown(*version) + " is not a number");
            return;
        }
        // Kept as a double so that 1.5 or 1e30 can be named in the message instead of being cut or
        // overflowing in a conversion to int.
        const double number = version->get<double>();
        // The clamp keeps the cast within int for any number: -3 gives 0, and a newer version
        // gives ExerciseFormatVersion. Such a number is refused just below, so the clamped value
        // is never used to read fields.
        version_ = static_cast<int>(std::clamp(number, 0.0, static_cast<double>(ExerciseFormatVersion)));
        // Fractions are tested first, so 0.5 is reported as not whole and not as too low.
        if (std::trunc(number) != number) {
            Fail("version", ShortestNumberText(number) + " is not a whole number");
        } else if (number > ExerciseFormatVersion) {
            Fail("version", ShortestNumberText(number) + " is newer than this program reads (" +
                                std::to_string(ExerciseFormatVersion) + ")");
        } else if (number < 1) {
            Fail("version", ShortestNumberText(number) + " is no version of this format; they start at 1");
        }
    }

    // Every member read here is optional, and an absent one leaves the exercise as it was built. A
    // missing section comes back as a null pointer, which the field readers accept.
    void Settings(const Json& root, Exercise& exercise) {
        ExerciseSettings& s = exercise.Settings;
        if (const std::string* title = String(&root, "", "title", Need::Optional)) {
            exercise.Title = *title;
        }
        if (const std::string* note = String(&root, "", "note", Need::Optional)) {
            exercise.Note = *note;
        }

        // A version 1 file is held to the fields of version 1, so a "track" in it is refused as
        // unknown, not read or ignored.
        const Json* own = SecondVersion()
                              ? Object(root, "", "ownShip", Need::Optional,
                                       {"courseDeg", "speedKn", "track", "gyroErrorDeg"})
                              : Object(root, "", "ownShip", Need::Optional, {"courseDeg", "speedKn"});
        Number(own, "ownShip", "courseDeg", Need::Optional, s.OwnCourseDeg, CourseFault);
        Number(own, "ownShip", "speedKn", Need::Optional, s.OwnSpeedKn, OwnSpeedFault);
        // Needs no version test of its own: in a version 1 file the shorter list above has already
        // refused "track", and after a fault Track does nothing.
        Track(own, s);
        if (SecondVersion()) {
            Number(own, "ownShip", "gyroErrorDeg", Need::Optional, s.GyroErrorDeg, GyroErrorFault);
        }

        const Json* display =
            SecondVersion()
                ? Object(root, "", "display", Need::Optional,
                         {"rangeNm", "ringsNm", "ringsShown", "eblDeg", "vrmNm"})
                : Object(root, "", "display", Need::Optional, {"rangeNm", "ringsNm", "ringsShown"});
        WholeNumber(display, "display", "rangeNm", Need::Optional, s.RangeNm, RangeFault);
        WholeNumber(display, "display", "ringsNm", Need::Optional, s.RingsNm, RingsFault);
        Boolean(display, "display", "ringsShown", Need::Optional, s.RingsShown);
        // Both stay unset unless the file has them, which matches ExerciseText leaving out the
        // unset ones.
        if (SecondVersion()) {
            OptionalNumber(display, "display", "eblDeg", s.EblDeg, CourseFault);
            OptionalNumber(display, "display", "vrmNm", s.VrmNm, DistanceFault);
        }

        const Json* vectors = Object(root, "", "vectors", Need::Optional, {"minutes", "mode"});
        WholeNumber(vectors, "vectors", "minutes", Need::Optional, s.VectorMin, VectorMinFault);
        // The names come from NamesOf, where ExerciseText also takes them, so the two directions
        // cannot drift apart.
        Choice(vectors, "vectors", "mode", Need::Optional, s.Vectors,
               {{NamesOf(VectorMode::True).FileName, VectorMode::True},
                {NamesOf(VectorMode::Relative).FileName, VectorMode::Relative},
                {NamesOf(VectorMode::Both).FileName, VectorMode::Both}});

        const Json* limits = Object(root, "", "limits", Need::Optional, {"cpaNm", "tcpaMin"});
        Number(limits, "limits", "cpaNm", Need::Optional, s.CpaLimitNm, CpaLimitFault);
        Number(limits, "limits", "tcpaMin", Need::Optional, s.TcpaLimitMin, TcpaLimitFault);

        // These two names are spelled out again in SolveModeName; a change to one needs the same
        // change to the other, or written files will not read back.
        Choice(&root, "", "solveFrom", Need::Optional, s.Solve,
               {{"marks", SolveMode::PlottedMarks}, {"observations", SolveMode::Observations}});
    }

    // All three members are required, so an observation never rests on a default of TPlot.
    void Observation(const Json& value, const std::string& path, TPlot& plot) {
        if (!value.is_object()) {
            Fail(path, Shown(value) + " is not an object");
            return;
        }
        OnlyKnown(value, path, {"time", "bearingDeg", "distanceNm"});
        if (const std::string* time = String(&value, path, "time", Need::Required)) {
            long long ms = 0;
            if (const std::string why = ReadTimeMs(*time, ms); !why.empty()) {
                Fail(Child(path, "time"), QuotedText(*time) + " " + why);
            }
            // After a bad time ms is still 0 and is stored as midnight, but the fault is already
            // noted and the whole exercise will be refused.
            plot.Time = DayFraction(ms);
        }
        Number(&value, path, "bearingDeg", Need::Required, plot.Azimuth, CourseFault);
        Number(&value, path, "distanceNm", Need::Required, plot.Distance, DistanceFault);
    }

    // before holds the targets read so far, without this one, so a letter is compared only with
    // earlier entries.
    void Target(const Json& value, const std::string& path, const std::vector<ExerciseTarget>& before,
                ExerciseTarget& target) {
        if (!value.is_object()) {
            Fail(path, Shown(value) + " is not an object");
            return;
        }
        if (SecondVersion()) {
            OnlyKnown(value, path, {"letter", "observations", "fitFrom"});
        } else {
            OnlyKnown(value, path, {"letter", "observations"});
        }
        if (const std::string* letter = String(&value, path, "letter", Need::Required)) {
            // The size is tested first, so the first character is taken only from a text of
            // exactly one byte; an empty or longer text gets its own message.
            const std::string fault = letter->size() == 1
                                          ? LetterFault((*letter)[0])
                                          : QuotedText(*letter) + " is not a letter A to " +
                                                std::string(1, static_cast<char>('A' + MaxTargets - 1));
            if (!fault.empty()) {
                Fail(Child(path, "letter"), fault);
                return;
            }
            target.Letter = (*letter)[0];
            // Letters must differ, because "current" names a target by its letter alone. The
            // message points to the earlier target that holds it.
            for (std::size_t i = 0; i < before.size(); ++i) {
                if (before[i].Letter == target.Letter) {
                    Fail(Child(path, "letter"),
                         QuotedText(*letter) + " is also the letter of " + Element("targets", i));
                    return;
                }
            }
        }
        const Json* observations = Array(value, path, "observations", Need::Optional,
                                         static_cast<std::size_t>(MaxPlots), "observations", "a target");
        // An absent list is accepted at this point and leaves the target without observations; a
        // list of the wrong kind or size has set a fault.
        if (observations == nullptr) {
            return;
        }
        const std::string listPath = Child(path, "observations");
        // Stops at the first fault. The plot that caused it is still appended, but a refused
        // exercise is never handed out.
        for (std::size_t k = 0; k < observations->size() && Ok(); ++k) {
            TPlot plot;
            Observation((*observations)[k], Element(listPath, k), plot);
            target.Observations.push_back(plot);
        }
        WholeNumber(&value, path, "fitFrom", Need::Optional, target.FitFrom, FitFromFault);
        // Has to follow the loop, since it compares with the number of observations read. With
        // three observations 3 is accepted and 4 is refused.
        if (Ok() && static_cast<std::size_t>(target.FitFrom) > target.Observations.size()) {
            Fail(Child(path, "fitFrom"), std::to_string(target.FitFrom) + " is beyond the " +
                                             std::to_string(target.Observations.size()) + " observations");
        }
    }

    void Targets(const Json& root, Exercise& exercise) {
        const Json* targets = Array(root, "", "targets", Need::Required, static_cast<std::size_t>(MaxTargets),
                                    "targets", "an exercise");
        if (targets == nullptr) {
            return;
        }
        // An empty list is refused here, and Current relies on that when it takes the first
        // target.
        if (targets->empty()) {
            Fail("targets", "no targets; an exercise holds 1 to " + std::to_string(MaxTargets));
            return;
        }
        // Drops whatever targets the exercise was built with, so only those of the file remain.
        exercise.Targets.clear();
        for (std::size_t i = 0; i < targets->size() && Ok(); ++i) {
            ExerciseTarget target;
            Target((*targets)[i], Element("targets", i), exercise.Targets, target);
            exercise.Targets.push_back(std::move(target));
        }
    }

    void Current(const Json& root, Exercise& exercise) {
        // Without a fault the list holds at least one target. After one it may be empty, and
        // front() on an empty vector is undefined.
        if (!Ok()) {
            return;
        }
        // The first target is the current one when the file names none.
        exercise.Current = exercise.Targets.front().Letter;
        const std::string* current = String(&root, "", "current", Need::Optional);
        if (current == nullptr) {
            return;
        }
        for (const ExerciseTarget& target : exercise.Targets) {
            // Views the letter as a text of one byte, so "" and "AB" match no target and end in
            // the fault below.
            if (*current == std::string_view(&target.Letter, 1)) {
                exercise.Current = target.Letter;
                return;
            }
        }
        Fail("current", QuotedText(*current) + " is the letter of no target");
    }

    // Whether the file's version knows the fields that version 2 added.
    bool SecondVersion() const { return version_ >= 2; }

    // Judges one leg by itself, with all three members required; nothing here compares it with the
    // legs around it.
    void Leg(const Json& value, const std::string& path, OwnLeg& leg) {
        if (!value.is_object()) {
            Fail(path, Shown(value) + " is not an object");
            return;
        }
        OnlyKnown(value, path, {"fromTime", "courseDeg", "speedKn"});
        if (const std::string* time = String(&value, path, "fromTime", Need::Required)) {
            long long ms = 0;
            if (const std::string why = ReadTimeMs(*time, ms); !why.empty()) {
                Fail(Child(path, "fromTime"), QuotedText(*time) + " " + why);
            }
            leg.FromTime = DayFraction(ms);
        }
        Number(&value, path, "courseDeg", Need::Required, leg.CourseDeg, CourseFault);
        Number(&value, path, "speedKn", Need::Required, leg.SpeedKn, OwnSpeedFault);
    }

    // Appends to the legs already in the settings and does not clear them, unlike Targets, so it
    // should run once on a fresh exercise.
    void Track(const Json* own, ExerciseSettings& s) {
        if (own == nullptr || !Ok()) {
            return;
        }
        const Json* legs = Array(*own, "ownShip", "track", Need::Optional,
                                 static_cast<std::size_t>(MaxOwnLegs), "legs", "a track");
        if (legs == nullptr) {
            return;
        }
        for (std::size_t k = 0; k < legs->size() && Ok(); ++k) {
            OwnLeg leg;
            Leg((*legs)[k], Element("ownShip.track", k), leg);
            s.OwnTrack.push_back(leg);
        }
    }

private:
    std::string fault_;
    // The starting value is never used to read a field: Header either replaces it from the file or
    // has noted a fault, and then the later steps are idle.
    int version_ = ExerciseFormatVersion;
};

// Tests for the four characters JSON counts as white space. An empty text is blank too, so both
// are told "the file is empty" and not a syntax error.
bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// A refusal has no exercise and a message; a success, at the end of Read, has an exercise and an
// empty message.
ExerciseReading Refused(std::string message) {
    return {std::nullopt, std::move(message)};
}

// May throw, for instance when memory runs out; both public readers reach it through the one that
// catches.
ExerciseReading Read(std::string_view text, std::uint64_t fileBytes) {
    // What was read is never more than the file, however its size was found.
    const std::uint64_t sizeBytes = std::max<std::uint64_t>(fileBytes, text.size());
    // fileBytes may exceed the text, so a caller can pass just the beginning of an oversized file
    // and still have its full size in the message. The limit itself is allowed.
    if (sizeBytes > MaxExerciseTextBytes) {
        return Refused("the file is " + std::to_string(sizeBytes) + " bytes; an exercise file is at most " +
                       std::to_string(MaxExerciseTextBytes));
    }
    if (Blank(text)) {
        return Refused("the file is empty");
    }
    TreeBuilder builder(text);
    {
        // nlohmann reads numbers with strtod, after putting the C locale's decimal separator
        // in place of the point: wrong where that separator is two bytes long.
        const ClassicNumbersScope classicNumbers;
        // The last argument makes the parse strict, so anything but white space after the closing
        // brace is a fault. The general message serves only when the builder noted none.
        if (!Json::sax_parse(text, &builder, Json::input_format_t::json, true)) {
            return Refused(builder.Fault().empty() ? "the file is not JSON" : builder.Fault());
        }
    }
    const Json& root = builder.Root();
    // A bare number or an array is valid JSON too, but the reader looks members up by name and
    // needs an object at the root.
    if (!root.is_object()) {
        return Refused("the file holds " + Shown(root) + "; an exercise file holds one object");
    }

    ExerciseReader reader;
    Exercise exercise;
    // The header first: a file of a newer version may hold fields that this one does not know.
    reader.Header(root);
    reader.OnlyKnown(root, "",
                     {"format", "version", "title", "note", "ownShip", "display", "vectors", "limits",
                      "solveFrom", "targets", "current"});
    reader.Settings(root, exercise);
    reader.Targets(root, exercise);
    // Comes after Targets, because it takes its default from the list and looks the named letter
    // up in it.
    reader.Current(root, exercise);
    // One test at the end is enough, as a fault in any step has made the following ones idle.
    if (!reader.Ok()) {
        return Refused(reader.Fault());
    }
    // The reader checks each value as it goes; the record's own check must then agree.
    if (std::string fault = ExerciseFault(exercise); !fault.empty()) {
        return Refused(std::move(fault));
    }
    return {std::move(exercise), {}};
}

// ---------------------------------------------------------------------------------------
// Writing

// A JSON number that reads back as the same double; a negative zero becomes zero.
OrderedJson ExactNumber(double value) {
    // Under the default rounding -0.0 + 0.0 is 0.0 and other numbers are unchanged, so no "-0.0"
    // reaches the file. Number does the same on reading.
    return OrderedJson(value + 0.0);
}

// Any mode other than Observations is written as "marks".
const char* SolveModeName(SolveMode mode) {
    return mode == SolveMode::Observations ? "observations" : "marks";
}

}  // namespace

// Splits the whole milliseconds by remainder: 45,015,250 gives 12 h, leaving 1,815,250; then 30
// min, leaving 15,250; then 15 s and 250 ms, so "12:30:15.250". Rounding once, in DayMs, means no
// part can show 60.
std::string ExerciseTimeText(double dayFraction) {
    const long long ms = DayMs(dayFraction);
    std::string out;
    PutDigits(out, ms / MsPerHour, 2);
    out += ':';
    PutDigits(out, ms % MsPerHour / MsPerMinute, 2);
    out += ':';
    PutDigits(out, ms % MsPerMinute / MsPerSecond, 2);
    out += '.';
    PutDigits(out, ms % MsPerSecond, 3);
    return out;
}

// Accepts the same texts as the file reader but drops the reason for a refusal.
std::optional<double> ExerciseTimeFromText(std::string_view text) {
    long long ms = 0;
    if (!ReadTimeMs(text, ms).empty()) {
        return std::nullopt;
    }
    return DayFraction(ms);
}

// For a text that is the whole file, so its own length is the file's size.
ExerciseReading ReadExercise(std::string_view text) noexcept {
    return ReadExercise(text, text.size());
}

ExerciseReading ReadExercise(std::string_view text, std::uint64_t fileBytes) noexcept {
    // The function is noexcept, so an exception leaving it would end the program; one thrown while
    // reading becomes a refusal instead.
    try {
        return Read(text, fileBytes);
    } catch (const std::exception& e) {
        return Refused(std::string("the file could not be read: ") + e.what());
    } catch (...) {
        return Refused("the file could not be read");
    }
}

std::string ExerciseText(const Exercise& exercise) {
    const ExerciseSettings& s = exercise.Settings;
    OrderedJson root;
    root["format"] = std::string(ExerciseFormatName);
    // Must come out as 2 or more whenever a track, gyroErrorDeg, eblDeg, vrmNm or fitFrom is
    // written below, because the reader refuses those fields in a version 1 file.
    root["version"] = ExerciseVersionOf(exercise);
    // An empty title or note is left out, and the reader then leaves that field as the exercise
    // was built.
    if (!exercise.Title.empty()) {
        root["title"] = exercise.Title;
    }
    if (!exercise.Note.empty()) {
        root["note"] = exercise.Note;
    }
    // Indexing a null value by name turns it into an object, so "ownShip" comes into being here;
    // the first use of each name fixes its place in the file.
    root["ownShip"]["courseDeg"] = ExactNumber(s.OwnCourseDeg);
    root["ownShip"]["speedKn"] = ExactNumber(s.OwnSpeedKn);
    if (!s.OwnTrack.empty()) {
        OrderedJson track = OrderedJson::array();
        for (const OwnLeg& leg : s.OwnTrack) {
            OrderedJson entry;
            entry["fromTime"] = ExerciseTimeText(leg.FromTime);
            entry["courseDeg"] = ExactNumber(leg.CourseDeg);
            entry["speedKn"] = ExactNumber(leg.SpeedKn);
            track.push_back(std::move(entry));
        }
        root["ownShip"]["track"] = std::move(track);
    }
    // Zero is left out, and a negative zero with it, since the two compare equal.
    if (s.GyroErrorDeg != 0.0) {
        root["ownShip"]["gyroErrorDeg"] = ExactNumber(s.GyroErrorDeg);
    }
    root["display"]["rangeNm"] = s.RangeNm;
    root["display"]["ringsNm"] = s.RingsNm;
    root["display"]["ringsShown"] = s.RingsShown;
    if (s.EblDeg) {
        root["display"]["eblDeg"] = ExactNumber(*s.EblDeg);
    }
    if (s.VrmNm) {
        root["display"]["vrmNm"] = ExactNumber(*s.VrmNm);
    }
    root["vectors"]["minutes"] = s.VectorMin;
    root["vectors"]["mode"] = NamesOf(s.Vectors).FileName;
    root["limits"]["cpaNm"] = ExactNumber(s.CpaLimitNm);
    root["limits"]["tcpaMin"] = s.TcpaLimitMin;
    root["solveFrom"] = SolveModeName(s.Solve);
    // Made an array at once, so an empty list is written as [] and not as null; the same goes for
    // each target's observations.
    OrderedJson targets = OrderedJson::array();
    for (const ExerciseTarget& target : exercise.Targets) {
        OrderedJson observations = OrderedJson::array();
        for (const TPlot& plot : target.Observations) {
            OrderedJson observation;
            observation["time"] = ExerciseTimeText(plot.Time);
            observation["bearingDeg"] = ExactNumber(plot.Azimuth);
            observation["distanceNm"] = ExactNumber(plot.Distance);
            observations.push_back(std::move(observation));
        }
        OrderedJson entry;
        // A bare char would be stored as a number, 65 for 'A', so the letter is made a text of
        // length one.
        entry["letter"] = std::string(1, target.Letter);
        entry["observations"] = std::move(observations);
        // Zero is left out, so the field appears only where a target has a fit start of its own.
        if (target.FitFrom != 0) {
            entry["fitFrom"] = target.FitFrom;
        }
        targets.push_back(std::move(entry));
    }
    root["targets"] = std::move(targets);
    root["current"] = std::string(1, exercise.Current);

    // nlohmann writes a double by its own shortest-digits routine, never through the C
    // locale; the scope keeps its other numbers off the locale as well.
    const ClassicNumbersScope classicNumbers;
    // Indents by two spaces and keeps letters beyond ASCII as they are. Bytes that are not valid
    // UTF-8, say in a title, are written as the replacement character; the default handler would
    // throw.
    return root.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

}  // namespace orvik
