#include "ui/main_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <cstdlib>

#include "display/radar_face.h"
#include "model/entries.h"
#include "platform/float_error.h"
#include "platform/messages.h"
#include "ui/about_box.h"
#include "ui/controls.h"
#include "ui/outer_size.h"
#include "ui/own_dialog.h"
#include "ui/radar_picture.h"
#include "ui/target_dialog.h"

namespace orvik {

namespace {

QLineEdit* MakeResultBox(QWidget* parent, const char* name, const QString& accessibleName, int left,
                         int top) {
    QLineEdit* box = MakeEdit(parent, name, accessibleName, QRect(left, top, 58, 21));
    box->setReadOnly(true);
    // Read-only, yet its text can be selected and copied: the I-beam says so.
    box->setCursor(Qt::IBeamCursor);
    return box;
}

QFrame* MakeBevel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    // A separator drawn along the bottom of its box.
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(left, top + height - 2, width, 2);
    return bevel;
}

QComboBox* MakeChoiceList(QWidget* parent, const char* name, const QStringList& items, const QString& current,
                          int left, int top) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentText(current);
    list->setGeometry(left, top, 58, 21);
    return list;
}

}  // namespace

TMainF::TMainF(Messages& messages, const LocaleFacts& locale)
    : ExitProgram([](int code) { std::_Exit(code); }), messages_(messages), locale_(locale) {
    setObjectName(QStringLiteral("MainF"));
    setWindowTitle(QStringLiteral("Orvik"));
    setAttribute(Qt::WA_QuitOnClose, true);
    auto* client = new QWidget(this);
    setCentralWidget(client);

    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(0, 0);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(QStringLiteral("Radar display"));
    Image1->setAccessibleDescription(QStringLiteral(
        "Radar plot: the own ship at the centre, the bearing scale around the rim, range rings, "
        "the plotted target positions, the relative-motion line and the vectors."));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(20);
    setStatusBar(StatusBar1);

    BuildMenu();
    BuildSidePanel();
    BOwn->setFocus();

    move(267, 139);
    resize(MainDesignOuterSize);
    new OuterSizeKeeper(this, MainDesignOuterSize, OuterSizeKeeper::Mode::Minimum);
    FormCreate();
}

