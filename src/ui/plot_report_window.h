// "Plot Report": the own ship, the limits and one block of figures per target, as selectable
// text, with a button that copies it as plain text.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace orvik {

class PlotHost;

class TFPlotReport : public QDialog {
    Q_OBJECT

public:
    // clock gives the time of day (a fraction of a day) that the report ages the observations to.
    TFPlotReport(PlotHost& host, std::function<double()> clock, QWidget* parent);

    // Shows the window with the report of the plot as it stands, or brings it to the front.
    void ShowReport();
    // Writes the report again from the plot as it stands; the main window calls it after every
    // redraw while the window is open.
    void Refresh();
    // Puts the whole report on the clipboard as plain text.
    void BCopyClick();

private:
    QPlainTextEdit* EReport;
    QPushButton* BCopy;
    QPushButton* BClose;
    PlotHost& host_;
    std::function<double()> clock_;
    QString report_;  // as shown, and as copied
};

}  // namespace orvik
