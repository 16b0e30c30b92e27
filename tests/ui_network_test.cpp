// The network links on 127.0.0.1, through the Network dialog as a user sets them: the targets
// out to a chart plotter that reads them with pynmea2, the own ship in from sentences pynmea2
// writes, refused sentences counted and kept away from the plot, and the own-ship dialog
// showing the figures, their age and the warning once they stop.
#include <QAccessible>
#include <QCheckBox>
#include <QDate>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QUdpSocket>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

#include "nmea/feed_status.h"
#include "nmea/network_entry.h"
#include "ui/network_dialog.h"
#include "app/own_ship_listener.h"
#include "app/target_sender.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::Control;
using test::WindowTest;

const QString Python = QStringLiteral("/usr/bin/python3");
const QString Peer = QStringLiteral(ORVIK_UDP_PEER);

bool HavePynmea2() {
    QProcess probe;
    probe.start(Python, {QStringLiteral("-c"), QStringLiteral("import pynmea2")});
    return probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// A port no one listens on just now: the system's choice for a socket that is then closed.
int FreeUdpPort() {
    QUdpSocket probe;
    EXPECT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    return probe.localPort();
}

// The checksum written here from its definition: XOR of the characters between '$' and '*'.
std::string Framed(const std::string& body) {
    unsigned char sum = 0;
    for (char c : body) {
        sum ^= static_cast<unsigned char>(c);
    }
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", sum);
    return "$" + body + "*" + hex + "\r\n";
}

// Every byte of a literal, the zeros inside it included.
template <std::size_t N>
std::string Bytes(const char (&bytes)[N]) {
    return std::string(bytes, N - 1);
}

double AngleDifference(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// The figure a result box or table cell starts with: "024.0 min" -> 24.
double LeadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?"));
    const QRegularExpressionMatch match = number.match(text);
    EXPECT_TRUE(match.hasMatch()) << text.toStdString();
    return match.captured(0).toDouble();
}

class NetworkTest : public WindowTest {
protected:
    void SetUp() override {
        ShowMainAt(1000, 700);
        Listener().Clock = [this] { return clock; };
    }
    void TearDown() override {
        Sender().Stop();
        Listener().Stop();
    }

    TFNetwork& Dialog() { return *Main().NetworkDialog(); }
    TargetSender& Sender() { return Dialog().Sender(); }
    OwnShipListener& Listener() { return Dialog().Listener(); }
    template <typename W>
    W* In(const char* name) {
        return Control<W>(Dialog(), name);
    }

    // Opens Settings > Network, sets the boxes and clicks OK.
    void SetNetwork(bool send, const QString& host, const QString& port, bool listen,
                    const QString& listenPort) {
        Main().Network1Click();
        if (In<QCheckBox>("CSend")->isChecked() != send) {
            QTest::mouseClick(In<QCheckBox>("CSend"), Qt::LeftButton);
        }
        Type(In<QLineEdit>("EHost"), host);
        Type(In<QLineEdit>("EPort"), port);
        if (In<QCheckBox>("CListen")->isChecked() != listen) {
            QTest::mouseClick(In<QCheckBox>("CListen"), Qt::LeftButton);
        }
        Type(In<QLineEdit>("EListenPort"), listenPort);
        QTest::mouseClick(In<QPushButton>("BOK"), Qt::LeftButton);
    }

    // Sends one datagram to the listener and waits until it has been read.
    void Feed(const std::string& data) {
        const std::uint64_t before = Lines();
        QUdpSocket out;
        out.writeDatagram(data.data(), static_cast<qint64>(data.size()), QHostAddress::LocalHost,
                          static_cast<quint16>(Listener().Port()));
        QTRY_VERIFY_WITH_TIMEOUT(Lines() > before, 10000);
    }
    std::uint64_t Lines() {
        const OwnShipFeed& feed = Listener().Feed();
        return feed.Accepted + feed.Rejected + feed.OtherTypes;
    }
    std::string PynmeaSentence(const char* talker, const char* type, const char* course, const char* speed) {
        QProcess peer;
        peer.start(Python,
                   {Peer, QStringLiteral("own"), QString::fromLatin1(talker), QString::fromLatin1(type),
                    QString::fromLatin1(course), QString::fromLatin1(speed)});
        EXPECT_TRUE(peer.waitForFinished(20000));
        return peer.readAllStandardOutput().toStdString();
    }

    void ListenOnAFreePort() {
        SetNetwork(false, "127.0.0.1", "10110", true, QString::number(FreeUdpPort()));
        ASSERT_TRUE(Listener().Listening()) << (messages.Shown.empty() ? "" : messages.Shown.back());
    }

    double clock = 100.0;  // the feed's clock, seconds
};

struct SentTarget {
    QString Talker;
    int Number;
    double DistanceNm, BearingDeg, SpeedKn, CourseDeg, CpaNm, TcpaMin;
    QString Name, Status;
};

std::optional<SentTarget> ReadPeerLine(const QString& line) {
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() != 12 || f[0] != "OK") {
        ADD_FAILURE() << "pynmea2 refused: " << line.toStdString();
        return std::nullopt;
    }
    return SentTarget{f[1],
                      f[2].toInt(),
                      f[3].toDouble(),
                      f[4].toDouble(),
                      f[5].toDouble(),
                      f[6].toDouble(),
                      f[7].toDouble(),
                      f[8].toDouble(),
                      f[9],
                      f[10]};
}

