/*
 * Reads a name and four number texts into a Tolerances value and stops at the first fault it
 * meets. An empty name is looked for first, then a text that is not a number, then a value out of
 * bounds, so Message and FaultyField describe one fault. Value stays empty unless these checks
 * have passed.
 */
#include "training/tolerances_entry.h"

#include <array>

#include "platform/number_text.h"
#include "platform/quoted_text.h"

namespace orvik {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

TolerancesEntry ReadTolerances(std::string_view name, std::string_view courseText, std::string_view speedText,
                               std::string_view distanceText, std::string_view timeText,
                               const LocaleFacts& locale) {
    TolerancesEntry entry;
    Tolerances t;
    t.Name = std::string(Trimmed(name));
    if (t.Name.empty()) {
        entry.Message = "Give the tolerances a name, such as the school's or the examiner's";
        entry.FaultyField = 0;
        return entry;
    }
    // Ties a text to the member of t it fills. The order must match names and the numbering of
    // FaultyField, where the name holds 0: a bad distance is i = 2 and gives field 3.
    const std::array<std::pair<std::string_view, double*>, 4> fields{{{courseText, &t.CourseDeg},
                                                                      {speedText, &t.SpeedKn},
                                                                      {distanceText, &t.DistanceNm},
                                                                      {timeText, &t.TimeMin}}};
    const std::array<const char*, 4> names{"course", "speed", "distance", "time"};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<double> value = TextToFloat(Trimmed(fields[i].first), locale);
        if (!value) {
            entry.Message =
                std::string("The ") + names[i] + " tolerance is not a number: " + QuotedText(fields[i].first);
            entry.FaultyField = static_cast<int>(i) + 1;
            return entry;
        }
        *fields[i].second = *value;
    }
    // Bounds are checked after the four texts are read, so an unreadable time is reported before a
    // course out of bounds.
    if (std::string fault = TolerancesFault(t); !fault.empty()) {
        entry.Message = std::move(fault);
        // The fault names its field as the bounds are checked: course, speed, distance, time.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (entry.Message.find(std::string("The ") + names[i] + " ") == 0) {
                entry.FaultyField = static_cast<int>(i) + 1;
            }
        }
        return entry;
    }
    entry.Value = t;
    return entry;
}

}  // namespace orvik
