#include "ui/own_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/entries.h"
#include "model/typed_bearing.h"
#include "platform/time_text.h"
#include "nmea/feed_status.h"
#include "platform/messages.h"
#include "platform/number_text.h"
#include "ui/button_pictures.h"
#include "ui/controls.h"
#include "ui/dialog_button.h"
#include "app/plot_host.h"

namespace orvik {

namespace {

const QString CourseTip = QStringLiteral("Course Over Ground");
const QString SpeedTip = QStringLiteral("Speed Over Ground");

}  // namespace

TFOwn::TFOwn(PlotHost& host, QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Define Own Ship"), QPoint(587, 306), QSize(140, 122)), host_(host) {
    setObjectName(QStringLiteral("FOwn"));
    // Controls without a tooltip of their own show the dialog's.
    setToolTip(CourseTip);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("COG:"), 6, 17);
    Label1->setToolTip(CourseTip);
    Ecog = new QLineEdit(QStringLiteral("000"), this);
    Ecog->setObjectName(QStringLiteral("Ecog"));
    Ecog->setGeometry(29, 12, 30, 21);
    Ecog->setToolTip(CourseTip);
    Ecog->setAccessibleName(QStringLiteral("Course over ground, degrees"));
    Label1->setBuddy(Ecog);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("degrees"), 64, 17);

    Label3 = MakeLabel(this, "Label3", QStringLiteral("SOG:"), 6, 40);
    Label3->setToolTip(SpeedTip);
    Esog = new QLineEdit(QStringLiteral("15"), this);
    Esog->setObjectName(QStringLiteral("Esog"));
    Esog->setGeometry(29, 35, 30, 21);
    Esog->setToolTip(SpeedTip);
    Esog->setAccessibleName(QStringLiteral("Speed over ground, knots"));
    Label3->setBuddy(Esog);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("nM"), 64, 40);

    BOK = MakeDialogButton(this, "BOK", CheckPicture(), QStringLiteral("OK"), QRect(77, 64, 53, 26));

    // Beside OK, where the dialog has room: the gyro error typed bearings are corrected by.
    LGyro = MakeLabel(this, "LGyro", QStringLiteral("Gyro:"), 6, 71);
    LGyro->setToolTip(QStringLiteral("Gyro error, added to the true bearings typed from now on"));
    EGyro = MakeEdit(this, "EGyro", QStringLiteral("Gyro error"), QRect(29, 66, 42, 21));
    EGyro->setToolTip(LGyro->toolTip());
    EGyro->setText(QStringLiteral("0.0"));
    LGyro->setBuddy(EGyro);
    // Below, shown once there are observations: whether the course and speed are an alteration
    // during the plot, and from when. Unticked, they hold for the whole plot, as a textbook
    // problem states them, whenever they are typed.
    BCAltered = new QCheckBox(QStringLiteral("Own ship altered"), this);
    BCAltered->setObjectName(QStringLiteral("BCAltered"));
    BCAltered->setGeometry(6, 98, 112, 19);
    BCAltered->setToolTip(QStringLiteral("The course and speed are an alteration from the time beside"));
    LFrom = MakeLabel(this, "LFrom", QStringLiteral("from"), 120, 101);
    LFrom->setToolTip(QStringLiteral("The time the own ship changed course or speed"));
    EFrom = MakeEdit(this, "EFrom", QStringLiteral("From time"), QRect(146, 96, 60, 21));
    EFrom->setToolTip(LFrom->toolTip());
    LFrom->setBuddy(EFrom);
    EFrom->setEnabled(false);
    connect(BCAltered, &QCheckBox::toggled, EFrom, &QLineEdit::setEnabled);
    BCAltered->hide();
    LFrom->hide();
    EFrom->hide();

    LFeed = new QLabel(this);
    LFeed->setObjectName(QStringLiteral("LFeed"));
    // Two lines: the warning with the age of the last figures is wider than the dialog.
    LFeed->setGeometry(6, 93, 128, 28);
    LFeed->setWordWrap(true);
    LFeed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LFeed->setAccessibleDescription(QStringLiteral("Own-ship data from the network"));
    LFeed->hide();

    WidenToText(Ecog, Label2);
    WidenToText(Esog, Label4);
    setTabOrder(Ecog, Esog);
    setTabOrder(Esog, BOK);
    setTabOrder(BOK, EGyro);
    setTabOrder(EGyro, BCAltered);
    setTabOrder(BCAltered, EFrom);
    connect(BOK, &QPushButton::clicked, this, &TFOwn::BOKClick);
    // The first observation brings up the row of the time a change starts from.
    connect(&host_.Document(), &PlotDocument::Changed, this, [this] {
        if (isVisible()) {
            FollowObservations();
        }
    });
}

