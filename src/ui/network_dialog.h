// "Network" (Settings > Network): sending the targets to a chart plotter, and the own ship's
// course and speed from the navigation receiver, both over UDP. The dialog edits the settings
// of the program's network links; it shows how many of the receiver's sentences were refused,
// and why the last one was.
#pragma once

#include "nmea/network_entry.h"
#include "ui/fixed_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvik {

class NetworkLinks;
class OwnShipListener;
class PlotHost;
class TFOwn;
class TargetSender;

class TFNetwork : public FixedDialog {
    Q_OBJECT

public:
    TFNetwork(PlotHost& host, NetworkLinks& links, TFOwn* own, QWidget* parent);

    // Writes the settings in use into the boxes.
    void FillFromSettings();
    // Checks the boxes, then sends and listens as they say and closes; a box that is wrong is
    // named in a message, and nothing changes.
    void BOKClick();

    const NetworkSettings& Settings() const;
    TargetSender& Sender();
    OwnShipListener& Listener();

protected:
    QPushButton* EnterButton() const override { return BOK; }
    bool EscapeCloses() const override { return true; }
    void FirstShow() override;

private:
    // The feed's counts here, and its figures and their age in the own-ship dialog.
    void ShowFeed();

    QCheckBox* CSend;
    QLabel* LHost;
    QLineEdit* EHost;
    QLabel* LPort;
    QLineEdit* EPort;
    QCheckBox* CListen;
    QLabel* LListenPort;
    QLineEdit* EListenPort;
    QLabel* LRejected;
    QLabel* LReason;
    QPushButton* BOK;
    PlotHost& host_;
    TFOwn* own_;
    NetworkLinks& links_;
};

}  // namespace orvik
