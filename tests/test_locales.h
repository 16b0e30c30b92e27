// The locales that the conversion tests and the fuzz targets run under, as the Qt layer
// would read them from a desktop: English (United States) writes 2:05:00 PM with a point for
// decimals; German writes 14:05:00 with a comma; the Finnish-like locale puts points between
// the time fields and a comma before the decimals, and has markers that end in a point, so
// the separators and markers collide.
#pragma once

#include "platform/locale_facts.h"

namespace orvik::test {

inline const LocaleFacts EnglishUs{".", ":", "AM", "PM", "h:mm:ss AP"};
inline const LocaleFacts German{",", ":", "AM", "PM", "HH:mm:ss"};
inline const LocaleFacts FinnishLike{",", ".", "ap.", "ip.", "H.mm.ss"};

}  // namespace orvik::test
