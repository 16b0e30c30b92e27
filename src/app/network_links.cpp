/*
 * Runs the target sender and the own-ship listener as the applied settings ask. Document changes
 * that redraw the picture also make the sender send at once. Both links are children of this
 * object, so Qt deletes them with it.
 */
#include "app/network_links.h"

#include <string>

#include "platform/messages.h"
#include "app/own_ship_listener.h"
#include "app/plot_host.h"
#include "app/target_sender.h"

namespace orvik {

NetworkLinks::NetworkLinks(PlotHost& host, QObject* parent)
    : QObject(parent),
      host_(host),
      sender_(new TargetSender(host, this)),
      listener_(new OwnShipListener(host, this)) {
    // Other equipment on board hears of every change the picture shows.
    connect(&host.Document(), &PlotDocument::Changed, this, [this](ChangeCause cause) {
        if (RedrawsPicture(cause)) {
            sender_->SendNow();
        }
    });
}

void NetworkLinks::Apply(NetworkSettings next) {
    if (next.SendTargets) {
        sender_->Start(next.Host, next.TargetPort);
    } else {
        sender_->Stop();
    }
    if (!next.ListenOwnShip) {
        // A listener already on the wanted port keeps its socket; going from port 5000 to 5001
        // restarts it.
        listener_->Stop();
    } else if (!listener_->Listening() || listener_->Port() != next.OwnShipPort) {
        std::string whyNot;
        if (!listener_->Start(next.OwnShipPort, whyNot)) {
            host_.Msg().ShowMessage(whyNot);
            // Cleared before the copy below, so settings_ never claims a listener that failed to
            // start.
            next.ListenOwnShip = false;
        }
    }
    settings_ = next;
    emit SettingsChanged();
}

}  // namespace orvik
