/*
 * Lets the user edit the two danger limits as text and hands them to the plot document. The boxes
 * are filled from the plot state, and nothing typed reaches it until OK has passed both texts
 * through CheckLimits together. The window refills the boxes before each opening, so edits left by
 * closing the dialog are dropped.
 */
#include "ui/limits_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/limits.h"
#include "platform/messages.h"
#include "platform/number_text.h"
#include "ui/button_pictures.h"
#include "ui/controls.h"
#include "ui/dialog_button.h"
#include "app/plot_host.h"

namespace orvik {

TFLimits::TFLimits(PlotHost& host, QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Limits"), QPoint(587, 180), QSize(170, 122)), host_(host) {
    setObjectName(QStringLiteral("FLimits"));

    LCpaLimit = MakeLabel(this, "LCpaLimit", QStringLiteral("CPA:"), 8, 17);
    ECpaLimit =
        MakeEdit(this, "ECpaLimit", QStringLiteral("CPA limit, nautical miles"), QRect(44, 12, 36, 21));
    ECpaLimit->setToolTip(
        QStringLiteral("A target closing to this distance or less is dangerous (0.1 to 9.9 M)"));
    LCpaLimit->setBuddy(ECpaLimit);
    LCpaUnit = MakeLabel(this, "LCpaUnit", QStringLiteral("M"), 85, 17);

    LTcpaLimit = MakeLabel(this, "LTcpaLimit", QStringLiteral("TCPA:"), 8, 40);
    ETcpaLimit = MakeEdit(this, "ETcpaLimit", QStringLiteral("TCPA limit, minutes"), QRect(44, 35, 36, 21));
    ETcpaLimit->setToolTip(QStringLiteral("... within this many minutes (1 to 99 min)"));
    LTcpaLimit->setBuddy(ETcpaLimit);
    LTcpaUnit = MakeLabel(this, "LTcpaUnit", QStringLiteral("min"), 85, 40);

    BOK = MakeDialogButton(this, "BOK", CheckPicture(), QStringLiteral("OK"), QRect(107, 64, 53, 26));

    setTabOrder(ECpaLimit, ETcpaLimit);
    setTabOrder(ETcpaLimit, BOK);
    connect(BOK, &QPushButton::clicked, this, &TFLimits::BOKClick);
    FillFromState();
}

// Runs before the first showing only; later openings don't set the focus here.
void TFLimits::FirstShow() {
    ECpaLimit->setFocus();
}

void TFLimits::FillFromState() {
    const PlotState& state = host_.State();
    ECpaLimit->setText(QString::fromStdString(FloatToText(state.CpaLimitNm, host_.Locale())));
    ETcpaLimit->setText(QString::fromStdString(FloatToText(state.TcpaLimitMin, host_.Locale())));
}

void TFLimits::BOKClick() {
    const LimitsEntry entry =
        CheckLimits(ECpaLimit->text().toStdString(), ETcpaLimit->text().toStdString(), host_.Locale());
    // Messages come before the accepted test, so with both values refused the user reads about
    // both.
    for (const std::string& message : entry.Messages) {
        host_.Msg().ShowMessage(message);
    }
    if (!entry.Accepted) {
        // With both refused, the CPA box is the one returned to; the TCPA box gets its turn only
        // when CPA passed.
        SendBackTo(entry.CpaRefused ? ECpaLimit : ETcpaLimit);
        return;
    }
    // Hidden first, so this stay-on-top dialog doesn't cover what the redraw brings up.
    hide();
    host_.Document().SetLimits(entry.CpaNm, entry.TcpaMin);
}

}  // namespace orvik
