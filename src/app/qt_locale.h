// The facts of a Qt locale that the conversions need.
#pragma once

#include <QLocale>

#include "platform/locale_facts.h"

namespace orvik {

LocaleFacts FactsFromLocale(const QLocale& locale);

// The clock's local time of day as a fraction of a day, 0 <= value < 1.
double LocalTimeOfDay();

}  // namespace orvik
