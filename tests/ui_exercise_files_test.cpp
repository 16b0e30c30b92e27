// The File menu through the windows: an exercise saved, the program quit and the file opened
// again gives the same plot under two locales and across them; bad files are refused with the
// file and the fault named and the plot kept; a save that cannot be written leaves the old file
// byte for byte; unsaved changes are offered for saving; the title shows the file and the mark;
// and the exported sheet and picture hold the rings, the target line and every CPA.
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <memory>

#include "files/exercise_file.h"
#include "test_support.h"
#include "ui/exercise_files.h"
#include "window_fixture.h"
#include "app/user_settings.h"

namespace orvik {
namespace {

using test::RecordingMessages;

// One run of the program: its windows under a locale, messages captured, nothing shown.
class Session {
public:
    explicit Session(const QLocale& locale) {
        windows.CreateMain(messages, FactsFromLocale(locale));
        Main().ExitProgram = [this](int code) { exitCode = code; };
        // The table ages the observations to the clock; a stopped clock keeps the rows of
        // one run comparable with the next however long the save and the opening take.
        Main().ClockTime = [] { return test::At(12, 0); };
        // Sheets exported one after another are stamped with one time, however long they take.
        Files().Now = [] { return QDateTime(QDate(2026, 12, 16), QTime(12, 0)); };
        Files().ChooseFile = [this](ExerciseFiles::FileKind kind, const QString&) {
            ++chosen;
            lastKind = kind;
            return nextFile;
        };
    }

    TMainF& Main() { return *windows.MainF; }
    ExerciseFiles& Files() { return *Main().Files(); }
    const PlotState& State() { return Main().State(); }
    const Solutions& Records() { return Main().Document().Snapshot().Records; }
    const Solution& Record(std::size_t index) { return RecordAt(Records(), index); }
    test::MainControls InMain() { return test::ControlsOf(Main()); }
    test::TargetControls InTarget() { return test::ControlsOf(*windows.FTarget); }
    test::OwnControls InOwn() { return test::ControlsOf(*windows.FOwn); }

    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Numbers are typed with the locale's decimal separator, as a user would.
    QString Number(const char* text) {
        return QString::fromLatin1(text).replace('.',
                                                 QString::fromStdString(Main().Locale().DecimalSeparator));
    }

    void TypeOwnShip(const char* course, const char* speed) {
        Main().BOwnClick();
        Type(InOwn().Ecog, Number(course));
        Type(InOwn().Esog, Number(speed));
        QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    }

    void AddObservation(const char* time, const char* azimuth, const char* distance) {
        Type(InTarget().ETime, QString::fromLatin1(time));
        Type(InTarget().EAZ, Number(azimuth));
        Type(InTarget().EDs, Number(distance));
        QTest::mouseClick(InTarget().BAdd, Qt::LeftButton);
    }

    void Choose(QComboBox* list, const QString& text) {
        list->setCurrentText(text);
        emit list->activated(list->currentIndex());
    }

    RecordingMessages messages;
    AppWindows windows;
    int exitCode = -1;
    QString nextFile;  // what the file dialog answers
    int chosen = 0;    // how often the file dialog was asked
    ExerciseFiles::FileKind lastKind = ExerciseFiles::FileKind::Open;
};

// Everything the user sees of a plot, and what lies under it.
struct View {
    std::vector<QString> Boxes;
    std::vector<QString> TableRows;
    std::vector<QString> ListLines;  // the target dialog's list of the current target
    std::vector<std::vector<TPlot>> Observations;
    std::string Letters;
    QString Range, Rings;
    bool RingsShown = true;
    std::string Title, Note;
    friend bool operator==(const View&, const View&) = default;
};

View ViewOf(Session& s) {
    View v;
    const test::MainControls m = s.InMain();
    for (QLineEdit* box : {m.ERCourse, m.ERSpeed, m.ETTCourse, m.ETTSpeed, m.ECPA, m.ETCPA}) {
        v.Boxes.push_back(box->text());
    }
    const QAbstractItemModel* model = m.LTargets->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c) {
            cells << model->data(model->index(r, c)).toString();
        }
        v.TableRows.push_back(cells.join('|'));
    }
    for (int i = 0; i < s.InTarget().LData->count(); ++i) {
        v.ListLines.push_back(s.InTarget().LData->item(i)->text());
    }
    for (const Target& t : s.State().Targets) {
        v.Letters += t.Letter;
        v.Observations.emplace_back(t.Plots.begin(), t.Plots.begin() + t.PlotCount);
    }
    v.Range = m.CRange->currentText();
    v.Rings = m.CRings->currentText();
    v.RingsShown = m.BCRings->isChecked();
    v.Title = s.Files().Title();
    v.Note = s.Files().Note();
    return v;
}

