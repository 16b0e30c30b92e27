// Holds the calling thread on the classic "C" locale for numbers while a scope lasts. A
// library that reads or writes numbers through the C library (strtod, localeconv) then sees a
// point for decimals whatever locale the program runs under: Qt sets the user's locale at
// start, and under some locales the decimal separator is a comma or even two bytes. Only the
// calling thread changes; other threads keep their locale.
#pragma once

namespace orvik {

class ClassicNumbersScope {
public:
    ClassicNumbersScope();
    ~ClassicNumbersScope();
    ClassicNumbersScope(const ClassicNumbersScope&) = delete;
    ClassicNumbersScope& operator=(const ClassicNumbersScope&) = delete;

private:
    // The thread's locale before the scope and the classic one, as POSIX locale_t handles;
    // both null where the platform has no per-thread locales.
    void* previous_ = nullptr;
    void* classic_ = nullptr;
};

}  // namespace orvik