TEST_F(NetworkTest, AChartPlotterReadsWithPynmea2WhatTheTableShows) {
    if (!HavePynmea2()) {
        GTEST_SKIP() << "pynmea2 (python3-nmea2) is not installed";
    }
    // Three minutes after the last plots, today.
    Sender().Now = [] { return QDateTime(QDate::currentDate(), QTime(12, 3)); };
    EnterTwoTargets();
    ASSERT_TRUE(messages.Errors.empty());

    QProcess peer;
    peer.start(Python, {Peer, QStringLiteral("receive"), QStringLiteral("2")});
    ASSERT_TRUE(peer.waitForStarted(20000));
    ASSERT_TRUE(peer.waitForReadyRead(20000));
    const QString port = QString::fromLatin1(peer.readLine()).trimmed();

    SetNetwork(true, "127.0.0.1", port, false, "10111");
    ASSERT_TRUE(messages.Shown.empty());
    ASSERT_TRUE(Sender().Sending());
    ASSERT_TRUE(peer.waitForFinished(30000)) << peer.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromLatin1(peer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);

    // Where each target stands at 12:03 by exact geometry (x east, y north, miles, from the
    // own ship): A 8 miles ahead at 12:00 closing at 20 knots, B at (0, 1) going east at 10.
    struct Expected {
        char Letter;
        double DistanceNm, BearingDeg;
    };
    const Expected expected[] = {
        {'A', 7.0, 0.0}, {'B', std::hypot(0.5, 1.0), std::atan2(0.5, 1.0) * 180.0 / std::numbers::pi}};
    for (int i = 0; i < 2; ++i) {
        const std::optional<SentTarget> sent = ReadPeerLine(lines[i]);
        ASSERT_TRUE(sent);
        SCOPED_TRACE(lines[i].toStdString());
        const Expected& e = expected[i];
        // The table's row of this target, and its boxes once it is the current one.
        QTableView& table = *InMain().LTargets;
        table.setCurrentIndex(table.model()->index(i, 0));
        ASSERT_EQ(State().Current().Letter, e.Letter);
        const QString cpa = table.model()->index(i, 1).data().toString();
        const QString tcpa = table.model()->index(i, 2).data().toString();
        EXPECT_EQ(sent->Talker, "RA");
        EXPECT_EQ(sent->Number, i + 1);
        EXPECT_EQ(sent->Name, QStringLiteral("ORVIK ") + QChar::fromLatin1(e.Letter));
        EXPECT_EQ(sent->Status, "T");
        EXPECT_NEAR(sent->DistanceNm, e.DistanceNm, 0.05);
        EXPECT_LE(AngleDifference(sent->BearingDeg, e.BearingDeg), 1.0);
        // The figures of the boxes and the table to their last decimal, and the sentence's
        // within half a unit of its own.
        EXPECT_NEAR(sent->CourseDeg, LeadingNumber(InMain().ETTCourse->text()), 0.051);
        EXPECT_NEAR(sent->SpeedKn, LeadingNumber(InMain().ETTSpeed->text()), 0.051);
        EXPECT_NEAR(sent->CpaNm, LeadingNumber(cpa), 0.051);
        // The table counts from the last plot at 12:00, the sentence from 12:03.
        EXPECT_NEAR(sent->TcpaMin, LeadingNumber(tcpa) - 3.0, 0.051);
    }
}

