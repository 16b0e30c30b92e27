/*
 * Writes the plot as plain text: the own ship and the settings first, then a block of labelled
 * lines for each target. The figures come from a snapshot, solved here or handed in by the caller,
 * and the small line functions join a value with its companion or fall back on the text that says
 * why there is none. AddLine appends every labelled line, so the figures' column and the wrapping
 * are kept in one place. Only the age of the last observation is worked out again, for the time of
 * the report.
 */
#include "solution/plot_report.h"

#include "solution/plot_snapshot.h"

#include <algorithm>
#include <cstddef>

#include "model/own_track.h"
#include "model/settings_text.h"
#include "model/typed_bearing.h"
#include "platform/number_text.h"
#include "platform/time_text.h"
#include "solution/plot_figures.h"
#include "solution/target_manoeuvre.h"

namespace orvik {

namespace {

constexpr std::size_t LabelWidth = 15;  // the figures start in this column, counted from 0

// Characters of UTF-8 text: every byte but the continuation bytes of a sequence.
std::size_t Characters(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        // The degree sign takes two bytes in UTF-8 but one column, so counting bytes would wrap
        // such lines too early.
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

// The byte offset after the first count characters.
std::size_t BytesOf(const std::string& text, std::size_t count) {
    std::size_t bytes = 0;
    std::size_t n = 0;
    while (bytes < text.size()) {
        if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80) {
            // Stops only at the first byte of a character, so a cut made here never splits a
            // sequence. A text with no more than count characters gives its full size.
            if (n == count) {
                break;
            }
            ++n;
        }
        ++bytes;
    }
    return bytes;
}

// Takes off the blanks that pad a label when its text is empty.
void AddTrimmed(std::string& out, std::string line) {
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    out += line + '\n';
}

// A labelled line; a text too long for one line goes on at the figures' column, broken at a
// blank where there is one.
void AddLine(std::string& out, const std::string& label, const std::string& text) {
    std::string prefix = label;
    // resize also shortens, so the larger of the two widths keeps a long label whole.
    prefix.resize(std::max(LabelWidth, prefix.size()), ' ');
    std::string rest = text;
    const std::size_t room = static_cast<std::size_t>(ReportLineMax) - Characters(prefix);
    while (Characters(rest) > room) {
        std::size_t cut = BytesOf(rest, room);
        // The search includes the byte at the cut itself: a word that just fills the room, with a
        // blank after it, stays whole on this line. With no blank to use, the text is cut at the
        // full room.
        const std::size_t blank = rest.rfind(' ', cut);
        if (blank != std::string::npos && blank > 0) {
            cut = blank;
        }
        AddTrimmed(out, prefix + rest.substr(0, cut));
        rest = rest.substr(cut);
        // The blank at the break goes too, or the next line would start one column to the right of
        // the figures.
        rest.erase(0, std::min(rest.find_first_not_of(' '), rest.size()));
        prefix.assign(LabelWidth, ' ');
    }
    AddTrimmed(out, prefix + rest);
}

// A CPA too close to the own ship to have a bearing keeps its distance, with the reason in
// brackets after it.
std::string CpaLine(const PlotFigures& f) {
    if (!f.Cpa.Value) {
        return f.Cpa.Text;
    }
    if (!f.CpaBearing.Value) {
        return f.Cpa.Text + " (" + f.CpaBearing.Text + ")";
    }
    return f.Cpa.Text + ", bearing " + f.CpaBearing.Text;
}

// The CPA may be too far off in time for a clock time; its text is then words such as "more than a
// day ahead", which read without the "at".
std::string TcpaLine(const PlotFigures& f) {
    if (!f.Tcpa.Value) {
        return f.Tcpa.Text;
    }
    return f.Tcpa.Text + (f.CpaTime.Value ? ", at " : ", ") + f.CpaTime.Text;
}

// For the other kinds the range and time texts hold the same words, so one of them is enough.
std::string BowLine(const PlotFigures& f) {
    const BowCrossing& bow = f.Bow;
    if (bow.Kind != BowCrossingKind::Crosses) {
        return bow.RangeText;
    }
    if (bow.HoursAfterLast >= ClockTimeHorizonHours) {
        return bow.RangeText + ", " + bow.TimeText;
    }
    return bow.RangeText + ", at " + bow.TimeText;
}

// Course and speed stand together or not at all. Without relative motion the speed has a value but
// the course has none, and the course's text, the status, is the whole line.
std::string MotionLine(const Figure& course, const Figure& speed) {
    if (!course.Value || !speed.Value) {
        return course.Value ? speed.Text : course.Text;
    }
    return course.Text + "  " + speed.Text;
}

// The age of the last observation is told only when the figures give one: within the twelve
// hours before the report's time. Otherwise its time stands alone.
std::string LastObservationLine(const PlotFigures& f) {
    if (!f.SinceLast.Value) {
        return f.LastObservation.Text;
    }
    return f.LastObservation.Text + ", " + f.SinceLast.Text + " ago";
}

}  // namespace

// Solves the plot at the same clock time as the report is written for.
std::string PlotReport(const PlotState& state, double nowTimeOfDay, const LocaleFacts& locale) {
    return PlotReport(state, SolvePlot(state, nowTimeOfDay, locale), nowTimeOfDay, locale);
}

// The snapshot must come from this state: its targets are matched to the state's by place in the
// list, not by letter.
std::string PlotReport(const PlotState& state, const PlotSnapshot& snapshot, double nowTimeOfDay,
                       const LocaleFacts& locale) {
    std::string out;
    AddLine(out, "Plot report", ClockTimeText(nowTimeOfDay, locale));
    AddLine(out, "Own ship",
            FormatFloat("000.0\u00B0", state.OwnCOG, locale) + "  " +
                FormatFloat("00.0 KN", state.OwnSOG, locale));
    if (!HeldOneLeg(state)) {
        const std::vector<OwnLeg> legs = OwnLegs(state);
        // Starts from the second leg, since the first one begins with no change.
        for (std::size_t k = 1; k < legs.size(); ++k) {
            AddLine(out, "  Changed",
                    "at " + TimeToText(legs[k].FromTime, locale) + " to " +
                        FormatFloat("000.0\u00B0", legs[k].CourseDeg, locale) + "  " +
                        FormatFloat("00.0 KN", legs[k].SpeedKn, locale));
        }
    }
    if (state.GyroErrorDeg != 0.0) {
        AddLine(out, "Gyro error", GyroErrorText(state.GyroErrorDeg, locale));
    }
    AddLine(out, "Limits",
            "CPA " + FormatFloat("0.0 M", state.CpaLimitNm, locale) + ", TCPA " +
                FloatToText(state.TcpaLimitMin, locale) + " min");
    AddLine(out, "Solved from", SolveModeText(state.Solve));
    // Stops at the end of the shorter list, so a target without a solved entry gets no block.
    for (std::size_t i = 0; i < state.Targets.size() && i < snapshot.Targets.size(); ++i) {
        const Target& target = state.Targets[i];
        const TargetSnapshot& solved = snapshot.Targets[i];
        // Leaves before any figure of the target is written, so that the report does not give the
        // answers away.
        if (state.SolutionHidden) {
            out += '\n';
            AddLine(out, std::string("Target ") + target.Letter, "hidden until the answers are checked");
            continue;
        }
        // A copy, as the snapshot is const and its age may be old: an observation at 10:00 solved
        // at 10:05 has the age 5.0 min, and a report at 10:12 must say 12.0 min.
        PlotFigures f = solved.Figures;
        AgeFigures(f, nowTimeOfDay, locale);
        out += '\n';
        // A closing target says so in full on its first line: it has no alarm line to say it.
        AddLine(out, std::string("Target ") + target.Letter,
                f.Danger == DangerState::Closing ? f.DangerText : DangerText(f.Danger));
        AddLine(out, "  CPA", CpaLine(f));
        AddLine(out, "  TCPA", TcpaLine(f));
        AddLine(out, "  BCR/BCT", BowLine(f));
        AddLine(out, "  Aspect", f.TargetAspect.Text);
        AddLine(out, "  Relative", MotionLine(f.RelCourse, f.RelSpeed));
        AddLine(out, "  True", MotionLine(f.TrueCourse, f.TrueSpeed));
        AddLine(out, "  Last obs.", LastObservationLine(f));
        // Without a CPA the situation holds just the status words, which are no advice.
        AddLine(out, "  Situation", f.Situation + (f.Cpa.Value ? " (advice)" : ""));
        const ManoeuvreCheck& check = solved.Manoeuvre;
        if (check.Verdict != ManoeuvreVerdict::TooFewObservations) {
            std::string text = ManoeuvreText(check.Verdict);
            // The index counts from 0 and the report from 1: index 3 is written as obs. 4. A
            // negative index names no observation and must not reach the lookup in Plots.
            if (check.Verdict == ManoeuvreVerdict::Altering && check.FirstOffTrack >= 0) {
                text += ", off its track from obs. " + std::to_string(check.FirstOffTrack + 1) + " at " +
                        TimeToText(target.Plots[static_cast<std::size_t>(check.FirstOffTrack)].Time, locale);
            }
            AddLine(out, "  Manoeuvre", text);
        }
        // The line is left out when the snapshot carries no fit figure for the target.
        if (const std::optional<double> rms = solved.FitRmsNm) {
            AddLine(out, "  Fit RMS", FormatFloat("0.00 M", *rms, locale));
        }
        if (IsDangerous(f.Danger)) {
            AddLine(out, "  Alarm", f.DangerText);
        }
    }
    return out;
}

}  // namespace orvik
