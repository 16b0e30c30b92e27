/*
 * Checks the host and ports typed for the network connections and turns them into settings.
 * CheckNetworkEntry starts from the earlier settings, checks the boxes of each connection that is
 * switched on, and gathers a message for each box refused. A host is judged by its spelling alone,
 * as an IPv4 address, an IPv6 address or a host name; nothing is looked up. The helpers work on
 * views into the caller's text, and only an accepted host is copied into a string.
 */
#include "nmea/network_entry.h"

#include <algorithm>
#include <charconv>

namespace orvik {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Empty parts are kept, and even an empty text gives one part. The callers rely on this to notice
// a doubled, leading or trailing separator: "a..b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

bool IsIpv4(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '.');
    if (parts.size() != 4) {
        return false;
    }
    return std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
        // At most three digits, checked before the conversion, so from_chars can neither fail nor
        // overflow and value is at most 999.
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), IsDigit)) {
            return false;
        }
        int value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        return value <= 255;
    });
}

// Up to eight groups of one to four hex digits; one "::" may stand for a run of zero groups,
// and the last two groups may be written as an IPv4 address.
bool IsIpv6(std::string_view text) {
    // 45 characters is the longest spelling: six groups of four digits with their colons make 30,
    // and a full IPv4 tail adds 15.
    if (text.find(':') == std::string_view::npos || text.size() > 45) {
        return false;
    }
    const std::size_t gap = text.find("::");
    // The second search starts one character on, not two, so that ":::" counts as two overlapping
    // gaps and is refused.
    if (gap != std::string_view::npos && text.find("::", gap + 1) != std::string_view::npos) {
        return false;
    }
    std::vector<std::string_view> groups;
    const auto addGroups = [&groups](std::string_view side) {
        // An empty side is right when the text starts or ends with "::". An empty group within a
        // side is not: it comes from a stray single colon.
        if (side.empty()) {
            return true;
        }
        for (std::string_view group : Split(side, ':')) {
            if (group.empty()) {
                return false;
            }
            groups.push_back(group);
        }
        return true;
    };
    if (gap == std::string_view::npos ? !addGroups(text)
                                      : !addGroups(text.substr(0, gap)) || !addGroups(text.substr(gap + 2))) {
        return false;
    }
    int count = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string_view group = groups[i];
        if (i + 1 == groups.size() && group.find('.') != std::string_view::npos) {
            if (!IsIpv4(group)) {
                return false;
            }
            // The IPv4 tail holds 32 bits, as much as two groups of 16.
            count += 2;
        } else if (group.size() <= 4 && std::all_of(group.begin(), group.end(), IsHexDigit)) {
            ++count;
        } else {
            return false;
        }
    }
    // Without a gap all eight groups must be written out; with one, at most seven, so that the gap
    // stands for at least one group.
    return gap == std::string_view::npos ? count == 8 : count < 8;
}

bool IsHostName(std::string_view text) {
    // 253 characters for the name and 63 for each label are the limits of DNS.
    if (text.empty() || text.size() > 253) {
        return false;
    }
    // A name of digits and dots alone would be a mistyped address, not a name.
    if (std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; })) {
        return false;
    }
    for (std::string_view label : Split(text, '.')) {
        // An empty label comes from a doubled dot or one at either end, so a name with a closing
        // dot is refused.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
            return false;
        }
        if (!std::all_of(label.begin(), label.end(),
                         [](char c) { return IsLetter(c) || IsDigit(c) || c == '-'; })) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsHostText(std::string_view text) {
    text = Trimmed(text);
    return IsIpv4(text) || IsIpv6(text) || IsHostName(text);
}

std::optional<int> PortFromText(std::string_view text) {
    text = Trimmed(text);
    // Digits only, so a sign or an inner blank is refused, and five of them at most, so the value
    // fits an int. Leading zeros pass: "00080" is port 80.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < 1 || value > 65535) {
        return std::nullopt;
    }
    return value;
}

NetworkEntry CheckNetworkEntry(const NetworkSettings& before, bool sendTargets, std::string_view host,
                               std::string_view targetPort, bool listenOwnShip,
                               std::string_view ownShipPort) {
    NetworkEntry entry;
    // A connection that is switched off keeps its earlier host and port, and whatever its boxes
    // hold is neither checked nor stored.
    entry.Settings = before;
    entry.Settings.SendTargets = sendTargets;
    entry.Settings.ListenOwnShip = listenOwnShip;
    if (sendTargets) {
        if (IsHostText(host)) {
            // Stored without the blanks that IsHostText passes over.
            entry.Settings.Host = std::string(Trimmed(host));
        } else {
            entry.Messages.emplace_back(HostMessage);
        }
        // Checked even when the host was refused, so that all the messages come at once.
        if (const std::optional<int> port = PortFromText(targetPort)) {
            entry.Settings.TargetPort = *port;
        } else {
            entry.Messages.emplace_back(TargetPortMessage);
        }
    }
    if (listenOwnShip) {
        if (const std::optional<int> port = PortFromText(ownShipPort)) {
            entry.Settings.OwnShipPort = *port;
        } else {
            entry.Messages.emplace_back(OwnShipPortMessage);
        }
    }
    // After a refusal Settings is a mixture: the refused boxes keep their earlier values beside
    // the new ones that passed. It is a complete answer only when Accepted is true.
    entry.Accepted = entry.Messages.empty();
    return entry;
}

}  // namespace orvik
