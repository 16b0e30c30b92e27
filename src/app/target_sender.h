// Sends the plotted targets to other equipment on board (a chart plotter, an ECDIS) as one
// tracked-target sentence per target with a solution, in one UDP datagram each: after every
// redraw and every five seconds between, while sending is on; nothing at all while it is off.
#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <functional>
#include <string>

class QTimer;
class QUdpSocket;

namespace orvik {

class PlotHost;

inline constexpr int TargetSendMilliseconds = 5000;

class TargetSender : public QObject {
    Q_OBJECT

public:
    TargetSender(PlotHost& host, QObject* parent);

    // Starts sending to the host and port, or stops. A host name is looked up first; nothing
    // goes out until it is found, and a name that is not found is reported once.
    void Start(const std::string& host, int port);
    void Stop();
    bool Sending() const { return on_; }

    // Sends the sentences of the targets as they stand now, if sending is on.
    void SendNow();
    // How many datagrams have gone out since the program started.
    int SentCount() const { return sent_; }

    // The computer's clock, local time; tests set another.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

private:
    PlotHost& host_;
    QUdpSocket* socket_;
    QTimer* timer_;
    QHostAddress address_;
    quint16 port_ = 0;
    bool on_ = false;
    int lookup_ = -1;  // the host name lookup under way
    int sent_ = 0;
};

}  // namespace orvik
