/*
 * Carries a plot between the window's document and files on disk: opening, saving, exporting and
 * printing, with the menu entries that start them. The path in path_ ties the plot to its file:
 * while it is empty, Save asks for a name, and opening or saving sets it only after success.
 * OpenFile does not ask about unsaved changes, so the menu handlers call MayDiscardChanges first.
 * Exports and prints draw from the same Sheet, and the recent files and the last folder live in
 * the user settings, read afresh at each use.
 */
#include "ui/exercise_files.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>

#include "files/exercise_file.h"
#include "files/exercise_state.h"
#include "platform/messages.h"
#include "training/problem_code.h"
#include "ui/main_form.h"
#include "paper/plot_sheet.h"
#include "app/user_settings.h"

namespace orvik {

namespace {

// The recent files as absolute paths, the newest first. Both keys name what earlier runs have
// stored: under another key the user's list and folder would appear empty.
const QString RecentKey = QStringLiteral("files/recent");
const QString FolderKey = QStringLiteral("files/lastFolder");

}  // namespace

ExerciseFiles::ExerciseFiles(TMainF& window, Messages& messages, QMenu* fileMenu, QAction* before)
    : QObject(&window), window_(window), messages_(messages) {
    // SaveAs, OpenExercise, Export and Print reach the dialogs through these callables, and Sheet
    // takes its time from Now, so each can be exchanged without touching the steps around it.
    ChooseFile = [this](FileKind kind, const QString& suggested) {
        return DefaultChooseFile(kind, suggested);
    };
    AskPrinter = [this](QPrinter& printer) { return DefaultAskPrinter(printer); };
    Now = [] { return QDateTime::currentDateTime(); };
    // The title follows the plot: its name, and the unsaved mark from the undo history.
    connect(&window.Document(), &PlotDocument::Changed, this, &ExerciseFiles::ShowTitle);
    connect(&window.Document().UndoStack(), &QUndoStack::cleanChanged, this, &ExerciseFiles::ShowTitle);
    // A plot taken in whole belongs to no file until one is opened or saved: a practice
    // problem is never saved over the exercise open before it.
    connect(&window.Document(), &PlotDocument::Replaced, this, [this] { path_.clear(); });

    // Each entry goes in just before the same action, so the order of the calls below is the order
    // in the menu. Without a key the action gets an empty shortcut.
    auto add = [&](const QString& text, const char* name, auto slot, QKeySequence key = {}) {
        auto* action = new QAction(text, fileMenu);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        fileMenu->insertAction(before, action);
        return action;
    };
    New1 = add(
        QStringLiteral("&New"), "New1", [this] { NewExercise(); }, QKeySequence::New);
    Open1 = add(
        QStringLiteral("&Open..."), "Open1", [this] { OpenExercise(); }, QKeySequence::Open);
    OpenRecent1 = new QMenu(QStringLiteral("Open &Recent"), fileMenu);
    OpenRecent1->setObjectName(QStringLiteral("OpenRecent1"));
    fileMenu->insertMenu(before, OpenRecent1);
    // Filling on opening picks up what another running instance has stored. It is not enough
    // alone: an empty list disables the submenu, which then cannot be opened, so RememberFile and
    // the constructor fill it as well.
    connect(OpenRecent1, &QMenu::aboutToShow, this, &ExerciseFiles::FillRecentMenu);
    Save1 = add(
        QStringLiteral("&Save"), "Save1", [this] { Save(); }, QKeySequence::Save);
    SaveAs1 = add(
        QStringLiteral("Save &As..."), "SaveAs1", [this] { SaveAs(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    TitleNote1 = add(QStringLiteral("&Title and Note..."), "TitleNote1", [this] { EditTitleAndNote(); });
    fileMenu->insertSeparator(before);
    Export1 = new QMenu(QStringLiteral("&Export"), fileMenu);
    Export1->setObjectName(QStringLiteral("Export1"));
    fileMenu->insertMenu(before, Export1);
    ExportPng1 = Export1->addAction(QStringLiteral("Picture as &PNG..."), this,
                                    [this] { Export(FileKind::ExportPng); });
    ExportSvg1 = Export1->addAction(QStringLiteral("Picture as &SVG..."), this,
                                    [this] { Export(FileKind::ExportSvg); });
    ExportPdf1 = Export1->addAction(QStringLiteral("Plotting Sheet as P&DF..."), this,
                                    [this] { Export(FileKind::ExportPdf); });
    Export1->addSeparator();
    ProblemSheet1 = Export1->addAction(QStringLiteral("Problem Sheet (No Solution)"));
    // Nothing is connected to this entry: Sheet reads its check mark, so it governs the pictures,
    // the PDF and the printout alike.
    ProblemSheet1->setCheckable(true);
    ExportPng1->setObjectName(QStringLiteral("ExportPng1"));
    ExportSvg1->setObjectName(QStringLiteral("ExportSvg1"));
    ExportPdf1->setObjectName(QStringLiteral("ExportPdf1"));
    ProblemSheet1->setObjectName(QStringLiteral("ProblemSheet1"));
    Print1 = add(
        QStringLiteral("&Print..."), "Print1", [this] { Print(); }, QKeySequence::Print);
    fileMenu->insertSeparator(before);
    FillRecentMenu();
}

Exercise ExerciseFiles::CurrentExercise() const {
    return window_.CurrentExercise();
}

bool ExerciseFiles::IsModified() const {
    return window_.Document().IsModified();
}

// Called again by whoever changes path_, since that change sends no signal of its own.
void ExerciseFiles::ShowTitle() {
    // The platform's way: the file's name and the unsaved mark; with no file, as before, the
    // program's name alone.
    const bool modified = IsModified();
    // Once the problem has been saved to a file, path_ is set and the file's name takes the place
    // of the code.
    if (const std::optional<PracticeProblem>& problem = window_.Document().Problem();
        problem && path_.isEmpty()) {
        // A practice problem is known by its code, which the class reads out to share it.
        window_.setWindowFilePath(QString());
        // Qt shows the unsaved mark where "[*]" stands, and nothing there while the window is
        // unmodified.
        window_.setWindowTitle(QString::fromStdString(ProblemCode(problem->Id)) +
                               QStringLiteral("[*] - Orvik"));
    } else if (path_.isEmpty()) {
        window_.setWindowFilePath(QString());
        window_.setWindowTitle(modified ? QStringLiteral("Orvik[*]") : QStringLiteral("Orvik"));
    } else {
        // A title that is set takes precedence over the file path in Qt; emptied, it lets Qt build
        // the title from the file's name, with the place for the mark included.
        window_.setWindowTitle(QString());
        window_.setWindowFilePath(path_);
    }
    // Comes after the title, because Qt warns when a window is marked modified while its title has
    // no "[*]".
    window_.setWindowModified(modified);
}

void ExerciseFiles::SetTitleAndNote(const std::string& title, const std::string& note) {
    window_.Document().SetTitleAndNote(title, note);
}

const std::string& ExerciseFiles::Title() const {
    return window_.Document().Title();
}

const std::string& ExerciseFiles::Note() const {
    return window_.Document().Note();
}

// True means the caller may replace the plot. Nothing is thrown away here: after "Discard" the
// changes stand until the caller takes in another exercise.
bool ExerciseFiles::MayDiscardChanges() {
    if (!IsModified()) {
        return true;
    }
    const QString name = path_.isEmpty() ? QStringLiteral("the plot") : QFileInfo(path_).fileName();
    switch (messages_.AskToSave("Save the changes to " + name.toStdString() + " before they are lost?")) {
        case SaveChoice::Save:
            // A save that fails, or whose file dialog is cancelled, gives false, so the caller
            // stops and the unsaved plot stays.
            return Save();
        case SaveChoice::Discard:
            return true;
        case SaveChoice::Cancel:
            break;
    }
    return false;
}

bool ExerciseFiles::NewExercise() {
    if (!MayDiscardChanges()) {
        return false;
    }
    // The start values of a run, as at start-up.
    window_.TakeExercise(Exercise{});
    // Without this the next Save would write the empty plot over the exercise that was open
    // before.
    path_.clear();
    ShowTitle();
    return true;
}

bool ExerciseFiles::OpenExercise() {
    if (!MayDiscardChanges()) {
        return false;
    }
    const QString path = ChooseFile(FileKind::Open, LastFolder());
    // An empty path means the dialog was cancelled; the plot then stays as it is, even after
    // "Discard".
    return !path.isEmpty() && OpenFile(path);
}

// Passes three gates, each with its own message: the bytes are read, the text is parsed, and the
// window accepts the exercise. The caller must have settled unsaved changes beforehand.
bool ExerciseFiles::OpenFile(const QString& path) {
    QString error;
    qint64 size = 0;
    // A longer text is refused whole by the reader; one byte more is enough to tell.
    const std::optional<QByteArray> bytes =
        ReadFileHead(path, static_cast<qint64>(MaxExerciseTextBytes), error, &size);
    if (!bytes) {
        messages_.ShowMessage("Cannot open " + ShownPath(path) + ":\n" + error.toStdString());
        return false;
    }
    // The view may hold just the head of a long file, so the size reported by ReadFileHead goes
    // along with it; the length of the view would not show that something was cut off.
    const ExerciseReading reading =
        ReadExercise(std::string_view(bytes->constData(), bytes->size()), static_cast<std::uint64_t>(size));
    if (!reading.Value) {
        messages_.ShowMessage(ShownPath(path) + " is not an exercise that Orvik can open:\n" +
                              reading.Message);
        return false;
    }
    // A text that parses can still be refused as an exercise; the reader has no message for that
    // case, so ExerciseFault supplies the reason.
    if (!window_.TakeExercise(*reading.Value)) {
        messages_.ShowMessage(ShownPath(path) + " is not an exercise that Orvik can open:\n" +
                              ExerciseFault(*reading.Value));
        return false;
    }
    // Set after TakeExercise, because a Replaced signal sent during it clears path_. The absolute
    // form stays valid if the working folder changes, and lets RememberFile recognise the same
    // file by comparing strings.
    path_ = QFileInfo(path).absoluteFilePath();
    RememberFile(path_);
    ShowTitle();
    return true;
}

bool ExerciseFiles::Save() {
    return path_.isEmpty() ? SaveAs() : SaveTo(path_);
}

bool ExerciseFiles::SaveAs() {
    // A plot with a file is offered that file's own path; one without gets a made-up name in the
    // last folder.
    const QString path =
        ChooseFile(FileKind::Save, path_.isEmpty() ? SuggestedName(QStringLiteral(".orvik")) : path_);
    return !path.isEmpty() && SaveTo(path);
}

bool ExerciseFiles::SaveTo(const QString& path) {
    const Exercise exercise = CurrentExercise();
    const std::string text = ExerciseText(exercise);
    // A new file is written whole beside the old one and takes its place in one step: a full
    // disk or a folder that cannot be written leaves the old file as it was.
    QString reason;
    if (!WriteWhole(path, text, reason)) {
        messages_.ShowMessage("Cannot save " + ShownPath(path) + ":\n" + reason.toStdString() +
                              "\nThe plot is not saved; any file of that name is as it was.");
        return false;
    }
    // Reached only when the file is written: a failed "Save As" keeps the earlier path, and the
    // plot still counts as unsaved.
    path_ = QFileInfo(path).absoluteFilePath();
    window_.Document().MarkSaved();
    RememberFile(path_);
    // Needed even after MarkSaved: saving an unchanged plot under a new name alters the path but
    // not the clean state, so no signal need come.
    ShowTitle();
    return true;
}

// Gathers everything a drawing needs at one moment, so that the writers of files and the printer
// get the same content.
SheetContent ExerciseFiles::Sheet() const {
    SheetContent content;
    content.State = window_.State();
    content.Snapshot = window_.Document().Snapshot();
    content.Locale = window_.Locale();
    content.RingsShown = window_.State().RingsShown;
    content.PictureSide = window_.PictureSideShown();
    content.Title = Title();
    content.Note = Note();
    content.FileName = path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
    content.ExportTime = Now();
    // A practice problem still to be worked prints as a problem, whatever the menu says.
    content.ProblemSheet = ProblemSheet1->isChecked() || window_.State().SolutionHidden;
    return content;
}

bool ExerciseFiles::Export(FileKind kind) {
    // Any kind other than PNG and SVG is treated as PDF, here and in the choice of writer below,
    // so a new kind needs a branch in both.
    const QString suffix = kind == FileKind::ExportPng   ? QStringLiteral(".png")
                           : kind == FileKind::ExportSvg ? QStringLiteral(".svg")
                                                         : QStringLiteral(".pdf");
    const QString path = ChooseFile(kind, SuggestedName(suffix));
    // A cancelled dialog ends quietly, without a message.
    if (path.isEmpty()) {
        return false;
    }
    const SheetContent content = Sheet();
    QString error;
    const bool written = kind == FileKind::ExportPng   ? WritePicturePng(content, path, error)
                         : kind == FileKind::ExportSvg ? WritePictureSvg(content, path, error)
                                                       : WriteSheetPdf(content, path, error);
    if (!written) {
        messages_.ShowMessage("Cannot export to " + ShownPath(path) + ":\n" + error.toStdString());
        return false;
    }
    // Only the folder is remembered. An export is not an exercise that could be opened again, so
    // path_, the recent list and the unsaved state are left alone.
    UserSettings()->setValue(FolderKey, QFileInfo(path).absolutePath());
    return true;
}

void ExerciseFiles::Print() {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, so A4 is a starting value that the user can still change there.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(Title().empty() ? QStringLiteral("Radar plotting sheet")
                                       : QString::fromStdString(Title()));
    if (AskPrinter(printer)) {
        // The sheet is gathered after the dialog closes, so its time is that of the printing, and
        // a cancelled dialog costs no work.
        PrintSheet(Sheet(), printer);
    }
}

bool ExerciseFiles::DefaultAskPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, &window_);
    dialog.setWindowTitle(QStringLiteral("Print Plotting Sheet"));
    return dialog.exec() == QDialog::Accepted;
}

QString ExerciseFiles::DefaultChooseFile(FileKind kind, const QString& suggested) {
    QFileDialog dialog(&window_);
    // The suggestion is either a folder, as when opening, or a full file path, as when saving. A
    // file that does not exist yet is no folder, so its parent is opened and its name filled in.
    dialog.setDirectory(QFileInfo(suggested).isDir() ? suggested : QFileInfo(suggested).absolutePath());
    if (!QFileInfo(suggested).isDir()) {
        dialog.selectFile(QFileInfo(suggested).fileName());
    }
    const QString all = QStringLiteral("All files (*)");
    switch (kind) {
        case FileKind::Open:
            dialog.setWindowTitle(QStringLiteral("Open Exercise"));
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setNameFilters({QStringLiteral("Orvik exercises (*.orvik)"), all});
            break;
        case FileKind::Save:
            dialog.setWindowTitle(QStringLiteral("Save Exercise"));
            dialog.setNameFilters({QStringLiteral("Orvik exercises (*.orvik)")});
            // Added by Qt when the name typed has no suffix: "plot" becomes "plot.orvik".
            dialog.setDefaultSuffix(QStringLiteral("orvik"));
            break;
        case FileKind::ExportPng:
            dialog.setWindowTitle(QStringLiteral("Export Picture as PNG"));
            dialog.setNameFilters({QStringLiteral("PNG images (*.png)")});
            dialog.setDefaultSuffix(QStringLiteral("png"));
            break;
        case FileKind::ExportSvg:
            dialog.setWindowTitle(QStringLiteral("Export Picture as SVG"));
            dialog.setNameFilters({QStringLiteral("SVG drawings (*.svg)")});
            dialog.setDefaultSuffix(QStringLiteral("svg"));
            break;
        case FileKind::ExportPdf:
            dialog.setWindowTitle(QStringLiteral("Export Plotting Sheet as PDF"));
            dialog.setNameFilters({QStringLiteral("PDF documents (*.pdf)")});
            dialog.setDefaultSuffix(QStringLiteral("pdf"));
            break;
    }
    if (kind != FileKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // The callers take an empty path as "cancelled".
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void ExerciseFiles::EditTitleAndNote() {
    QDialog dialog(&window_);
    dialog.setWindowTitle(QStringLiteral("Title and Note"));
    auto* layout = new QFormLayout(&dialog);
    auto* title = new QLineEdit(QString::fromStdString(Title()), &dialog);
    title->setObjectName(QStringLiteral("ETitle"));
    auto* note = new QPlainTextEdit(QString::fromStdString(Note()), &dialog);
    note->setObjectName(QStringLiteral("ENote"));
    // Otherwise Tab would type a tab into the note, and the keyboard could not move on to the
    // buttons with it.
    note->setTabChangesFocus(true);
    layout->addRow(QStringLiteral("&Title:"), title);
    layout->addRow(QStringLiteral("&Note:"), note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(420, 240);
    // The boxes are read only on OK; Cancel leaves the document, and so its unsaved state,
    // untouched.
    if (dialog.exec() == QDialog::Accepted) {
        SetTitleAndNote(title->text().toStdString(), note->toPlainText().toStdString());
    }
}

QStringList ExerciseFiles::RecentFiles() const {
    return UserSettings()->value(RecentKey).toStringList();
}

void ExerciseFiles::RememberFile(const QString& path) {
    const std::unique_ptr<QSettings> settings = UserSettings();
    QStringList recent = settings->value(RecentKey).toStringList();
    // Removing before adding moves a known file to the front instead of listing it twice: with a,
    // b, c stored, remembering b gives b, a, c. Beyond MaxRecentFiles the oldest drop off the end.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > MaxRecentFiles) {
        recent.removeLast();
    }
    settings->setValue(RecentKey, recent);
    settings->setValue(FolderKey, QFileInfo(path).absolutePath());
    FillRecentMenu();
}

// Takes out the entry alone; the last folder stays remembered, and LastFolder checks for itself
// that it still exists.
void ExerciseFiles::ForgetFile(const QString& path) {
    const std::unique_ptr<QSettings> settings = UserSettings();
    QStringList recent = settings->value(RecentKey).toStringList();
    recent.removeAll(path);
    settings->setValue(RecentKey, recent);
    FillRecentMenu();
}

void ExerciseFiles::FillRecentMenu() {
    // An entry of this menu may be the one being handled: its action goes once that is done.
    for (QAction* action : OpenRecent1->actions()) {
        OpenRecent1->removeAction(action);
        action->deleteLater();
    }
    const QStringList recent = RecentFiles();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* action =
            OpenRecent1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        // The path is captured by value, since the list it came from is gone when the entry is
        // clicked. OpenFile refills this menu while the handler runs, and the deferred deletion
        // above keeps the capture alive until then.
        connect(action, &QAction::triggered, this, [this, path] {
            if (!MayDiscardChanges()) {
                return;
            }
            // A file that has vanished leaves the list, while one that exists but cannot be read
            // or parsed keeps its entry, as OpenFile does not remove it.
            if (!QFileInfo::exists(path)) {
                messages_.ShowMessage("Cannot open " + ShownPath(path) + ":\nthe file is no longer there.");
                ForgetFile(path);
                return;
            }
            OpenFile(path);
        });
    }
    OpenRecent1->setEnabled(!recent.isEmpty());
    if (!recent.isEmpty()) {
        OpenRecent1->addSeparator();
        OpenRecent1->addAction(QStringLiteral("&Clear Menu"), this, [this] {
            // Clears the list only; the folder in which the next dialog opens is kept.
            UserSettings()->remove(RecentKey);
            FillRecentMenu();
        });
    }
}

QString ExerciseFiles::LastFolder() const {
    const QString folder = UserSettings()->value(FolderKey).toString();
    // The remembered folder may have been deleted or lie on a drive no longer attached. The
    // documents folder follows, and the home folder if that is missing too.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// With "/plots/run.v2.orvik" open, the suffix ".pdf" gives "/plots/run.v2.pdf", since only the
// last suffix is dropped. With no file open it gives "exercise.pdf" in the last folder.
QString ExerciseFiles::SuggestedName(const QString& suffix) const {
    QString base = path_.isEmpty() ? QStringLiteral("exercise") : QFileInfo(path_).completeBaseName();
    const QString folder = path_.isEmpty() ? LastFolder() : QFileInfo(path_).absolutePath();
    return QDir(folder).filePath(base + suffix);
}

}  // namespace orvik
