/*
 * Builds the network settings dialog and carries its boxes to and from the NetworkLinks object,
 * which holds the settings in force. The boxes are filled from those settings, and what the user
 * types reaches them only through OK, by way of CheckNetworkEntry and then Apply. Separately, the
 * listener's FeedChanged signal drives ShowFeed, which updates the two refusal lines here and
 * hands the same feed to the own-ship dialog when there is one.
 */
#include "ui/network_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "nmea/feed_status.h"
#include "platform/messages.h"
#include "ui/button_pictures.h"
#include "ui/controls.h"
#include "ui/dialog_button.h"
#include "ui/own_dialog.h"
#include "app/network_links.h"
#include "app/own_ship_listener.h"
#include "app/plot_host.h"
#include "app/target_sender.h"

namespace orvik {

namespace {

// The parent widget owns the returned box, so the caller must not delete it.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

}  // namespace

TFNetwork::TFNetwork(PlotHost& host, NetworkLinks& links, TFOwn* own, QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Network"), QPoint(320, 220), QSize(270, 236)),
      host_(host),
      own_(own),
      links_(links) {
    setObjectName(QStringLiteral("FNetwork"));

    CSend = MakeCheckBox(this, "CSend", QStringLiteral("Send targets to a chart plotter (UDP)"),
                         QRect(8, 8, 250, 17));
    LHost = MakeLabel(this, "LHost", QStringLiteral("Host:"), 26, 35);
    EHost = MakeEdit(this, "EHost", QStringLiteral("Host of the chart plotter"), QRect(66, 30, 130, 21));
    LHost->setBuddy(EHost);
    LPort = MakeLabel(this, "LPort", QStringLiteral("Port:"), 26, 59);
    EPort = MakeEdit(this, "EPort", QStringLiteral("UDP port of the chart plotter"), QRect(66, 54, 50, 21));
    LPort->setBuddy(EPort);

    CListen = MakeCheckBox(this, "CListen", QStringLiteral("Own ship from network (UDP, RMC or VTG)"),
                           QRect(8, 88, 256, 17));
    LListenPort = MakeLabel(this, "LListenPort", QStringLiteral("Port:"), 26, 115);
    EListenPort = MakeEdit(this, "EListenPort", QStringLiteral("UDP port to listen on for own ship"),
                           QRect(66, 110, 50, 21));
    LListenPort->setBuddy(EListenPort);
    // Both lines start empty and change with the feed, so their width is set rather than taken
    // from text: from 26, 236 pixels end at 262, within the outer width of 270.
    LRejected = MakeLabel(this, "LRejected", QString(), 26, 138);
    LRejected->setFixedWidth(236);
    LReason = MakeLabel(this, "LReason", QString(), 26, 154);
    LReason->setFixedWidth(236);

    BOK = MakeDialogButton(this, "BOK", CheckPicture(), QStringLiteral("OK"), QRect(207, 174, 53, 26));

    for (QLineEdit* edit : {EHost, EPort, EListenPort}) {
        RouteEnter(edit);
    }
    // Each call starts from the widget that ended the one before; Qt needs the pairs in this order
    // to form one chain.
    setTabOrder(CSend, EHost);
    setTabOrder(EHost, EPort);
    setTabOrder(EPort, CListen);
    setTabOrder(CListen, EListenPort);
    setTabOrder(EListenPort, BOK);
    connect(BOK, &QPushButton::clicked, this, &TFNetwork::BOKClick);
    // Connected only once the labels exist, because ShowFeed writes to them. The signal reports
    // later changes, so the direct call below shows the present state.
    connect(&links_.Listener(), &OwnShipListener::FeedChanged, this, &TFNetwork::ShowFeed);
    FillFromSettings();
    ShowFeed();
}

const NetworkSettings& TFNetwork::Settings() const {
    return links_.Settings();
}

TargetSender& TFNetwork::Sender() {
    return links_.Sender();
}

OwnShipListener& TFNetwork::Listener() {
    return links_.Listener();
}

void TFNetwork::FirstShow() {
    CSend->setFocus();
}

void TFNetwork::FillFromSettings() {
    const NetworkSettings& settings_ = links_.Settings();
    CSend->setChecked(settings_.SendTargets);
    EHost->setText(QString::fromStdString(settings_.Host));
    // QString::number uses no group separators, so port 12345 appears as "12345" in every locale.
    EPort->setText(QString::number(settings_.TargetPort));
    CListen->setChecked(settings_.ListenOwnShip);
    EListenPort->setText(QString::number(settings_.OwnShipPort));
}

void TFNetwork::ShowFeed() {
    const OwnShipFeed& feed = links_.Listener().Feed();
    LRejected->setText(QString::fromStdString(RejectedCountText(feed)));
    LReason->setText(QString::fromStdString(LastReasonText(feed)));
    // A reason wider than the fixed label is cut off there, and the tooltip still gives it whole.
    LReason->setToolTip(LReason->text());
    if (own_ != nullptr) {
        own_->ShowReceived(feed, links_.Listener().ClockSeconds());
    }
}

void TFNetwork::BOKClick() {
    NetworkEntry entry = CheckNetworkEntry(links_.Settings(), CSend->isChecked(), EHost->text().toStdString(),
                                           EPort->text().toStdString(), CListen->isChecked(),
                                           EListenPort->text().toStdString());
    // Messages are shown whether or not the entry is accepted; acceptance is decided separately
    // below.
    for (const std::string& message : entry.Messages) {
        host_.Msg().ShowMessage(message);
    }
    if (!entry.Accepted) {
        return;
    }
    links_.Apply(entry.Settings);
    // This must come before ShowFeed below: the own-ship dialog ignores received figures until it
    // has been switched to the network. With listening off, it refills itself from the plot
    // instead.
    if (own_ != nullptr) {
        own_->ShowFeed(links_.Settings().ListenOwnShip);
    }
    FillFromSettings();
    ShowFeed();
    hide();
}

}  // namespace orvik
