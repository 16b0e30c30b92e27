// The facts of a Qt locale that the conversions need.
#pragma once

#include <QLocale>

#include "platform/locale_facts.h"

namespace orvik {

LocaleFacts FactsFromLocale(const QLocale& locale);

}  // namespace orvik
