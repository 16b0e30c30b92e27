// Fuzzes reading a results table. Input: the table's bytes. Properties:
// - a refused table gives no rows and a message of printable ASCII, never empty;
// - the rows of an accepted table, written and read again, are the same rows, and writing
//   them again gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "files/results_csv.h"

namespace orvik {
namespace {

[[noreturn]] void Fail(const char* property, std::string_view text, const std::string& detail) {
    std::fprintf(stderr, "\nPROPERTY FAILED: %s\n  input %s\n  %s\n", property, Quoted(text).c_str(),
                 Quoted(detail).c_str());
    std::fflush(stderr);
    std::abort();
}

bool Printable(std::string_view message) {
    for (const char c : message) {
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return !message.empty();
}

}  // namespace
}  // namespace orvik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvik;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ResultsReading reading = ReadResultsCsv(text);
    if (!reading.Rows) {
        if (!Printable(reading.Message)) {
            Fail("a refused table's message is empty or not printable", text, reading.Message);
        }
        return 0;
    }
    const std::string written = ResultsCsvText(*reading.Rows);
    const ResultsReading back = ReadResultsCsv(written);
    if (!back.Rows) {
        Fail("the written table is refused", text, back.Message);
    }
    if (*back.Rows != *reading.Rows) {
        Fail("the written table reads back as other rows", text, written);
    }
    if (ResultsCsvText(*back.Rows) != written) {
        Fail("writing the rows read back gives another text", text, written);
    }
    return 0;
}
