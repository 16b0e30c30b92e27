// Listens on a UDP port for the own ship's navigation receiver (RMC and VTG sentences of any
// talker) while "Own ship from network" is on. Every line is checked in the core first; a good
// one sets the own ship's course and speed over ground in the plot, a bad one is only counted
// with its reason. An accepted change redraws the plot, at most FeedRedrawsPerSecond times a
// second; a change that comes sooner is drawn when its turn comes.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <string_view>

#include "nmea/feed_status.h"
#include "nmea/own_ship_feed.h"

class QElapsedTimer;
class QTimer;
class QUdpSocket;

namespace orvik {

class PlotHost;

class OwnShipListener : public QObject {
    Q_OBJECT

public:
    OwnShipListener(PlotHost& host, QObject* parent);
    ~OwnShipListener() override;

    // Listens on the port (0: any free one, for tests), or says why it cannot.
    bool Start(int port, std::string& whyNot);
    void Stop();
    bool Listening() const { return on_; }
    // The port listened on; 0 while not listening.
    int Port() const;

    // Takes one received line, or one whole datagram, as if it had come over the network.
    void TakeLine(std::string_view line);
    void TakeDatagram(std::string_view datagram);

    const OwnShipFeed& Feed() const { return feed_; }
    // Seconds on the feed's steady clock; tests set another.
    std::function<double()> Clock;
    double ClockSeconds() const { return Clock(); }

signals:
    // The feed's counts, figures or age changed: the windows that show them look again.
    void FeedChanged();

private:
    void ReadDatagrams();
    void RedrawWhenDue();
    void TakeReading(const OwnShipReading& reading);

    PlotHost& host_;
    QUdpSocket* socket_ = nullptr;
    QTimer* redrawTimer_;
    QTimer* ageTimer_;
    QElapsedTimer* clock_;
    OwnShipFeed feed_;
    RedrawPace pace_;
    bool on_ = false;
};

}  // namespace orvik
