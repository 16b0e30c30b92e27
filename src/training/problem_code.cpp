/*
 * Writes a problem's id as a dashed code and reads such a code back into an id or a message of
 * refusal. Reading trims the text, checks the prefix, splits the rest at the dashes and turns each
 * part into a number, stopping at the first fault. So each step may count on what the steps before
 * it have checked.
 */
#include "training/problem_code.h"

#include <cstdint>
#include <vector>

#include "platform/quoted_text.h"

namespace orvik {

namespace {

constexpr const char* Example = "P-1-2-345";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The parts between the dashes.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Going one step past the last character closes the final part. "1-2-345" gives three parts,
    // and "1--345" has an empty middle one, which DigitsValue refuses.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '-') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The value of a run of ASCII digits, or nothing for an empty run, any other character, or
// more digits than maxDigits. Digits are read by hand: no locale has a say.
std::optional<std::uint32_t> DigitsValue(std::string_view digits, std::size_t maxDigits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    std::size_t significant = 0;
    for (char c : digits) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Leading zeros keep value at 0 and are not counted, so 007 has one significant digit and
        // maxDigits limits the value, not the length.
        if (value > 0) {
            ++significant;
        }
        if (significant > maxDigits) {
            return std::nullopt;
        }
    }
    // The callers allow at most eight significant digits, so the largest value is 99999999, which
    // fits in 32 bits.
    return static_cast<std::uint32_t>(value);
}

CodeReading Refused(std::string message) {
    return {std::nullopt, std::move(message)};
}

}  // namespace

std::string ProblemCode(const ProblemId& id) {
    return "P-" + std::to_string(static_cast<int>(id.Kind)) + "-" + std::to_string(id.Level) + "-" +
           std::to_string(id.Number);
}

CodeReading ReadProblemCode(std::string_view text) {
    const std::string_view code = Trimmed(text);
    if (code.empty()) {
        return Refused(std::string("No problem code given: a code reads like ") + Example);
    }
    // The length is tested first, so code[0] and code[1] exist when they are read.
    if (code.size() < 2 || (code[0] != 'P' && code[0] != 'p') || code[1] != '-') {
        return Refused(std::string("A problem code starts with P-, as in ") + Example);
    }
    const std::vector<std::string_view> parts = Parts(code.substr(2));
    // A minus sign is caught here as well: "P-1-2--5" splits into four parts.
    if (parts.size() != 3) {
        return Refused(
            std::string("A problem code has three numbers after the P: kind, level and number, as in ") +
            Example);
    }
    const std::optional<std::uint32_t> kind = DigitsValue(parts[0], 1);
    if (!kind || *kind < FirstProblemKind || *kind > LastProblemKind) {
        // The range is written out in the text, so it has to change together with FirstProblemKind
        // and LastProblemKind.
        return Refused("The kind (the first number) must be 1 to 7, not " + QuotedText(parts[0]));
    }
    const std::optional<std::uint32_t> level = DigitsValue(parts[1], 1);
    if (!level || *level < FirstLevel || *level > LastLevel) {
        return Refused("The level (the second number) must be 1 to 4, not " + QuotedText(parts[1]));
    }
    // No range check follows, since eight digits cannot go beyond 99999999.
    const std::optional<std::uint32_t> number = DigitsValue(parts[2], 8);
    if (!number) {
        return Refused("The problem number (the last) must be a whole number of up to eight digits, not " +
                       QuotedText(parts[2]));
    }
    ProblemId id;
    id.Kind = static_cast<ProblemKind>(*kind);
    id.Level = static_cast<int>(*level);
    id.Number = *number;
    return {id, ""};
}

}  // namespace orvik
