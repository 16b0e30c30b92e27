/*
 * Gives each fault a fixed message for its exception, and divides with the operands tested before
 * the division and the quotient after it.
 */
#include "platform/float_error.h"

#include <cmath>

namespace orvik {

const char* FaultText(FloatFault fault) {
    switch (fault) {
        case FloatFault::DivisionByZero:
            return "Floating point division by zero";
        case FloatFault::InvalidOperation:
            return "Invalid floating point operation";
        case FloatFault::Overflow:
            return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

FloatError::FloatError(FloatFault fault) : std::runtime_error(FaultText(fault)), fault_(fault) {}

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && message.back() == '.') {
        return message;
    }
    return message + ".";
}

double CheckedDiv(double a, double b) {
    // NaN must be caught before the zero test: it compares unequal to 0, so NaN / 0 would
    // otherwise be reported as division by zero.
    if (std::isnan(a) || std::isnan(b)) {
        throw FloatError(FloatFault::InvalidOperation);
    }
    if (b == 0.0) {
        throw FloatError(a == 0.0 ? FloatFault::InvalidOperation : FloatFault::DivisionByZero);
    }
    const double q = a / b;
    // 1e300 / 1e-10 exceeds the largest double and throws here.
    if (std::isinf(q) && !std::isinf(a)) {
        throw FloatError(FloatFault::Overflow);
    }
    return q;
}

}  // namespace orvik