TEST_F(NetworkTest, EveryRedrawSendsOneSentencePerSolvedTargetAndNothingOnceOff) {
    Sender().Now = [] { return QDateTime(QDate::currentDate(), QTime(12, 1)); };
    QUdpSocket plotter;
    ASSERT_TRUE(plotter.bind(QHostAddress::LocalHost, 0));
    EnterTwoTargets();
    SetNetwork(true, "127.0.0.1", QString::number(plotter.localPort()), false, "10111");
    ASSERT_TRUE(messages.Shown.empty());
    QTRY_COMPARE_WITH_TIMEOUT(Sender().SentCount(), 2, 10000);
    const int sent = Sender().SentCount();
    Main().Document().ShowPlot();
    EXPECT_EQ(Sender().SentCount(), sent + 2);
    // A target with one plot has no solution, and no sentence.
    QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
    AddObservation("12:00", "90", "3");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    const int withC = Sender().SentCount();
    Main().Document().ShowPlot();
    EXPECT_EQ(Sender().SentCount(), withC + 2);

    SetNetwork(false, "127.0.0.1", QString::number(plotter.localPort()), false, "10111");
    EXPECT_FALSE(Sender().Sending());
    const int afterOff = Sender().SentCount();
    Main().Document().ShowPlot();
    EXPECT_EQ(Sender().SentCount(), afterOff);
    // A marker sent after the redraw on the same loopback arrives after anything the redraw
    // sent: nothing comes before it but what came while sending was on.
    while (plotter.hasPendingDatagrams()) {
        plotter.receiveDatagram();
    }
    QUdpSocket marker;
    marker.writeDatagram("marker", 6, QHostAddress::LocalHost, plotter.localPort());
    QTRY_VERIFY_WITH_TIMEOUT(plotter.hasPendingDatagrams(), 10000);
    EXPECT_EQ(plotter.receiveDatagram().data(), QByteArray("marker"));
}

struct EntryCase {
    const char* name;
    bool send;
    const char* host;
    const char* port;
    bool listen;
    const char* listenPort;
    std::vector<std::string> messages;
};

