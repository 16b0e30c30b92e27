/*
 * Takes own-ship sentences from UDP datagrams and puts their course and speed into the document.
 * Datagrams and single lines meet in TakeReading, which stores new figures at once but holds
 * redraws to the pace kept in pace_. Nothing is taken in until Start has succeeded, or after Stop.
 */
#include "app/own_ship_listener.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <cmath>

#include "app/plot_host.h"

namespace orvik {

OwnShipListener::OwnShipListener(PlotHost& host, QObject* parent)
    : QObject(parent),
      host_(host),
      redrawTimer_(new QTimer(this)),
      ageTimer_(new QTimer(this)),
      clock_(new QElapsedTimer) {
    clock_->start();
    Clock = [this] { return clock_->nsecsElapsed() / 1e9; };
    redrawTimer_->setSingleShot(true);
    connect(redrawTimer_, &QTimer::timeout, this, &OwnShipListener::RedrawWhenDue);
    // The age shown under the own-ship boxes goes on counting between sentences.
    ageTimer_->setInterval(1000);
    connect(ageTimer_, &QTimer::timeout, this, &OwnShipListener::FeedChanged);
}

OwnShipListener::~OwnShipListener() {
    // The timers and the socket are QObject children and go with this object; QElapsedTimer is no
    // QObject, so it is deleted here.
    delete clock_;
}

bool OwnShipListener::Start(int port, std::string& whyNot) {
    // Closes the old socket first, so the same port can be bound again. A failed bind therefore
    // leaves the listener off, even if it was listening before.
    Stop();
    socket_ = new QUdpSocket(this);
    // From any interface: the receiver's sentences come over the ship's network.
    if (!socket_->bind(QHostAddress::AnyIPv4, static_cast<quint16>(port))) {
        whyNot = "Orvik cannot listen on UDP port " + std::to_string(port) + ": " +
                 socket_->errorString().toStdString();
        delete socket_;
        socket_ = nullptr;
        return false;
    }
    connect(socket_, &QUdpSocket::readyRead, this, &OwnShipListener::ReadDatagrams);
    on_ = true;
    ageTimer_->start();
    emit FeedChanged();
    return true;
}

void OwnShipListener::Stop() {
    delete socket_;
    socket_ = nullptr;
    on_ = false;
    ageTimer_->stop();
    redrawTimer_->stop();
}

int OwnShipListener::Port() const {
    return socket_ != nullptr ? socket_->localPort() : 0;
}

void OwnShipListener::ReadDatagrams() {
    // The socket is tested again for each datagram, because a receiver of FeedChanged may call
    // Stop, which clears it.
    while (socket_ != nullptr && socket_->hasPendingDatagrams()) {
        const QByteArray data = socket_->receiveDatagram().data();
        TakeDatagram(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    }
}

void OwnShipListener::TakeDatagram(std::string_view datagram) {
    if (!on_) {
        return;
    }
    // A datagram may carry several sentences, each ending in CR LF; an empty one is refused.
    for (const OwnShipReading& reading : FeedOwnShipDatagram(feed_, datagram, ClockSeconds())) {
        TakeReading(reading);
    }
    emit FeedChanged();
}

void OwnShipListener::TakeLine(std::string_view line) {
    if (!on_) {
        return;
    }
    TakeReading(FeedOwnShipSentence(feed_, line, ClockSeconds()));
    emit FeedChanged();
}

void OwnShipListener::TakeReading(const OwnShipReading& reading) {
    if (!reading.Motion) {
        return;
    }
    const PlotState& state = host_.State();
    const GroundMotion shown{state.OwnCOG, state.OwnSOG};
    // Compared with the plot's figures, not the last sentence, so a repeated sentence still
    // replaces figures changed elsewhere.
    if (*reading.Motion == shown) {
        return;
    }
    // The figures are taken at once; the picture follows at the receiver's pace.
    const double now = ClockSeconds();
    bool showNow = false;
    // With the timer running, a redraw is already due and will show these figures too, so it is
    // not started anew.
    if (!redrawTimer_->isActive()) {
        const double delay = RedrawDelaySeconds(pace_, now);
        showNow = delay <= 0.0;
        if (showNow) {
            pace_.LastSeconds = now;
        } else {
            // Rounded up so the wait is not cut short: 0.2004 s becomes 201 ms.
            redrawTimer_->start(static_cast<int>(std::ceil(delay * 1000.0)));
        }
    }
    host_.Document().SetOwnShipFromFeed(reading.Motion->CourseDeg, reading.Motion->SpeedKn, showNow);
}

void OwnShipListener::RedrawWhenDue() {
    // The delayed redraw counts for the pace as an immediate one does, so the next delay is
    // measured from here.
    pace_.LastSeconds = ClockSeconds();
    host_.Document().ShowOwnShipFeed();
}

}  // namespace orvik
