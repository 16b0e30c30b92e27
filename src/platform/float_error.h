// Floating-point faults of the plot arithmetic. The arithmetic that can fail goes through
// the checked operations below, which throw at the failing step, so what was drawn and
// written before the fault stays and nothing after it happens.
#pragma once

#include <stdexcept>
#include <string>

namespace orvik {

enum class FloatFault { DivisionByZero, InvalidOperation, Overflow };

// The message of a fault: "Floating point division by zero".
const char* FaultText(FloatFault fault);

class FloatError : public std::runtime_error {
public:
    explicit FloatError(FloatFault fault);
    FloatFault Fault() const { return fault_; }

private:
    FloatFault fault_;
};

// The message of a fault as the error box shows it, with its closing full stop.
std::string ErrorBoxText(const std::string& message);

// a / b: division by zero for b == 0 and a != 0, invalid for 0 / 0, overflow for an
// infinite result from finite operands.
double CheckedDiv(double a, double b);

}  // namespace orvik
