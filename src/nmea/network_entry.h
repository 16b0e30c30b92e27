// The network settings as the user types them: where the tracked targets go and on which port
// the own ship's sentences come in. The texts are checked here; the sockets are the Qt layer's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The usual port of a chart plotter's NMEA input over UDP, and the one Orvik listens on by default.
inline constexpr int DefaultTargetPort = 10110;
inline constexpr int DefaultOwnShipPort = 10111;

struct NetworkSettings {
    bool SendTargets = false;
    std::string Host = "127.0.0.1";  // an IPv4 or IPv6 address or a host name
    int TargetPort = DefaultTargetPort;
    bool ListenOwnShip = false;
    int OwnShipPort = DefaultOwnShipPort;
    friend bool operator==(const NetworkSettings&, const NetworkSettings&) = default;
};

// The result of checking the boxes: the settings to use, or the messages that say what is wrong.
struct NetworkEntry {
    bool Accepted = false;
    NetworkSettings Settings;
    std::vector<std::string> Messages;
};

inline constexpr char HostMessage[] =
    "The host must be an address such as 192.168.1.20 or a host name such as plotter.local.";
inline constexpr char TargetPortMessage[] =
    "The port for the targets must be a whole number from 1 to 65535.";
inline constexpr char OwnShipPortMessage[] = "The port for own ship must be a whole number from 1 to 65535.";

// A dotted IPv4 address (four numbers 0 to 255), an IPv6 address (hex groups and colons,
// possibly ending in an IPv4 address), or a host name (labels of letters, digits and inner
// hyphens, joined by dots, at most 253 characters). Blanks around the text are ignored.
bool IsHostText(std::string_view text);

// A port: digits only, 1 to 65535; blanks around are ignored.
std::optional<int> PortFromText(std::string_view text);

// Checks the boxes of what is switched on; a box of something switched off keeps the value
// of before, whatever it holds. Nothing is accepted while any message stands.
NetworkEntry CheckNetworkEntry(const NetworkSettings& before, bool sendTargets, std::string_view host,
                               std::string_view targetPort, bool listenOwnShip, std::string_view ownShipPort);

}  // namespace orvik