void TMainF::BuildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = MainMenu1->addMenu(QStringLiteral("File"));
    Exit1 = File1->addAction(QStringLiteral("Exit"), this, &TMainF::Exit1Click);
    Edit1 = MainMenu1->addMenu(QStringLiteral("Edit"));
    OwnVessel1 = Edit1->addAction(QStringLiteral("Own Vessel"), this, &TMainF::OwnVessel1Click);
    arget1 = Edit1->addAction(QStringLiteral("Target"), this, &TMainF::arget1Click);
    Help1 = MainMenu1->addMenu(QStringLiteral("Help"));
    About1 = Help1->addAction(QStringLiteral("About"), this, &TMainF::About1Click);
    File1->setObjectName(QStringLiteral("File1"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OwnVessel1->setObjectName(QStringLiteral("OwnVessel1"));
    arget1->setObjectName(QStringLiteral("arget1"));
    Help1->setObjectName(QStringLiteral("Help1"));
    About1->setObjectName(QStringLiteral("About1"));
}

void TMainF::BuildSidePanel() {
    GEdit = new QGroupBox(centralWidget());
    GEdit->setObjectName(QStringLiteral("GEdit"));
    GEdit->setGeometry(0, 0, SidePanelWidth, 320);

    BOwn = new QPushButton(QStringLiteral("Own Vessel"), GEdit);
    BOwn->setObjectName(QStringLiteral("BOwn"));
    BOwn->setGeometry(25, 14, 99, 18);
    BTarget = new QPushButton(QStringLiteral("Target"), GEdit);
    BTarget->setObjectName(QStringLiteral("BTarget"));
    BTarget->setGeometry(25, 37, 99, 18);

    LRange = MakeLabel(GEdit, "LRange", QStringLiteral("Range:"), 25, 66);
    CRange = MakeChoiceList(
        GEdit, "CRange",
        {QStringLiteral("1 M"), QStringLiteral("3 M"), QStringLiteral("6 M"), QStringLiteral("9 M"),
         QStringLiteral("12 M"), QStringLiteral("24 M"), QStringLiteral("48 M")},
        QStringLiteral("6 M"), 66, 60);
    LRange->setBuddy(CRange);
    LRings = MakeLabel(GEdit, "LRings", QStringLiteral("Rings:"), 25, 83);
    BCRings = new QCheckBox(QStringLiteral("Show"), GEdit);
    BCRings->setObjectName(QStringLiteral("BCRings"));
    BCRings->setChecked(true);
    BCRings->setGeometry(66, 83, 58, 12);
    BCRings->setAccessibleName(QStringLiteral("Show range rings"));
    CRings = MakeChoiceList(
        GEdit, "CRings",
        {QStringLiteral("1 M"), QStringLiteral("2 M"), QStringLiteral("3 M"), QStringLiteral("6 M"),
         QStringLiteral("9 M"), QStringLiteral("12 M"), QStringLiteral("24 M")},
        QStringLiteral("1 M"), 66, 100);
    CRings->setAccessibleName(QStringLiteral("Ring interval"));
    CRange->setAccessibleName(QStringLiteral("Range"));

    Bevel1 = MakeBevel(GEdit, "Bevel1", 14, 124, 116, 6);
    Label1 = MakeLabel(GEdit, "Label1", QStringLiteral("Relative motion:"), 14, 129);
    Label2 = MakeLabel(GEdit, "Label2", QStringLiteral("Course:"), 29, 147);
    ERCourse = MakeResultBox(GEdit, "ERCourse", QStringLiteral("Relative motion course"), 66, 141);
    Label3 = MakeLabel(GEdit, "Label3", QStringLiteral("Speed:"), 29, 164);
    ERSpeed = MakeResultBox(GEdit, "ERSpeed", QStringLiteral("Relative motion speed"), 66, 158);
    Bevel3 = MakeBevel(GEdit, "Bevel3", 11, 181, 116, 7);
    Label7 = MakeLabel(GEdit, "Label7", QStringLiteral("True motion:"), 14, 187);
    Label9 = MakeLabel(GEdit, "Label9", QStringLiteral("Course:"), 29, 204);
    ETTCourse = MakeResultBox(GEdit, "ETTCourse", QStringLiteral("True motion course"), 66, 199);
    Label8 = MakeLabel(GEdit, "Label8", QStringLiteral("Speed:"), 29, 222);
    ETTSpeed = MakeResultBox(GEdit, "ETTSpeed", QStringLiteral("True motion speed"), 66, 216);
    Bevel2 = MakeBevel(GEdit, "Bevel2", 11, 241, 116, 7);
    Label6 = MakeLabel(GEdit, "Label6", QStringLiteral("Approach:"), 14, 255);
    Label4 = MakeLabel(GEdit, "Label4", QStringLiteral("CPA:"), 37, 278);
    ECPA = MakeResultBox(GEdit, "ECPA", QStringLiteral("CPA"), 66, 272);
    Label5 = MakeLabel(GEdit, "Label5", QStringLiteral("TCPA:"), 37, 296);
    ETCPA = MakeResultBox(GEdit, "ETCPA", QStringLiteral("TCPA"), 66, 290);
    Label2->setBuddy(ERCourse);
    Label3->setBuddy(ERSpeed);
    Label9->setBuddy(ETTCourse);
    Label8->setBuddy(ETTSpeed);
    Label4->setBuddy(ECPA);
    Label5->setBuddy(ETCPA);

    QWidget* order[] = {BOwn, BTarget, CRange,    BCRings,  CRings,  ERSpeed,
                        ECPA, ETCPA,   ETTCourse, ETTSpeed, ERCourse};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }

    connect(BOwn, &QPushButton::clicked, this, &TMainF::BOwnClick);
    connect(BTarget, &QPushButton::clicked, this, &TMainF::BTargetClick);
    connect(CRange, &QComboBox::activated, this, &TMainF::CRangeSelect);
    connect(CRings, &QComboBox::activated, this, &TMainF::CRingsSelect);
    connect(BCRings, &QCheckBox::clicked, this, &TMainF::BCRingsClick);
}