void PrintTo(const View& v, std::ostream* os) {
    *os << "letters " << v.Letters << ", boxes";
    for (const QString& b : v.Boxes) {
        *os << " [" << b.toStdString() << "]";
    }
    *os << ", rows";
    for (const QString& r : v.TableRows) {
        *os << " [" << r.toStdString() << "]";
    }
    *os << ", title " << v.Title;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void Write(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// Settings go to a folder of the test's own, so the user's recent files stay as they are.
class FilesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        settingsDir = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir->path());
    }
    static void TearDownTestSuite() { settingsDir.reset(); }
    void SetUp() override { UserSettings()->clear(); }

    QString PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A plot typed as a user would: own ship, range and rings, two targets, title and note.
    static void TypePlot(Session& s) {
        s.TypeOwnShip("45", "12.5");
        s.Choose(s.InMain().CRange, QStringLiteral("12 M"));
        s.Choose(s.InMain().CRings, QStringLiteral("2 M"));
        s.Main().BTargetClick();
        s.AddObservation("10:00", "30", "8");
        s.AddObservation("10:03", "30", "6.5");
        s.AddObservation("10:06", "30", "5");
        QTest::mouseClick(s.InTarget().BOK, Qt::LeftButton);
        QTest::mouseClick(s.InMain().BNewTarget, Qt::LeftButton);
        s.AddObservation("10:00:30", "300", "7.5");
        s.AddObservation("10:04:30", "302.5", "6.8");
        s.AddObservation("10:08:30", "305.5", "6.125");
        QTest::mouseClick(s.InTarget().BOK, Qt::LeftButton);
        s.Files().SetTitleAndNote(
            "Zwei Ziele \xE2\x80\x93 \xC3\x9C"
            "bung",
            "B crosses ahead.\nA closes.");
    }

    static inline std::unique_ptr<QTemporaryDir> settingsDir;
    QTemporaryDir dir;
};

// Saved under one locale, quit, and opened under another (or the same).
struct LocalePair {
    std::string name;
    QLocale saved;
    QLocale opened;
};

class RoundTripTest : public FilesTest, public testing::WithParamInterface<LocalePair> {};

TEST_P(RoundTripTest, EveryTextRowAndObservationComesBack) {
    const QString path = PathOf("two targets.orvik");
    View before;
    std::vector<Solution> solutions;
    {
        Session first(GetParam().saved);
        TypePlot(first);
        ASSERT_TRUE(first.messages.Shown.empty()) << first.messages.Shown.front();
        before = ViewOf(first);
        ASSERT_EQ(before.Letters, "AB");
        ASSERT_EQ(before.Observations[1].size(), 3u);
        ASSERT_FALSE(before.Boxes[4].isEmpty());
        solutions = first.Records();
        first.nextFile = path;
        first.Main().Files()->Save1->trigger();  // no file yet: Save asks for one
        EXPECT_EQ(first.chosen, 1);
        EXPECT_EQ(first.lastKind, ExerciseFiles::FileKind::Save);
        EXPECT_FALSE(first.Main().isWindowModified());
        first.InMain().Exit1->trigger();
        EXPECT_TRUE(first.messages.SaveOffers.empty());
        EXPECT_EQ(first.exitCode, 0);
    }
    const QByteArray saved = Bytes(path);

    Session second(GetParam().opened);
    ASSERT_TRUE(second.Files().OpenFile(path)) << second.messages.Shown.back();
    const View after = ViewOf(second);
    EXPECT_EQ(after.Observations, before.Observations);
    EXPECT_EQ(after.Letters, before.Letters);
    EXPECT_EQ(after.Title, before.Title);
    EXPECT_EQ(after.Note, before.Note);
    EXPECT_EQ(after.Range, before.Range);
    EXPECT_EQ(after.Rings, before.Rings);
    EXPECT_EQ(second.State().OwnSOG, 12.5);
    EXPECT_EQ(second.State().CurrentIndex, 1);
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        EXPECT_EQ(second.Record(i).CpaNm, solutions[i].CpaNm);
        EXPECT_EQ(second.Record(i).TrueCourse, solutions[i].TrueCourse);
    }
    if (GetParam().saved == GetParam().opened) {
        // Under the same locale every text the user sees is the same.
        EXPECT_EQ(after, before);
    }
    EXPECT_FALSE(second.Main().isWindowModified());
    // Saved again from the other session, the file is the same to the byte.
    ASSERT_TRUE(second.Files().SaveTo(PathOf("again.orvik")));
    EXPECT_EQ(Bytes(PathOf("again.orvik")), saved);
}

