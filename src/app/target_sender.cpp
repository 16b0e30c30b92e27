/*
 * Sends the solved targets as UDP datagrams from a repeating timer and on direct calls to SendNow.
 * Start sets the address at once from a numeric host or later from a name lookup, and SendNow does
 * nothing while the address is null, so the timer can run during the lookup.
 */
#include "app/target_sender.h"

#include <QHostInfo>
#include <QTimer>
#include <QUdpSocket>

#include "nmea/tracked_target_sentence.h"
#include "platform/messages.h"
#include "app/plot_host.h"

namespace orvik {

TargetSender::TargetSender(PlotHost& host, QObject* parent)
    : QObject(parent), host_(host), socket_(new QUdpSocket(this)), timer_(new QTimer(this)) {
    timer_->setInterval(TargetSendMilliseconds);
    connect(timer_, &QTimer::timeout, this, &TargetSender::SendNow);
}

void TargetSender::Start(const std::string& host, int port) {
    Stop();
    on_ = true;
    port_ = static_cast<quint16>(port);
    const QString name = QString::fromStdString(host);
    if (QHostAddress address; address.setAddress(name)) {
        address_ = address;
    } else {
        lookup_ = QHostInfo::lookupHost(name, this, [this, host](const QHostInfo& info) {
            lookup_ = -1;
            for (const QHostAddress& found : info.addresses()) {
                // An IPv4 address replaces whatever was found before, while another kind is taken
                // only when nothing is held yet: IPv6 then IPv4 ends with the IPv4 one.
                if (found.protocol() == QAbstractSocket::IPv4Protocol || address_.isNull()) {
                    address_ = found;
                }
            }
            if (address_.isNull()) {
                host_.Msg().ShowMessage("The host " + host + " was not found; no targets are sent.");
            } else {
                SendNow();
            }
        });
    }
    timer_->start();
    SendNow();
}

void TargetSender::Stop() {
    // Aborting keeps a late answer for the earlier host from setting the address after a stop or
    // restart.
    if (lookup_ >= 0) {
        QHostInfo::abortHostLookup(lookup_);
        lookup_ = -1;
    }
    on_ = false;
    address_.clear();
    timer_->stop();
}

void TargetSender::SendNow() {
    if (!on_ || address_.isNull()) {
        return;
    }
    const QDateTime now = Now();
    // The plots are clock times of today in the computer's time zone, as a fraction of a day.
    const double nowDay = now.time().msecsSinceStartOfDay() / 86'400'000.0;
    // Qt gives the offset in seconds: 19,800 becomes 330 minutes for UTC+5:30.
    const int utcOffsetMinutes = now.offsetFromUtc() / 60;
    for (const std::string& sentence : TrackedTargetSentences(
             host_.State(), host_.Document().Snapshot().Records, nowDay, utcOffsetMinutes)) {
        socket_->writeDatagram(sentence.data(), static_cast<qint64>(sentence.size()), address_, port_);
        ++sent_;
    }
}

}  // namespace orvik
