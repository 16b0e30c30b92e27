// The program's links to other equipment on board: the target sender to a chart plotter and
// the listener for the own ship's navigation receiver, both over UDP, with the settings they
// run by. They live as long as the program; the Network dialog only edits their settings.
#pragma once

#include <QObject>

#include "nmea/network_entry.h"

namespace orvik {

class OwnShipListener;
class PlotHost;
class TargetSender;

class NetworkLinks : public QObject {
    Q_OBJECT

public:
    NetworkLinks(PlotHost& host, QObject* parent);

    const NetworkSettings& Settings() const { return settings_; }
    // Sends and listens as the settings say. What cannot be done is told in a message and left
    // off in the settings kept.
    void Apply(NetworkSettings next);

    TargetSender& Sender() { return *sender_; }
    OwnShipListener& Listener() { return *listener_; }

signals:
    // Sending or listening was turned on or off.
    void SettingsChanged();

private:
    PlotHost& host_;
    TargetSender* sender_;
    OwnShipListener* listener_;
    NetworkSettings settings_;
};

}  // namespace orvik
