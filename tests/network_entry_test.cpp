// The network boxes as typed: hosts, ports, and which boxes count when something is off.
#include <gtest/gtest.h>

#include "nmea/network_entry.h"

namespace orvik {
namespace {

// Checks how typed network boxes become settings, from the single texts up to the whole dialog.
// IsHostText and PortFromText are tried alone on tables of sound and nearly sound texts.
// CheckNetworkEntry is then given the earlier settings with two switches and three texts, and its
// answer is compared as a whole: the accepted flag, the messages and the resulting settings.
struct HostCase {
    const char* name;
    const char* text;
    bool host;
};

class HostTextTest : public testing::TestWithParam<HostCase> {};

TEST_P(HostTextTest, TellsAHostFromAnythingElse) {
    EXPECT_EQ(IsHostText(GetParam().text), GetParam().host) << GetParam().text;
}

// Blanks around a host are allowed, blanks within are not. Digits and points alone must form a
// full IPv4 address: 10.0.1 is refused although each part would pass as a name's label. In IPv6
// the gap "::" may stand only once, and a label of 64 characters is one over the DNS limit of 63.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostTextTest,
    testing::Values(
        HostCase{"loopback", "127.0.0.1", true}, HostCase{"lan_address", "192.168.1.20", true},
        HostCase{"broadcast", "192.168.1.255", true}, HostCase{"with_blanks_around", " 10.0.0.1 ", true},
        HostCase{"name", "plotter.local", true}, HostCase{"single_label", "localhost", true},
        HostCase{"name_with_hyphen", "chart-plotter-2", true}, HostCase{"ipv6_loopback", "::1", true},
        HostCase{"ipv6_full", "fe80:0:0:0:1:2:3:4", true},
        HostCase{"ipv6_with_ipv4_end", "::ffff:192.168.1.2", true}, HostCase{"empty", "", false},
        HostCase{"blanks", "   ", false}, HostCase{"number_above_255", "192.168.1.256", false},
        HostCase{"three_numbers", "10.0.1", false}, HostCase{"five_numbers", "10.0.0.1.5", false},
        HostCase{"blank_inside", "chart plotter", false}, HostCase{"leading_hyphen", "-plotter", false},
        HostCase{"empty_label", "plotter..local", false}, HostCase{"underscore", "chart_plotter", false},
        HostCase{"port_glued_on", "10.0.0.1:10110", false}, HostCase{"two_gaps", "1::2::3", false},
        HostCase{"ipv6_nine_groups", "1:2:3:4:5:6:7:8:9", false},
        HostCase{"label_of_64", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false}),
    [](const auto& i) { return std::string(i.param.name); });

struct PortCase {
    const char* name;
    const char* text;
    // Empty when the text is refused.
    std::optional<int> port;
};

class PortTextTest : public testing::TestWithParam<PortCase> {};

TEST_P(PortTextTest, ReadsWholePortsOneTo65535) {
    EXPECT_EQ(PortFromText(GetParam().text), GetParam().port);
}

// The text is judged as well as its value: "+5" and "000010110" would both give a port in range if
// simply converted, yet are refused. The limits are tried from both sides, 0 and 1, 65535 and
// 65536.
INSTANTIATE_TEST_SUITE_P(
    Texts, PortTextTest,
    testing::Values(PortCase{"nmea", "10110", 10110}, PortCase{"one", "1", 1},
                    PortCase{"highest", "65535", 65535}, PortCase{"blanks", " 2000 ", 2000},
                    PortCase{"zero", "0", std::nullopt}, PortCase{"above", "65536", std::nullopt},
                    PortCase{"negative", "-5", std::nullopt}, PortCase{"plus", "+5", std::nullopt},
                    PortCase{"decimal", "10110.0", std::nullopt}, PortCase{"long", "000010110", std::nullopt},
                    PortCase{"empty", "", std::nullopt}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(NetworkEntryTest, DefaultsAreTheUsualPortsOnThisComputerAndBothOff) {
    const NetworkSettings settings;
    EXPECT_FALSE(settings.SendTargets);
    EXPECT_FALSE(settings.ListenOwnShip);
    EXPECT_EQ(settings.Host, "127.0.0.1");
    EXPECT_EQ(settings.TargetPort, 10110);
    EXPECT_EQ(settings.OwnShipPort, 10111);
}

TEST(NetworkEntryTest, TakesTheBoxesOfWhatIsOn) {
    // The arguments follow the dialog: the switch for sending with its host and port, then the
    // switch for listening with its port.
    const NetworkEntry entry =
        CheckNetworkEntry(NetworkSettings{}, true, " 192.168.1.20 ", "2000", true, "4000");
    EXPECT_TRUE(entry.Accepted);
    EXPECT_TRUE(entry.Messages.empty());
    // The host is stored without the blanks typed around it.
    EXPECT_EQ(entry.Settings, (NetworkSettings{true, "192.168.1.20", 2000, true, 4000}));
}

TEST(NetworkEntryTest, TheBoxesOfWhatIsOffKeepTheirValuesWhateverTheyHold) {
    const NetworkSettings before{true, "10.0.0.1", 2000, true, 4000};
    // Each of the three texts would be refused if its switch were on. With both off they are
    // neither reported nor stored, so only the two switches differ from the settings before.
    const NetworkEntry entry = CheckNetworkEntry(before, false, "not a host", "x", false, "");
    EXPECT_TRUE(entry.Accepted);
    EXPECT_EQ(entry.Settings, (NetworkSettings{false, "10.0.0.1", 2000, false, 4000}));
}

TEST(NetworkEntryTest, EveryWrongBoxIsNamedInTheOrderOfTheDialog) {
    // One fault for each box: an empty host, a port below 1 and a port above 65535. The check must
    // go on after the first fault, since the whole list of messages is compared, order included.
    const NetworkEntry entry = CheckNetworkEntry(NetworkSettings{}, true, "", "0", true, "70000");
    EXPECT_FALSE(entry.Accepted);
    EXPECT_EQ(entry.Messages, (std::vector<std::string>{HostMessage, TargetPortMessage, OwnShipPortMessage}));
}

}  // namespace
}  // namespace orvik