INSTANTIATE_TEST_SUITE_P(Files, RoundTripTest,
                         testing::Values(LocalePair{"en_US", English, English},
                                         LocalePair{"de_DE", German, German},
                                         LocalePair{"en_US_to_de_DE", English, German},
                                         LocalePair{"de_DE_to_en_US", German, English}),
                         [](const auto& info) { return info.param.name; });

// A short exercise file that opens; each refusal changes one thing of it.
const std::string Good = R"({
  "format": "orvik-exercise",
  "version": 1,
  "targets": [
    {"letter": "A", "observations": [
      {"time": "10:00:00", "bearingDeg": 10, "distanceNm": 8},
      {"time": "10:06:00", "bearingDeg": 12, "distanceNm": 6}]}
  ]
}
)";

std::string Replaced(const std::string& from, const std::string& to) {
    std::string text = Good;
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::string Targets(int count, int observations) {
    std::string text = R"({"format": "orvik-exercise", "version": 1, "targets": [)";
    for (int t = 0; t < count; ++t) {
        text += std::string(t > 0 ? "," : "") + R"({"letter": ")" + static_cast<char>('A' + t) +
                R"(", "observations": [)";
        for (int k = 0; k < observations; ++k) {
            text +=
                std::string(k > 0 ? "," : "") + R"({"time": "10:00:00", "bearingDeg": 1, "distanceNm": 1})";
        }
        text += "]}";
    }
    return text + "]}";
}

struct Refusal {
    std::string name;
    std::string text;
    std::string fault;  // the part of the message that names the first fault
};

class RefusalTest : public FilesTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, NamesTheFileAndTheFaultAndKeepsThePlot) {
    Session s(English);
    TypePlot(s);
    const QString kept = PathOf("kept.orvik");
    ASSERT_TRUE(s.Files().SaveTo(kept));
    s.AddObservation("10:12", "31", "3.5");  // unsaved
    const View before = ViewOf(s);
    const Exercise exercise = s.Files().CurrentExercise();

    const QString bad = PathOf("bad.orvik");
    Write(bad, GetParam().text);
    EXPECT_FALSE(s.Files().OpenFile(bad));

