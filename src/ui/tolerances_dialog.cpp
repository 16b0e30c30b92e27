/*
 * Edits one set of grading tolerances as text and hands it back only once every box can be read.
 * The caller writes a set in with Fill, shows the dialog and, once it is accepted, takes the
 * result from Accepted. ReadTolerances does the parsing and gives either a value or a message with
 * the index of the faulty box. Writing and reading both go through the host's locale, so numbers
 * are read by the convention they were written in.
 */
#include "ui/tolerances_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/messages.h"
#include "platform/number_text.h"
#include "training/tolerances_entry.h"
#include "app/plot_host.h"

namespace orvik {

TFTolerances::TFTolerances(PlotHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("FTolerances"));
    setWindowTitle(QStringLiteral("Tolerances"));
    auto* form = new QFormLayout(this);
    // The tip doubles as the accessible name, so a screen reader also gives the units and limits
    // that the short label leaves out.
    const auto edit = [this, form](const char* name, const QString& label, const QString& tip) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        box->setAccessibleName(tip);
        form->addRow(label, box);
        return box;
    };
    ETolName =
        edit("ETolName", QStringLiteral("&Name:"), QStringLiteral("The name the results and the key give"));
    ETolCourse = edit("ETolCourse", QStringLiteral("&Courses, aspect (\u00B0):"),
                      QStringLiteral("Relative, true and new courses and the aspect, degrees (up to 90)"));
    ETolSpeed = edit("ETolSpeed", QStringLiteral("&Speeds (kn):"),
                     QStringLiteral("Relative, true and new speeds, knots (up to 25)"));
    ETolDistance = edit("ETolDistance", QStringLiteral("CPA, &BCR (M):"),
                        QStringLiteral("CPA and bow crossing range, nautical miles (up to 10)"));
    ETolTime =
        edit("ETolTime", QStringLiteral("&Times (min):"),
             QStringLiteral("TCPA, bow crossing time and the time of an alteration, minutes (up to 60)"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    // Enter in a box presses OK and so goes through the same check as a click.
    BOK->setDefault(true);
    BCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    form->addRow(buttons);
    connect(BOK, &QPushButton::clicked, this, &TFTolerances::BOKClick);
    // Rejecting leaves accepted_ alone, so Accepted still gives the set accepted before.
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFTolerances::Fill(const Tolerances& tolerances) {
    const LocaleFacts& locale = host_.Locale();
    ETolName->setText(QString::fromStdString(tolerances.Name));
    ETolCourse->setText(QString::fromStdString(FloatToText(tolerances.CourseDeg, locale)));
    ETolSpeed->setText(QString::fromStdString(FloatToText(tolerances.SpeedKn, locale)));
    ETolDistance->setText(QString::fromStdString(FloatToText(tolerances.DistanceNm, locale)));
    ETolTime->setText(QString::fromStdString(FloatToText(tolerances.TimeMin, locale)));
}

void TFTolerances::BOKClick() {
    const TolerancesEntry entry = ReadTolerances(
        ETolName->text().toStdString(), ETolCourse->text().toStdString(), ETolSpeed->text().toStdString(),
        ETolDistance->text().toStdString(), ETolTime->text().toStdString(), host_.Locale());
    if (!entry.Value) {
        host_.Msg().ShowMessage(entry.Message);
        // The boxes stand in the order of the arguments to ReadTolerances, since FaultyField
        // indexes them: 0 is the name, 2 the speeds.
        const std::array<QLineEdit*, 5> boxes{ETolName, ETolCourse, ETolSpeed, ETolDistance, ETolTime};
        // With an index outside 0 to 4 the message is shown and the focus stays where it was.
        if (entry.FaultyField >= 0 && entry.FaultyField < static_cast<int>(boxes.size())) {
            boxes[static_cast<std::size_t>(entry.FaultyField)]->setFocus();
            boxes[static_cast<std::size_t>(entry.FaultyField)]->selectAll();
        }
        return;
    }
    // Stored before accept, whose signals may already lead a listener to Accepted.
    accepted_ = *entry.Value;
    accept();
}

}  // namespace orvik