void TFOwn::FirstShow() {
    Ecog->setFocus();
}

void TFOwn::FillFromState() {
    const PlotState& state = host_.State();
    Ecog->setText(QString::fromStdString(FloatToText(state.OwnCOG, host_.Locale())));
    Esog->setText(QString::fromStdString(FloatToText(state.OwnSOG, host_.Locale())));
    EGyro->setText(QString::fromStdString(GyroErrorText(state.GyroErrorDeg, host_.Locale())));
    BCAltered->setChecked(false);
    EFrom->clear();
    FollowObservations();
}

void TFOwn::FollowObservations() {
    const std::optional<double> latest = LatestObservationTime(host_.State());
    // A time typed and left stays; a row that comes up offers the latest observation's.
    if (latest && (EFrom->isHidden() || EFrom->text().isEmpty())) {
        EFrom->setText(QString::fromStdString(TimeToText(*latest, host_.Locale())));
    }
    ShowFromRow(latest.has_value() && !fromNetwork_);
}

void TFOwn::ShowFromRow(bool shown) {
    BCAltered->setVisible(shown);
    LFrom->setVisible(shown);
    EFrom->setVisible(shown);
    SetOuterSize(fromNetwork_ ? OwnDialogFeedOuterSize
                 : shown      ? OwnDialogTrackOuterSize
                              : OwnDialogOuterSize);
}

void TFOwn::ShowFeed(bool fromNetwork) {
    fromNetwork_ = fromNetwork;
    Ecog->setReadOnly(fromNetwork);
    Esog->setReadOnly(fromNetwork);
    LFeed->setVisible(fromNetwork);
    // The figures of the network correct the present course; a change from a time is typed.
    EGyro->setReadOnly(fromNetwork);
    if (fromNetwork) {
        ShowFromRow(false);
    } else {
        FillFromState();
    }
}

void TFOwn::ShowReceived(const OwnShipFeed& feed, double clockSeconds) {
    if (!fromNetwork_) {
        return;
    }
    if (feed.LastGood) {
        Ecog->setText(QString::fromStdString(FloatToText(feed.LastGood->CourseDeg, host_.Locale())));
        Esog->setText(QString::fromStdString(FloatToText(feed.LastGood->SpeedKn, host_.Locale())));
    }
    const bool stale = IsStale(feed, clockSeconds);
    const QString note = QString::fromStdString(FeedAgeNote(feed, clockSeconds));
    LFeed->setText(note);
    // A screen reader reads the note itself, the warning included.
    LFeed->setAccessibleName(note);
    // The warning stands out in every palette: bold, and in a red that is not too bright at night.
    QFont font = LFeed->font();
    font.setBold(stale);
    LFeed->setFont(font);
    // An empty palette follows the application's.
    QPalette palette;
    if (stale) {
        palette.setColor(QPalette::WindowText, QColor(200, 40, 40));
    }
    LFeed->setPalette(palette);
}

void TFOwn::BOKClick() {
    if (fromNetwork_) {
        // The figures are the receiver's; there is nothing typed to take.
        hide();
        return;
    }
    const OwnShipEntry entry =
        CheckOwnShip(Ecog->text().toStdString(), Esog->text().toStdString(), host_.Locale());
    for (const std::string& message : entry.Messages) {
        host_.Msg().ShowMessage(message);
    }
    if (entry.RolledBack) {
        FillFromState();
    }
    if (!entry.Accepted) {
        SendBackTo(entry.Refused == OwnBox::Course ? Ecog : Esog);
        return;
    }
    const std::string fromText = EFrom->text().toStdString();
    const OwnChangeEntry change =
        ReadOwnChange(EGyro->text().toStdString(),
                      EFrom->isVisible() && BCAltered->isChecked() ? std::optional<std::string_view>(fromText)
                                                                   : std::nullopt,
                      host_.Locale());
    if (!change.Accepted) {
        host_.Msg().ShowMessage(change.Message);
        SendBackTo(change.Refused == OwnChangeBox::GyroError ? EGyro : EFrom);
        return;
    }
    if (!host_.Document().ChangeOwnShip(entry.Course, entry.Speed, change.FromTime, change.GyroErrorDeg)) {
        host_.Msg().ShowMessage(OwnChangeRefusal);
        SendBackTo(EFrom);
        return;
    }
    hide();
}

}  // namespace orvik
