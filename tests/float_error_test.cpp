// The floating-point error: the checked division raises the fault of a failing division,
// and the error box gets its text from the fault.
#include <gtest/gtest.h>

#include <optional>

#include "platform/float_error.h"

namespace orvik {
namespace {

// An empty fault means that the division succeeds and its plain quotient is expected.
struct DivisionCase {
    const char* name;
    double a, b;
    std::optional<FloatFault> fault;
};

class CheckedDivTest : public testing::TestWithParam<DivisionCase> {};

TEST_P(CheckedDivTest, RaisesTheFaultOfTheFailingDivision) {
    const DivisionCase& c = GetParam();
    if (!c.fault) {
        // The quotient must equal the built-in one exactly. The comparison takes -0.0 and 0.0 as
        // equal, so the sign of a zero is not checked here.
        EXPECT_EQ(CheckedDiv(c.a, c.b), c.a / c.b);
        return;
    }
    try {
        CheckedDiv(c.a, c.b);
        // Reached when nothing was thrown; without it a division that raised no fault would pass.
        FAIL() << "no fault";
    } catch (const FloatError& e) {
        EXPECT_EQ(e.Fault(), *c.fault);
    }
}

// Zero by zero is an invalid operation and not a division by zero, so the numerator matters too. A
// divisor of -0.0 counts as zero. The overflow case would be 1e600, far beyond the largest double,
// about 1.8e308.
INSTANTIATE_TEST_SUITE_P(Cases, CheckedDivTest,
                         testing::Values(DivisionCase{"plain", 3, 2, std::nullopt},
                                         DivisionCase{"negative_zero_numerator", -0.0, 5, std::nullopt},
                                         DivisionCase{"by_zero", 1, 0, FloatFault::DivisionByZero},
                                         DivisionCase{"by_negative_zero", -1, -0.0,
                                                      FloatFault::DivisionByZero},
                                         DivisionCase{"zero_by_zero", 0, 0, FloatFault::InvalidOperation},
                                         DivisionCase{"overflow", 1e300, 1e-300, FloatFault::Overflow}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fault texts carry no full stop of their own, so one is added; a text that already ends with
// one is left alone.
TEST(ErrorBoxTextTest, EndsWithOneFullStop) {
    EXPECT_EQ(ErrorBoxText(FloatError(FloatFault::DivisionByZero).what()),
              "Floating point division by zero.");
    EXPECT_EQ(ErrorBoxText(FloatError(FloatFault::InvalidOperation).what()),
              "Invalid floating point operation.");
    EXPECT_EQ(ErrorBoxText(FloatError(FloatFault::Overflow).what()), "Floating point overflow.");
    EXPECT_EQ(ErrorBoxText("Already said."), "Already said.");
}

}  // namespace
}  // namespace orvik
