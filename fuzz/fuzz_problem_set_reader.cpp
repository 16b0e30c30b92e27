// Fuzzes reading a problem set file and a problem code. Input: the file's bytes. Properties:
// - a refused text gives no set and a message of printable ASCII, never empty;
// - an accepted text is JSON by nlohmann's own check;
// - the accepted set, written and read again, is the same set, and writing that gives the
//   same text again;
// - the input read as a problem code: an accepted code is written back as a code that reads
//   as the same problem; a refused one has a message of printable ASCII.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "training/problem_code.h"
#include "files/problem_set_file.h"

namespace orvik {
namespace {

[[noreturn]] void Fail(const char* property, std::string_view text, const std::string& detail) {
    std::fprintf(stderr, "\nPROPERTY FAILED: %s\n  input %s\n  %s\n", property, Quoted(text).c_str(),
                 detail.c_str());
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

void CheckCode(std::string_view text) {
    const CodeReading reading = ReadProblemCode(text);
    if (!reading.Id) {
        if (!Printable(reading.Message)) {
            Fail("a refused code's message is empty or not printable", text, Quoted(reading.Message));
        }
        return;
    }
    const CodeReading back = ReadProblemCode(ProblemCode(*reading.Id));
    if (!back.Id || !(*back.Id == *reading.Id)) {
        Fail("a code written back reads as another problem", text, ProblemCode(*reading.Id));
    }
}

}  // namespace
}  // namespace orvik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvik;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckCode(text);

    const ProblemSetReading reading = ReadProblemSet(text);
    if (!reading.Value) {
        if (!Printable(reading.Message)) {
            Fail("a refused text's message is empty or not printable", text, Quoted(reading.Message));
        }
        return 0;
    }
    if (!reading.Message.empty()) {
        Fail("an accepted text has a message", text, reading.Message);
    }
    if (!nlohmann::json::accept(text)) {
        Fail("an accepted text is not JSON", text, "");
    }
    const std::string written = ProblemSetText(*reading.Value);
    const ProblemSetReading back = ReadProblemSet(written);
    if (!back.Value) {
        Fail("the written set is refused", text, back.Message + "\n  written:\n" + written);
    }
    if (!(*back.Value == *reading.Value)) {
        Fail("the written set reads back as another", text, "written:\n" + written);
    }
    if (ProblemSetText(*back.Value) != written) {
        Fail("writing the set read back gives another text", text, written);
    }
    return 0;
}
