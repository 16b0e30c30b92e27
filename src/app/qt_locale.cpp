/*
 * Turns a Qt locale into the plain strings the conversions use, filling in defaults where the
 * locale gives none, and reads the local clock as a fraction of a day.
 */
#include "app/qt_locale.h"

#include <QRegularExpression>
#include <QTime>

namespace orvik {

namespace {

// The separator between hours and minutes in a Qt time format: the text between the first
// hour field and the first minute field, quotes removed.
QString TimeSeparatorOf(const QString& format) {
    // In "HH'h'mm" the hours start at 0 and the minutes at 5; skipping both H leaves "'h'", which
    // becomes "h" without its quotes. A format with no hour before its minutes gets a colon.
    const qsizetype hour = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    const qsizetype minute = format.indexOf(QLatin1Char('m'));
    if (hour < 0 || minute < 0 || minute <= hour) {
        return QStringLiteral(":");
    }
    qsizetype start = hour;
    while (start < minute && (format[start] == QLatin1Char('h') || format[start] == QLatin1Char('H'))) {
        ++start;
    }
    QString separator = format.mid(start, minute - start);
    separator.remove(QLatin1Char('\''));
    return separator.isEmpty() ? QStringLiteral(":") : separator;
}

}  // namespace

LocaleFacts FactsFromLocale(const QLocale& locale) {
    LocaleFacts facts;
    facts.DecimalSeparator = locale.decimalPoint().toStdString();
    const QString format = locale.timeFormat(QLocale::LongFormat);
    facts.LongTimeFormat = format.toStdString();
    facts.TimeSeparator = TimeSeparatorOf(format).toStdString();
    facts.AmMarker = locale.amText().toStdString();
    facts.PmMarker = locale.pmText().toStdString();
    // Locales with a 24-hour clock may have no such texts, so the markers are never left empty.
    if (facts.AmMarker.empty()) {
        facts.AmMarker = "AM";
    }
    if (facts.PmMarker.empty()) {
        facts.PmMarker = "PM";
    }
    return facts;
}

double LocalTimeOfDay() {
    // 18:00 is 64,800,000 ms, which gives 0.75.
    return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
}

}  // namespace orvik