class NetworkEntryTest : public NetworkTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(NetworkEntryTest, AWrongBoxIsNamedAndNothingChanges) {
    const EntryCase& c = GetParam();
    SetNetwork(c.send, c.host, c.port, c.listen, c.listenPort);
    EXPECT_EQ(messages.Shown, c.messages);
    EXPECT_FALSE(Sender().Sending());
    EXPECT_FALSE(Listener().Listening());
    EXPECT_EQ(Dialog().Settings(), NetworkSettings{});
    EXPECT_TRUE(Dialog().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NetworkEntryTest,
    testing::Values(
        EntryCase{"host_number_above_255", true, "192.168.1.300", "10110", false, "10111", {HostMessage}},
        EntryCase{"host_empty", true, "", "10110", false, "10111", {HostMessage}},
        EntryCase{"host_with_blank_inside", true, "chart plotter", "10110", false, "10111", {HostMessage}},
        EntryCase{"port_zero", true, "127.0.0.1", "0", false, "10111", {TargetPortMessage}},
        EntryCase{"port_above_65535", true, "127.0.0.1", "65536", false, "10111", {TargetPortMessage}},
        EntryCase{"port_not_a_number", true, "127.0.0.1", "1o110", false, "10111", {TargetPortMessage}},
        EntryCase{"listen_port_negative", false, "127.0.0.1", "10110", true, "-1", {OwnShipPortMessage}},
        EntryCase{
            "both_wrong", true, "", "x", true, "", {HostMessage, TargetPortMessage, OwnShipPortMessage}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(NetworkTest, SentencesThatPynmea2WritesSetOwnCourseAndSpeedAndTheBoxes) {
    if (!HavePynmea2()) {
        GTEST_SKIP() << "pynmea2 (python3-nmea2) is not installed";
    }
    ListenOnAFreePort();
    EXPECT_TRUE(InOwn().Ecog->isReadOnly());
    EXPECT_TRUE(InOwn().Esog->isReadOnly());
    struct Row {
        const char *talker, *type, *course, *speed;
        double courseDeg, speedKn;
        QString cog, sog;
    };
    const Row rows[] = {{"GP", "RMC", "123.4", "12.5", 123.4, 12.5, "123.4", "12.5"},
                        {"GN", "VTG", "45.0", "7.25", 45.0, 7.25, "45", "7.25"},
                        {"II", "VTG", "360.0", "0.0", 0.0, 0.0, "0", "0"},
                        {"GL", "RMC", "271.9", "50.0", 271.9, 50.0, "271.9", "50"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.talker) + row.type + " " + row.course + " " + row.speed);
        const int redraws = Main().RedrawCount();
        clock += 1.0;  // a second apart: each change may redraw at once
        Feed(PynmeaSentence(row.talker, row.type, row.course, row.speed));
        EXPECT_EQ(Listener().Feed().Rejected, 0u) << Listener().Feed().LastReason;
        EXPECT_DOUBLE_EQ(State().OwnCOG, row.courseDeg);
        EXPECT_DOUBLE_EQ(State().OwnSOG, row.speedKn);
        EXPECT_EQ(Main().RedrawCount(), redraws + 1);
        EXPECT_EQ(InOwn().Ecog->text(), row.cog);
        EXPECT_EQ(InOwn().Esog->text(), row.sog);
        EXPECT_EQ(Control<QLabel>(Own(), "LFeed")->text(), "from network, 0 s ago");
    }
}

TEST_F(NetworkTest, AChangeSoonerThanHalfASecondAfterTheLastRedrawWaitsItsTurn) {
    ListenOnAFreePort();
    const int redraws = Main().RedrawCount();
    // Taken straight, as the socket hands them on: no event loop runs between them.
    Listener().TakeLine(Framed("GPVTG,010.0,T,,M,5.0,N,9.3,K"));
    EXPECT_EQ(Main().RedrawCount(), redraws + 1);
    clock += 0.1;
    Listener().TakeLine(Framed("GPVTG,020.0,T,,M,5.0,N,9.3,K"));
    // The figures are taken at once; the picture follows when half a second has passed.
    EXPECT_DOUBLE_EQ(State().OwnCOG, 20.0);
    EXPECT_EQ(Main().RedrawCount(), redraws + 1);
}

// A target whose solution fails is told once for its observations: courses that keep coming
// from the receiver redraw the plot but raise no box of their own.
TEST_F(NetworkTest, AFaultyTargetIsToldOnceHoweverManyCoursesTheReceiverSends) {
    ListenOnAFreePort();
    // Two observations at the same time, as an old exercise file may hold them.
    Exercise exercise = Main().CurrentExercise();
    exercise.Targets = {ExerciseTarget{'A', {TPlot{10.0 / 24, 90, 5}, TPlot{10.0 / 24, 90, 4}}}};
    messages.Errors.clear();
    ASSERT_TRUE(Main().TakeExercise(exercise));
    ASSERT_EQ(messages.Errors.size(), 1u);
    const int redraws = Main().RedrawCount();
    for (const char* course : {"010.0", "020.0", "030.0"}) {
        clock += 1.0;
        Listener().TakeLine(Framed(std::string("GPVTG,") + course + ",T,,M,5.0,N,9.3,K"));
    }
    EXPECT_EQ(Main().RedrawCount(), redraws + 3);
    EXPECT_DOUBLE_EQ(State().OwnCOG, 30.0);
    EXPECT_EQ(messages.Errors.size(), 1u);
}

// The note under the own-ship boxes is read by a screen reader as it reads on the screen.
TEST_F(NetworkTest, AScreenReaderReadsTheOwnShipNote) {
    ListenOnAFreePort();
    Own().ShowDialog();
    QLabel* note = Control<QLabel>(Own(), "LFeed");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(note);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8(NoOwnShipData));
    Feed(Framed("GPVTG,200.5,T,,M,8.5,N,15.7,K"));
    EXPECT_EQ(note->text(), "from network, 0 s ago");
    EXPECT_EQ(reader->text(QAccessible::Name), note->text());
}

TEST_F(NetworkTest, TenSecondsWithoutAGoodSentenceWarnsAndKeepsTheLastFigures) {
    ListenOnAFreePort();
    Own().ShowDialog();
    QLabel* note = Control<QLabel>(Own(), "LFeed");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), NoOwnShipData);
    Feed(Framed("GPVTG,200.5,T,,M,8.5,N,15.7,K"));
    clock += 4.0;
    emit Listener().FeedChanged();
    EXPECT_EQ(note->text(), "from network, 4 s ago");
    clock += 6.5;
    emit Listener().FeedChanged();
    EXPECT_EQ(note->text(), "no own-ship data (last 10 s ago)");
    EXPECT_TRUE(note->font().bold());
    EXPECT_EQ(InOwn().Ecog->text(), "200.5");
    EXPECT_EQ(InOwn().Esog->text(), "8.5");
    EXPECT_DOUBLE_EQ(State().OwnCOG, 200.5);
    EXPECT_DOUBLE_EQ(State().OwnSOG, 8.5);