    ASSERT_EQ(s.messages.Shown.size(), 1u);
    const std::string& message = s.messages.Shown.front();
    EXPECT_NE(message.find(bad.toStdString()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
    EXPECT_EQ(ViewOf(s), before);
    EXPECT_EQ(s.Files().CurrentExercise(), exercise);
    EXPECT_EQ(s.Files().FilePath(), kept);
    EXPECT_TRUE(s.Main().isWindowModified());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    testing::Values(
        Refusal{"empty", "", "the file is empty"},
        Refusal{"not_json", "Target A at 10:00, 010 degrees, 8 miles", "line 1, column 1: syntax error"},
        Refusal{"truncated_mid_array", Good.substr(0, Good.find("{\"time\": \"10:06")),
                "unexpected end of input"},
        Refusal{"version_99", Replaced("\"version\": 1", "\"version\": 99"),
                "version: 99 is newer than this program reads (2)"},
        Refusal{"bearing_360", Replaced("\"bearingDeg\": 12", "\"bearingDeg\": 360"),
                "targets[0].observations[1].bearingDeg: 360 is outside 0 to under 360"},
        Refusal{"distance_49", Replaced("\"distanceNm\": 8", "\"distanceNm\": 49"),
                "targets[0].observations[0].distanceNm: 49 is outside 0 to 48"},
        Refusal{"eleven_observations", Targets(1, 11), "targets[0].observations: 11 observations"},
        Refusal{"eleven_targets", Targets(11, 1), "targets: 11 targets"},
        Refusal{"time_25", Replaced("\"10:00:00\"", "\"25:00:00\""), "\"25:00:00\" has hour 25"}),
    [](const auto& info) { return info.param.name; });

TEST_F(FilesTest, TheGoodFileOfTheRefusalsOpens) {
    Session s(English);
    const QString path = PathOf("good.orvik");
    Write(path, Good);
    ASSERT_TRUE(s.Files().OpenFile(path));
    EXPECT_EQ(s.State().Targets[0].PlotCount, 2);
}

// Whether this process can write into a folder it has made read-only: root can.
bool WritesIntoReadOnlyFolders(const QString& folder) {
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    const bool wrote = probe.open(QIODevice::WriteOnly);
    if (wrote) {
        probe.remove();
    }
    return wrote;
}

TEST_F(FilesTest, ASaveThatCannotBeWrittenSaysSoAndLeavesTheOldFile) {
    Session s(English);
    TypePlot(s);
    const QString folder = PathOf("class");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("exercise.orvik"));
    ASSERT_TRUE(s.Files().SaveTo(path));
    const QByteArray before = Bytes(path);
    s.AddObservation("10:12", "31", "3.5");
    ASSERT_TRUE(s.Main().isWindowModified());

    ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0555), 0);
    QString target = path;
    if (WritesIntoReadOnlyFolders(folder)) {
        // Running as root, a read-only folder stops nothing: a path whose folder is a file
        // cannot be written by anyone.
        ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0755), 0);
        target = QDir(path).filePath(QStringLiteral("inside.orvik"));
    }
    EXPECT_FALSE(s.Files().SaveTo(target));
    ::chmod(folder.toLocal8Bit().constData(), 0755);

    ASSERT_EQ(s.messages.Shown.size(), 1u);
    EXPECT_NE(s.messages.Shown[0].find("Cannot save " + target.toStdString()), std::string::npos)
        << s.messages.Shown[0];
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("exercise.orvik")});
    EXPECT_TRUE(s.Main().isWindowModified());
    EXPECT_EQ(s.Files().FilePath(), path);
}

// A small file system of its own, mounted for the test and taken away after it.
class SmallDisk {
public:
    SmallDisk() {
        if (!dir.isValid()) {
            why = "no temporary folder";
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=64k"), QStringLiteral("tmpfs"), dir.path()});
        if (!mount.waitForFinished(20000) || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0) {
            why = "mounting a tmpfs was refused: " + mount.readAllStandardError().trimmed().toStdString();
            return;
        }
        mounted = true;
    }
    ~SmallDisk() {
        if (mounted) {
            QProcess::execute(QStringLiteral("umount"), {dir.path()});
        }
    }
    // Writes zeros until the disk takes no more.
    void Fill() {
        QFile fill(dir.filePath(QStringLiteral("fill")));
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, '\0');
        while (fill.write(block) == block.size() && fill.flush()) {
        }
    }
    QTemporaryDir dir;
    bool mounted = false;
    std::string why;
};

// On a full disk a save over an exercise fails, says so naming the file, keeps the old file
// byte for byte, and leaves the plot marked unsaved; Save As the same.
TEST_F(FilesTest, ASaveOnAFullDiskKeepsTheOldFile) {
    SmallDisk disk;
    if (!disk.mounted) {
        GTEST_SKIP() << disk.why;
    }
    Session s(English);
    TypePlot(s);
    const QString path = disk.dir.filePath(QStringLiteral("exercise.orvik"));
    ASSERT_TRUE(s.Files().SaveTo(path));
    const QByteArray before = Bytes(path);
    ASSERT_GT(before.size(), 100);
    disk.Fill();
    s.Main().Document().SetTitleAndNote("Full disk", "A note that fits in the write buffer");
    ASSERT_TRUE(s.Main().isWindowModified());

    s.Files().Save1->trigger();
    ASSERT_EQ(s.messages.Shown.size(), 1u);
    EXPECT_NE(s.messages.Shown[0].find("Cannot save " + path.toStdString()), std::string::npos)
        << s.messages.Shown[0];
    EXPECT_NE(s.messages.Shown[0].find("No space left on device"), std::string::npos) << s.messages.Shown[0];
    EXPECT_EQ(Bytes(path), before);
    EXPECT_TRUE(s.Main().isWindowModified());
    EXPECT_EQ(s.Main().windowTitle(), "exercise.orvik[*]");

    s.nextFile = path;
    s.Files().SaveAs1->trigger();
    EXPECT_EQ(s.messages.Shown.size(), 2u);
    EXPECT_EQ(Bytes(path), before);
    EXPECT_TRUE(s.Main().isWindowModified());
    EXPECT_EQ(QDir(disk.dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("exercise.orvik"), QStringLiteral("fill")}));
}

