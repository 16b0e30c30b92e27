#include "platform/classic_numbers.h"

#if defined(__unix__) || defined(__APPLE__)
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif
#define ORVIK_THREAD_LOCALE 1
#endif

namespace orvik {

#if defined(ORVIK_THREAD_LOCALE)

// locale_t is a pointer type on the POSIX systems we build for, so it travels as void*
// through the header, which then needs no system header.
ClassicNumbersScope::ClassicNumbersScope() {
    const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (classic != static_cast<locale_t>(nullptr)) {
        classic_ = classic;
        previous_ = uselocale(classic);
    }
}

ClassicNumbersScope::~ClassicNumbersScope() {
    if (classic_ != nullptr) {
        uselocale(static_cast<locale_t>(previous_));
        freelocale(static_cast<locale_t>(classic_));
    }
}

#else

// Without per-thread locales the scope changes nothing.
ClassicNumbersScope::ClassicNumbersScope() = default;
ClassicNumbersScope::~ClassicNumbersScope() = default;

#endif

}  // namespace orvik