    // Off again, the boxes can be typed in, and the note goes.
    SetNetwork(false, "127.0.0.1", "10110", false, "10111");
    EXPECT_FALSE(Listener().Listening());
    EXPECT_FALSE(InOwn().Ecog->isReadOnly());
    EXPECT_FALSE(note->isVisible());
}

struct BadCase {
    const char* name;
    std::string line;
};

class BadSentenceTest : public NetworkTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadSentenceTest, ChangesNothingAndIsCounted) {
    ListenOnAFreePort();
    Feed(Framed("GPRMC,120000.00,A,5957.6000,N,01045.1000,E,12.5,123.4,160626,,"));
    ASSERT_DOUBLE_EQ(State().OwnCOG, 123.4);
    const PlotState before = State();
    const int redraws = Main().RedrawCount();
    clock += 1.0;

    Feed(GetParam().line);
    EXPECT_EQ(Listener().Feed().Rejected, 1u);
    EXPECT_EQ(Listener().Feed().Accepted, 1u);
    EXPECT_FALSE(Listener().Feed().LastReason.empty());
    EXPECT_DOUBLE_EQ(State().OwnCOG, before.OwnCOG);
    EXPECT_DOUBLE_EQ(State().OwnSOG, before.OwnSOG);
    EXPECT_EQ(Main().RedrawCount(), redraws);
    EXPECT_EQ(InOwn().Ecog->text(), "123.4");
    EXPECT_EQ(InOwn().Esog->text(), "12.5");
    EXPECT_EQ(In<QLabel>("LRejected")->text(), "Rejected sentences: 1");
    EXPECT_EQ(In<QLabel>("LReason")->text(),
              QString::fromStdString("Last reason: " + Listener().Feed().LastReason));
}

std::string WithWrongChecksum(std::string sentence) {
    const std::size_t star = sentence.find('*');
    sentence[star + 2] = sentence[star + 2] == '0' ? '1' : '0';
    return sentence;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadSentenceTest,
    testing::Values(
        BadCase{"wrong_checksum",
                WithWrongChecksum(Framed("GPRMC,120001.00,A,5957.6000,N,01045.1000,E,9.0,45.0,160626,,"))},
        BadCase{"status_void", Framed("GPRMC,120001.00,V,5957.6000,N,01045.1000,E,9.0,45.0,160626,,")},
        BadCase{"missing_fields", Framed("GPRMC,120001.00,A,5957.6000,N,01045.1000,E,9.0")},
        BadCase{"nan_course", Framed("GPVTG,nan,T,,M,9.0,N,16.7,K")},
        BadCase{"nan_speed", Framed("GPVTG,45.0,T,,M,nan,N,16.7,K")},
        BadCase{"speed_99", Framed("GPVTG,45.0,T,,M,99.0,N,183.3,K")},
        BadCase{"line_of_300_characters", Framed("GPVTG,45.0,T,,M,9.0,N,16.7,K," + std::string(265, '0'))},
        BadCase{"binary_garbage", Bytes("\x00\xff$GPVTG\x01\x02,45.0\x80\xfe*\x7f\x1b")},
        BadCase{"empty_datagram", std::string()}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(BadSentenceTable, TheLongLineHasThreeHundredCharacters) {
    EXPECT_EQ(Framed("GPVTG,45.0,T,,M,9.0,N,16.7,K," + std::string(265, '0')).size(), 300u);
}

TEST_F(NetworkTest, APortInUseIsReportedAndNothingListens) {
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
    SetNetwork(false, "127.0.0.1", "10110", true, QString::number(holder.localPort()));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(
        messages.Shown[0].rfind("Orvik cannot listen on UDP port " + std::to_string(holder.localPort()), 0),
        0u);
    EXPECT_FALSE(Listener().Listening());
    EXPECT_FALSE(Dialog().Settings().ListenOwnShip);
    EXPECT_FALSE(InOwn().Ecog->isReadOnly());
}

}  // namespace
}  // namespace orvik
