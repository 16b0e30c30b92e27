// Fuzzes reading an exercise file. Input: the file's bytes. Properties:
// - a refused text gives no exercise and a message of printable ASCII, never empty;
// - an accepted text is JSON by nlohmann's own check, and its exercise keeps every limit;
// - the accepted exercise, written and read again, is the same exercise with every double
//   the same bit for bit, and writing that gives the same text again.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "files/exercise_file.h"
#include "fuzz_support.h"

namespace orvik {
namespace {

[[noreturn]] void Fail(const char* property, std::string_view text, const std::string& detail) {
    std::fprintf(stderr, "\nPROPERTY FAILED: %s\n  input %s\n  %s\n", property, Quoted(text).c_str(),
                 detail.c_str());
    std::fflush(stderr);
    std::abort();
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The first double of the two exercises that differs in its bits, or an empty text.
std::string BitDifference(const Exercise& a, const Exercise& b) {
    const auto compare = [](const char* name, double x, double y) {
        return SameBits(x, y) ? std::string()
                              : std::string(name) + " " + DoubleText(x) + " vs " + DoubleText(y);
    };
    for (const std::string& d : {compare("courseDeg", a.Settings.OwnCourseDeg, b.Settings.OwnCourseDeg),
                                 compare("speedKn", a.Settings.OwnSpeedKn, b.Settings.OwnSpeedKn),
                                 compare("cpaNm", a.Settings.CpaLimitNm, b.Settings.CpaLimitNm)}) {
        if (!d.empty()) {
            return d;
        }
    }
    for (std::size_t i = 0; i < a.Targets.size() && i < b.Targets.size(); ++i) {
        const auto& p = a.Targets[i].Observations;
        const auto& q = b.Targets[i].Observations;
        for (std::size_t k = 0; k < p.size() && k < q.size(); ++k) {
            for (const std::string& d :
                 {compare("time", p[k].Time, q[k].Time), compare("bearingDeg", p[k].Azimuth, q[k].Azimuth),
                  compare("distanceNm", p[k].Distance, q[k].Distance)}) {
                if (!d.empty()) {
                    return "target " + std::to_string(i) + " observation " + std::to_string(k) + " " + d;
                }
            }
        }
    }
    return {};
}

bool Printable(std::string_view message) {
    for (const char c : message) {
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace orvik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvik;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const ExerciseReading reading = ReadExercise(text);
    if (!reading.Value) {
        if (reading.Message.empty()) {
            Fail("a refused text has no message", text, "");
        }
        if (!Printable(reading.Message)) {
            Fail("a message holds bytes outside printable ASCII", text, Quoted(reading.Message));
        }
        return 0;
    }
    if (!reading.Message.empty()) {
        Fail("an accepted text has a message", text, reading.Message);
    }
    if (!nlohmann::json::accept(text)) {
        Fail("an accepted text is not JSON", text, "");
    }
    const Exercise& exercise = *reading.Value;
    if (const std::string fault = ExerciseFault(exercise); !fault.empty()) {
        Fail("an accepted exercise breaks a limit", text, fault);
    }

    const std::string written = ExerciseText(exercise);
    const ExerciseReading back = ReadExercise(written);
    if (!back.Value) {
        Fail("the written exercise is refused", text, back.Message + "\n  written:\n" + written);
    }
    if (!(*back.Value == exercise)) {
        Fail("the written exercise reads back as another", text,
             "written:\n" + written + "\n  read back:\n" + ExerciseText(*back.Value));
    }
    if (const std::string difference = BitDifference(exercise, *back.Value); !difference.empty()) {
        Fail("a number reads back with other bits", text, difference);
    }
    if (ExerciseText(*back.Value) != written) {
        Fail("writing the exercise read back gives another text", text, written);
    }
    return 0;
}