// A file far too long to be an exercise is refused with its own size, not with the part read.
TEST_F(FilesTest, AFileTooLongIsRefusedWithItsSize) {
    Session s(English);
    const QString path = PathOf("huge.orvik");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(20 * 1024 * 1024));
    }
    EXPECT_FALSE(s.Files().OpenFile(path));
    ASSERT_EQ(s.messages.Shown.size(), 1u);
    EXPECT_NE(s.messages.Shown[0].find("the file is 20971520 bytes"), std::string::npos)
        << s.messages.Shown[0];
}

TEST_F(FilesTest, TheTitleShowsTheFileAndTheUnsavedMark) {
    Session s(English);
    EXPECT_EQ(s.Main().windowTitle(), "Orvik");
    EXPECT_FALSE(s.Main().isWindowModified());
    s.Main().BTargetClick();
    s.AddObservation("10:00", "30", "8");
    EXPECT_TRUE(s.Main().isWindowModified());
    EXPECT_EQ(s.Main().windowTitle(), "Orvik[*]");

    const QString path = PathOf("watch.orvik");
    ASSERT_TRUE(s.Files().SaveTo(path));
    EXPECT_EQ(s.Main().windowFilePath(), path);
    EXPECT_EQ(s.Main().windowTitle(), "watch.orvik[*]");
    EXPECT_FALSE(s.Main().isWindowModified());
    // Picking another target changes nothing worth saving; a new target does.
    QTest::mouseClick(s.InMain().BNewTarget, Qt::LeftButton);
    EXPECT_TRUE(s.Main().isWindowModified());
}

