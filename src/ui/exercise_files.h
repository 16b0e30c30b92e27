// The File menu's work: new, open, save and save as of exercise files, the recent files, the
// unsaved mark in the title, export of the picture and the plotting sheet, and print. It
// holds what the plot state does not: the file's path, its title and note, and the exercise
// as last saved, which tells whether anything is unsaved.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "model/exercise.h"

class QAction;
class QMenu;
class QPrinter;

namespace orvik {

class Messages;
class TMainF;
struct SheetContent;

inline constexpr int MaxRecentFiles = 8;

class ExerciseFiles : public QObject {
    Q_OBJECT

public:
    // Adds its entries to the window's File menu, before `before`.
    ExerciseFiles(TMainF& window, Messages& messages, QMenu* fileMenu, QAction* before);

    // What a file dialog is asked for.
    enum class FileKind { Open, Save, ExportPng, ExportSvg, ExportPdf };
    // Asks the user for a file, starting from `suggested`; an empty text when cancelled. The
    // platform's file dialogs unless replaced (tests give paths).
    std::function<QString(FileKind kind, const QString& suggested)> ChooseFile;
    // Shows the print dialog for the printer; true to print. Tests replace it.
    std::function<bool(QPrinter& printer)> AskPrinter;
    // The time an exported or printed sheet is stamped with: now. Tests replace it.
    std::function<QDateTime()> Now;

    // Each handler that would throw unsaved changes away offers to save them first; false
    // when the user cancels, or a save fails, and nothing was done.
    bool NewExercise();
    bool OpenExercise();
    // Reads the file and puts it in the window, or tells why not and leaves the plot as it is.
    // Asks nothing first: callers that replace a plot call MayDiscardChanges before.
    bool OpenFile(const QString& path);
    bool Save();
    bool SaveAs();
    // Writes the exercise to the file in one step; on failure the message says why and the
    // file that was there is unchanged.
    bool SaveTo(const QString& path);
    bool Export(FileKind kind);
    void Print();
    // Unsaved changes: offers to save them. True when the caller may go on and lose them.
    bool MayDiscardChanges();

    // Whether the plot has changed since it was last saved, opened or started.
    bool IsModified() const;
    QString FilePath() const { return path_; }
    const std::string& Title() const;
    const std::string& Note() const;
    // Sets the title and note that the file and the sheets carry.
    void SetTitleAndNote(const std::string& title, const std::string& note);
    // The whole exercise as the window holds it, with the title and note.
    Exercise CurrentExercise() const;
    // The contents of a sheet or picture of the plot as it stands.
    SheetContent Sheet() const;
    QStringList RecentFiles() const;

    QAction* New1;
    QAction* Open1;
    QMenu* OpenRecent1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* TitleNote1;
    QMenu* Export1;
    QAction* ExportPng1;
    QAction* ExportSvg1;
    QAction* ExportPdf1;
    QAction* ProblemSheet1;  // checked: export and print leave out every solution
    QAction* Print1;

private:
    QString DefaultChooseFile(FileKind kind, const QString& suggested);
    bool DefaultAskPrinter(QPrinter& printer);
    void EditTitleAndNote();
    void ShowTitle();
    void RememberFile(const QString& path);
    void ForgetFile(const QString& path);
    void FillRecentMenu();
    QString LastFolder() const;
    QString SuggestedName(const QString& suffix) const;

    TMainF& window_;
    Messages& messages_;
    QString path_;
};

}  // namespace orvik