void TMainF::AttachWindows(TFOwn* own, TFTarget* target, TAboutBox* about) {
    own_ = own;
    target_ = target;
    about_ = about;
}

void TMainF::FormCreate() {
    SetStartValues(state_);
    Redraw();
    PlaceSidePanel();
    state_.FitFailed = false;
}

int TMainF::OuterHeight() const {
    return isVisible() ? frameGeometry().height() : MainDesignOuterSize.height();
}

int TMainF::OuterWidth() const {
    return isVisible() ? frameGeometry().width() : MainDesignOuterSize.width();
}

void TMainF::Redraw() {
    const int outerHeight = OuterHeight();
    drawnOuterHeight_ = outerHeight;
    // The picture is never empty, even in a window squeezed below its minimum size.
    const int side = std::max(PictureSide(outerHeight), 1);
    // Let go of the old picture first: on a tall screen each one is tens of megabytes, and
    // nothing is painted before the new one is in place.
    Image1->clear();
    RadarPicture drawn = DrawRadarPicture(state_, locale_, side, devicePixelRatioF(), BCRings->isChecked());
    Image1->setPixmap(QPixmap::fromImage(std::move(drawn.Picture)));
    Image1->resize(side, side);
    ShowResults();
    if (drawn.Fault) {
        messages_.ShowError(ErrorBoxText(*drawn.Fault));
    }
}

void TMainF::ShowResults() {
    const ResultTexts& boxes = state_.Boxes;
    ERCourse->setText(QString::fromStdString(boxes.ERCourse));
    ERSpeed->setText(QString::fromStdString(boxes.ERSpeed));
    ETTCourse->setText(QString::fromStdString(boxes.ETTCourse));
    ETTSpeed->setText(QString::fromStdString(boxes.ETTSpeed));
    ECPA->setText(QString::fromStdString(boxes.ECPA));
    ETCPA->setText(QString::fromStdString(boxes.ETCPA));
    for (QLineEdit* box : {ERCourse, ERSpeed, ETTCourse, ETTSpeed, ECPA, ETCPA}) {
        box->setCursorPosition(0);
        box->setToolTip(box->text());
    }
}

void TMainF::PlaceSidePanel() {
    GEdit->move(OuterWidth() - SidePanelWidth - SidePanelGap, 0);
    GEdit->resize(SidePanelWidth, Image1->height());
}

void TMainF::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainF::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Where the keyboard is shows from the start, on "Own Vessel", not only after the first
    // Tab. Showing a window clears this, so it is set here.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void TMainF::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The window manager may add its frame after the resize that showed the window; the
    // picture follows the outer height, so draw again once that is known.
    if (isVisible() && OuterHeight() != drawnOuterHeight_) {
        FormResize();
    }
}

void TMainF::FormResize() {
    Redraw();
    PlaceSidePanel();
}

void TMainF::CRangeSelect() {
    SelectFromList(CRange, RangeFromText, state_.RangeNM);
}

void TMainF::CRingsSelect() {
    SelectFromList(CRings, RingsFromText, state_.RingsNM);
}

void TMainF::SelectFromList(QComboBox* list, std::optional<int> (*lookup)(std::string_view), int& setting) {
    if (const std::optional<int> value = lookup(list->currentText().toStdString())) {
        setting = *value;
    } else {
        messages_.ShowMessage(RangeNoMatch);
    }
    Redraw();
}

void TMainF::BCRingsClick() {
    CRings->setEnabled(BCRings->isChecked());
    Redraw();
}

void TMainF::Exit1Click() {
    ExitProgram(0);
}

void TMainF::About1Click() {
    if (about_ != nullptr) {
        about_->ShowCentred();
    }
}

void TMainF::BOwnClick() {
    if (own_ != nullptr) {
        own_->FillFromState();
        own_->ShowDialog();
    }
}

void TMainF::OwnVessel1Click() {
    if (own_ != nullptr) {
        own_->ShowDialog();
    }
}

void TMainF::BTargetClick() {
    if (target_ != nullptr) {
        target_->ShowDialog();
    }
}

void TMainF::arget1Click() {
    BTargetClick();
}

}  // namespace orvik