TEST_F(FilesTest, TheShortcutsAreThoseOfTheDesktop) {
    Session s(English);
    EXPECT_EQ(s.Files().New1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(s.Files().Open1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(s.Files().Save1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(s.Files().SaveAs1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(s.InMain().NewTarget1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    QStringList entries;
    for (QAction* action : s.InMain().File1->actions()) {
        if (!action->isSeparator()) {
            entries << action->text().remove('&');
        }
    }
    EXPECT_EQ(entries,
              QStringList({"New", "Open...", "Open Recent", "Save", "Save As...", "Title and Note...",
                           "Export", "Print...", "New Practice Problem...", "Open Practice Problem...",
                           "Open Problem Set...", "Save Problem Set...", "Export Results...", "Exit"}));
}

struct Offer {
    std::string name;
    SaveChoice answer;
    bool goesOn;  // the plot is replaced, or the program ends
    bool saves;   // the file on disk holds the change afterwards
};

class UnsavedTest : public FilesTest, public testing::WithParamInterface<Offer> {
protected:
    // A saved plot with one observation more than its file holds.
    void Prepare(Session& s) {
        path = PathOf("offer.orvik");
        s.Main().BTargetClick();
        s.AddObservation("10:00", "30", "8");
        ASSERT_TRUE(s.Files().SaveTo(path));
        s.AddObservation("10:06", "30", "6");
        ASSERT_TRUE(s.Main().isWindowModified());
        s.messages.SaveAnswer = GetParam().answer;
    }
    void ExpectFile(Session& s) {
        ASSERT_EQ(s.messages.SaveOffers.size(), 1u);
        EXPECT_EQ(s.messages.SaveOffers[0], "Save the changes to offer.orvik before they are lost?");
        const ExerciseReading reading = ReadExercise(Bytes(path).toStdString());
        ASSERT_TRUE(reading.Value);
        EXPECT_EQ(reading.Value->Targets[0].Observations.size(), GetParam().saves ? 2u : 1u);
    }
    QString path;
};

TEST_P(UnsavedTest, BeforeNew) {
    Session s(English);
    Prepare(s);
    EXPECT_EQ(s.Files().NewExercise(), GetParam().goesOn);
    ExpectFile(s);
    EXPECT_EQ(s.State().Current().PlotCount, GetParam().goesOn ? 0 : 2);
    if (GetParam().goesOn) {
        EXPECT_EQ(s.Files().CurrentExercise(), Exercise{});
        EXPECT_EQ(s.Main().windowTitle(), "Orvik");
    }
}

TEST_P(UnsavedTest, BeforeOpen) {
    Session s(English);
    Prepare(s);
    s.nextFile = PathOf("other.orvik");
    Write(s.nextFile, Good);
    EXPECT_EQ(s.Files().OpenExercise(), GetParam().goesOn);
    ExpectFile(s);
    EXPECT_EQ(s.chosen, GetParam().goesOn ? 1 : 0);
    EXPECT_EQ(s.State().Targets[0].Plots[1].Azimuth, GetParam().goesOn ? 12.0 : 30.0);
}

TEST_P(UnsavedTest, BeforeQuitting) {
    Session s(English);
    Prepare(s);
    s.InMain().Exit1->trigger();
    ExpectFile(s);
    EXPECT_EQ(s.exitCode, GetParam().goesOn ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Files, UnsavedTest,
                         testing::Values(Offer{"save", SaveChoice::Save, true, true},
                                         Offer{"discard", SaveChoice::Discard, true, false},
                                         Offer{"cancel", SaveChoice::Cancel, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FilesTest, RecentFilesListTheLastFilesNewestFirstAndOpenThem) {
    Session s(English);
    s.Main().BTargetClick();
    s.AddObservation("10:00", "30", "8");
    ASSERT_TRUE(s.Files().SaveTo(PathOf("first.orvik")));
    s.AddObservation("10:06", "30", "6");
    ASSERT_TRUE(s.Files().SaveTo(PathOf("second.orvik")));
    EXPECT_EQ(s.Files().RecentFiles(), QStringList({PathOf("second.orvik"), PathOf("first.orvik")}));

    Session next(English);
    emit next.Files().OpenRecent1->aboutToShow();
    const QList<QAction*> entries = next.Files().OpenRecent1->actions();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), "&1 second.orvik");
    EXPECT_EQ(entries[1]->text(), "&2 first.orvik");
    entries[1]->trigger();
    EXPECT_EQ(next.Files().FilePath(), PathOf("first.orvik"));
    EXPECT_EQ(next.State().Current().PlotCount, 1);
}

// Export. Three targets running south at 20 knots with the own ship stopped, solved exactly
// from the observations: A straight down the 000 line (CPA 0.0 M), B 2 miles east of it
// (CPA 2.0 M), C 3.5 miles west (CPA 3.5 M); each is 2 miles further south after 6 minutes.
const std::string Crossing = R"({
  "format": "orvik-exercise", "version": 1, "title": "Three southbound",
  "note": "A hand-out for the second watch.",
  "ownShip": {"courseDeg": 0, "speedKn": 0},
  "display": {"rangeNm": 6, "ringsNm": 1, "ringsShown": true},
  "limits": {"cpaNm": 1.5, "tcpaMin": 20},
  "solveFrom": "observations",
  "targets": [
    {"letter": "A", "observations": [{"time": "10:00:00", "bearingDeg": 0, "distanceNm": 5},
                                     {"time": "10:06:00", "bearingDeg": 0, "distanceNm": 3}]},
    {"letter": "B", "observations": [{"time": "10:00:00", "bearingDeg": 21.80140948635181, "distanceNm": 5.385164807134504},
                                     {"time": "10:06:00", "bearingDeg": 33.690067525979785, "distanceNm": 3.605551275463989}]},
    {"letter": "C", "observations": [{"time": "10:00:00", "bearingDeg": 329.74356283647074, "distanceNm": 6.946221994724902},
                                     {"time": "10:06:00", "bearingDeg": 318.81407483429035, "distanceNm": 5.315072906367325}]}
  ],
  "current": "A"
})";

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return QStringLiteral("(failed: %1)").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ExportTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
        }
        const QString path = PathOf("crossing.orvik");
        Write(path, Crossing);
        ASSERT_TRUE(s.Files().OpenFile(path)) << s.messages.Shown.back();
    }

    QString Export(ExerciseFiles::FileKind kind, const char* name) {
        s.nextFile = PathOf(name);
        EXPECT_TRUE(s.Files().Export(kind)) << (s.messages.Shown.empty() ? "" : s.messages.Shown.back());
        // ORVIK_KEEP_EXPORTS=folder keeps a copy of each file to look at.
        if (const QString keep = qEnvironmentVariable("ORVIK_KEEP_EXPORTS"); !keep.isEmpty()) {
            QFile::remove(QDir(keep).filePath(QString::fromLatin1(name)));
            QFile::copy(s.nextFile, QDir(keep).filePath(QString::fromLatin1(name)));
        }
        return s.nextFile;
    }

    QImage Pixels(const QString& pdf) {
        const QString prefix = pdf + QStringLiteral("-page");
        RunTool(QStringLiteral("pdftoppm"), {"-r", "100", "-gray", "-png", "-singlefile", pdf, prefix});
        return QImage(prefix + ".png").convertToFormat(QImage::Format_Grayscale8);
    }

    Session s{English};
};

// The page as pdftoppm shows it differs, with rings shown and without, on five circles about
// one centre whose radii go 1 : 2 : 3 : 4 : 5; and the relative-motion line of A runs down the
// 000 line between its marks where the problem sheet has nothing.
TEST_F(ExportTest, ThePdfPageShowsTheRingsAndTheTargetLine) {
    const QImage withRings = Pixels(Export(ExerciseFiles::FileKind::ExportPdf, "rings.pdf"));
    QTest::mouseClick(s.InMain().BCRings, Qt::LeftButton);
    ASSERT_FALSE(s.InMain().BCRings->isChecked());
    const QImage withoutRings = Pixels(Export(ExerciseFiles::FileKind::ExportPdf, "no rings.pdf"));
    QTest::mouseClick(s.InMain().BCRings, Qt::LeftButton);
    s.Files().ProblemSheet1->setChecked(true);
    const QImage problem = Pixels(Export(ExerciseFiles::FileKind::ExportPdf, "problem.pdf"));
    ASSERT_EQ(withRings.size(), QSize(827, 1170));  // A4 at 100 dots per inch
    ASSERT_EQ(withoutRings.size(), withRings.size());

    auto differs = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < withRings.width() && y < withRings.height() &&
               std::abs(withRings.pixelColor(x, y).value() - withoutRings.pixelColor(x, y).value()) > 20;
    };
    // The band of rows the rings take: the first rows that differ, down to a gap.
    int top = -1, bottom = -1, left = withRings.width(), right = -1;
    for (int y = 0; y < withRings.height(); ++y) {
        bool any = false;
        for (int x = 0; x < withRings.width(); ++x) {
            if (differs(x, y)) {
                any = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (any) {
            top = top < 0 ? y : top;
            bottom = y;
        } else if (top >= 0 && y - bottom > 4) {
            break;
        }
    }
    ASSERT_GE(top, 0) << "the rings make no difference on the page";
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double outer = (bottom - top) / 2.0;
    EXPECT_NEAR((right - left) / 2.0, outer, 2.0) << "the band is no circle";
    EXPECT_GT(outer, 150) << "the picture is small on the page";
    for (int ring = 1; ring <= 5; ++ring) {
        const double r = outer * ring / 5;
        int found = 0;
        for (int a = 0; a < 72; ++a) {
            const double t = a * 5 * M_PI / 180;
            bool near = false;
            for (double d = -2; d <= 2 && !near; d += 0.5) {
                near = differs(static_cast<int>(std::lround(cx + (r + d) * std::sin(t))),
                               static_cast<int>(std::lround(cy - (r + d) * std::cos(t))));
            }
            found += near ? 1 : 0;
        }
        EXPECT_GE(found, 60) << "ring " << ring << " at " << r << " pixels";
    }
    // Between A's marks at 5 and 3 miles, off the 4-mile ring.
    const double mile = outer / 5;
    for (double miles : {3.3, 3.5, 3.7, 4.3, 4.5, 4.7}) {
        const int y = static_cast<int>(std::lround(cy - miles * mile));
        auto dark = [&](const QImage& image) {
            for (int x = static_cast<int>(cx) - 2; x <= static_cast<int>(cx) + 2; ++x) {
                if (image.pixelColor(x, y).value() < 160) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(dark(withRings)) << "no line at " << miles << " miles";
        EXPECT_FALSE(dark(problem)) << "a line on the problem sheet at " << miles << " miles";
    }
}

TEST_F(ExportTest, ThePdfTextHoldsEveryTargetsCpaTheTitleAndTheNote) {
    const QString text = RunTool(QStringLiteral("pdftotext"),
                                 {"-layout", Export(ExerciseFiles::FileKind::ExportPdf, "sheet.pdf"), "-"});
    for (const char* expected : {"Three southbound", "A hand-out for the second watch.", "crossing.orvik",
                                 "Exported", "0.0 M", "2.0 M", "3.5 M", "Own ship", "20.0"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " not in\n"
                                                                << text.toStdString();
    }
    // The CPA and the TCPA as the boxes write them, "02.0 M" and "023.5 min".
    for (const Solution& record : s.Records()) {
        for (const std::string& box : {record.Boxes.ECPA, record.Boxes.ETCPA}) {
            ASSERT_FALSE(box.empty());
            EXPECT_TRUE(text.contains(QString::fromStdString(box))) << box << " not in\n"
                                                                    << text.toStdString();
        }
    }
    EXPECT_EQ(
        RunTool(QStringLiteral("pdfinfo"), {PathOf("sheet.pdf")}).count(QRegularExpression("Pages: +1\n")),
        1);

    s.Files().ProblemSheet1->setChecked(true);
    const QString problem =
        RunTool(QStringLiteral("pdftotext"),
                {"-layout", Export(ExerciseFiles::FileKind::ExportPdf, "problem.pdf"), "-"});
    EXPECT_TRUE(problem.contains("Problem sheet")) << problem.toStdString();
    EXPECT_TRUE(problem.contains("033.7")) << "B's second bearing\n" << problem.toStdString();
    for (const char* solution : {"0.0 M", "2.0 M", "3.5 M", "CPA brg"}) {
        EXPECT_FALSE(problem.contains(QString::fromUtf8(solution))) << solution;
    }
}

TEST_F(ExportTest, PrintingGivesTheSamePage) {
    const QString pdf = PathOf("printed.pdf");
    s.Files().AskPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    s.Files().Print1->trigger();
    const QString text = RunTool(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    for (const char* expected : {"Three southbound", "0.0 M", "2.0 M", "3.5 M"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " not in\n"
                                                                << text.toStdString();
    }
}

// The SVG is a drawing: it parses, and its ring circles are circles of the picture's
// geometry, one every 167 / 6 pixels.
TEST_F(ExportTest, TheSvgParsesAndHoldsTheRingCircles) {
    QFile file(Export(ExerciseFiles::FileKind::ExportSvg, "picture.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<double> radii;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            (xml.name() == QLatin1String("ellipse") || xml.name() == QLatin1String("circle"))) {
            const auto a = xml.attributes();
            const double rx = a.value(xml.name() == QLatin1String("circle") ? "r" : "rx").toDouble();
            const double ry = a.value(xml.name() == QLatin1String("circle") ? "r" : "ry").toDouble();
            if (std::abs(rx - ry) < 0.01) {
                radii.push_back(rx);
            }
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(s.State().RadiusPx, 167);
    for (int ring = 1; ring <= 5; ++ring) {
        const double expected = 167.0 * ring / 6;
        EXPECT_TRUE(
            std::any_of(radii.begin(), radii.end(), [&](double r) { return std::abs(r - expected) < 1.0; }))
            << "no circle of radius " << expected;
    }
}

TEST_F(ExportTest, ThePngIsThePictureAtTwiceItsPixels) {
    const QImage png(Export(ExerciseFiles::FileKind::ExportPng, "picture.png"));
    ASSERT_EQ(png.size(), QSize(810, 810));
    // The rim of the face is black at the picture's radius east of the centre; a corner is white.
    EXPECT_EQ(png.pixelColor(5, 5), QColor(Qt::white));
    const int rimX = 2 * (s.State().CenterX + s.State().RadiusPx), y = 2 * s.State().CenterY;
    int darkest = 255;
    for (int x = rimX - 3; x <= rimX + 3; ++x) {
        darkest = std::min(darkest, png.pixelColor(x, y).value());
    }
    EXPECT_LT(darkest, 60);
}

TEST_F(ExportTest, AnExportThatCannotBeWrittenSaysWhy) {
    s.nextFile = PathOf("crossing.orvik") + "/sheet.pdf";
    EXPECT_FALSE(s.Files().Export(ExerciseFiles::FileKind::ExportPdf));
    ASSERT_EQ(s.messages.Shown.size(), 1u);
    EXPECT_NE(s.messages.Shown[0].find("Cannot export to " + s.nextFile.toStdString()), std::string::npos);
}

}  // namespace
}  // namespace orvik
