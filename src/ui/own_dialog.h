// "Define Own Ship": the own ship's course and speed over ground, typed by the user or, while
// "Own ship from network" is on, shown read-only as they come from the navigation receiver.
#pragma once

#include "ui/fixed_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvik {

class PlotHost;
struct OwnShipFeed;

inline constexpr QSize OwnDialogOuterSize{140, 122};
// With the note of the feed's age under the boxes.
inline constexpr QSize OwnDialogFeedOuterSize{140, 156};
// With the row of the time a change of course or speed starts from, once there are
// observations for it to fall among: wider, for the check box "Own ship altered" with the
// time box beside it.
inline constexpr QSize OwnDialogTrackOuterSize{212, 148};

class TFOwn : public FixedDialog {
    Q_OBJECT

public:
    TFOwn(PlotHost& host, QWidget* parent);

    // Writes the held course and speed into the edit boxes in the general number format, the
    // gyro error with its side, and, once there are observations, the time of the latest as
    // the time a change starts from.
    void FillFromState();

    void BOKClick();
    // Shows the row of the time a change starts from once there are observations, offering
    // the latest one's time when the row comes up.
    void FollowObservations();

    // Whether the figures come from the network: the boxes then only show them, and a note
    // under them says how old they are.
    void ShowFeed(bool fromNetwork);
    bool ShowsFeed() const { return fromNetwork_; }
    // Shows the last good figures of the feed and their age at clockSeconds (the feed's
    // clock); once they are stale, the note is the warning, and the figures stay.
    void ShowReceived(const OwnShipFeed& feed, double clockSeconds);

protected:
    QPushButton* EnterButton() const override { return BOK; }
    void FirstShow() override;

private:
    QLabel* Label1;
    QLineEdit* Ecog;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Esog;
    QLabel* Label4;
    QPushButton* BOK;
    QLabel* LFeed;
    QLabel* LGyro;
    QLineEdit* EGyro;
    QCheckBox* BCAltered;
    QLabel* LFrom;
    QLineEdit* EFrom;
    PlotHost& host_;
    bool fromNetwork_ = false;

    void ShowFromRow(bool shown);
};

}  // namespace orvik
