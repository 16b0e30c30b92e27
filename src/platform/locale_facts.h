// The facts of the user's locale that the conversions need, as plain data. The Qt layer
// fills them from the user's locale; tests fill them by hand.
#pragma once

#include <string>

namespace orvik {

struct LocaleFacts {
    std::string DecimalSeparator = ".";
    std::string TimeSeparator = ":";
    std::string AmMarker = "AM";
    std::string PmMarker = "PM";
    // Long time format in Qt's notation: h/hh hour (1-12 when a marker field is present,
    // otherwise 0-23), H/HH hour 0-23, m/mm minutes, s/ss seconds, AP/A the marker in upper
    // case, ap/a in lower case, text in single quotes literal, any other character literal.
    std::string LongTimeFormat = "HH:mm:ss";
};

}  // namespace orvik
