/*
 * Turns a problem set into JSON text and reads such text back. Writing builds one ordered tree,
 * with ProblemJson called for each entry, and dumps it. Reading checks the size, parses the text,
 * then sends a single SetReader through the tree while it fills a ProblemSet. The reader's methods
 * share one fault string: once it is set, the later steps do nothing, and the half-filled set is
 * dropped at the end. Order matters within a problem, since the code gives the kind, the kind
 * decides which parts are allowed, and the targets must be there before the figures asked can be
 * checked against them.
 */
#include "files/problem_set_file.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "model/exercise.h"
#include "files/exercise_file.h"
#include "files/json_text.h"
#include "model/entries.h"
#include "platform/quoted_text.h"
#include "training/problem_code.h"

namespace orvik {

namespace {

using Json = nlohmann::json;
// The writer keeps the fields in the order it puts them in.
using OrderedJson = nlohmann::ordered_json;

// ---------------------------------------------------------------------------------------
// Writing

const char* WayName(AvoidingWay way) {
    // KindParts compares against these same two words, so a new way needs a change in both places.
    // As it stands, each way other than CourseToStarboard is written as reduceSpeed.
    return way == AvoidingWay::CourseToStarboard ? "courseToStarboard" : "reduceSpeed";
}

// The order of the assignments is the order of the fields in the file. Avoiding and Trial are
// written whenever the problem holds them, while the reader asks for them by kind, so a problem
// must hold exactly the parts of its kind or its own text is refused on reading.
OrderedJson ProblemJson(const ProblemSetEntry& entry) {
    const PracticeProblem& p = entry.Problem;
    OrderedJson json;
    json["code"] = ProblemCode(p.Id);
    json["answersHidden"] = entry.AnswersHidden;
    json["ownShip"] = {{"courseDeg", p.OwnCourseDeg}, {"speedKn", p.OwnSpeedKn}};
    json["rangeNm"] = p.RangeNm;
    json["limits"] = {{"cpaNm", p.CpaLimitNm}, {"tcpaMin", p.TcpaLimitMin}};
    if (p.Avoiding) {
        json["avoiding"] = {{"requiredCpaNm", p.Avoiding->RequiredCpaNm},
                            {"actionRangeNm", p.Avoiding->ActionRangeNm},
                            {"way", WayName(p.Avoiding->Way)}};
    }
    if (p.Trial) {
        json["trial"] = {{"delayMin", p.Trial->Start.DelayMin},
                         {"courseDeg", p.Trial->Alteration.CourseDeg},
                         {"speedKn", p.Trial->Alteration.SpeedKn}};
    }
    // PlotsBeforeAlteration is a plain number with no empty state, so the kind has to decide
    // whether it is written.
    if (FactsOf(p.Id.Kind).Part == KindPart::Alteration) {
        json["plotsBeforeAlteration"] = p.PlotsBeforeAlteration;
    }
    OrderedJson targets = OrderedJson::array();
    for (const Target& target : p.Targets) {
        OrderedJson observations = OrderedJson::array();
        // PlotCount says how many of the Plots are in use; the rest must not reach the file.
        for (int i = 0; i < target.PlotCount; ++i) {
            const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
            observations.push_back({{"time", ExerciseTimeText(plot.Time)},
                                    {"bearingDeg", plot.Azimuth},
                                    {"distanceNm", plot.Distance}});
        }
        targets.push_back({{"letter", std::string(1, target.Letter)}, {"observations", observations}});
    }
    json["targets"] = targets;
    OrderedJson asked = OrderedJson::array();
    for (const AskedFigure& figure : p.Asked) {
        OrderedJson one;
        one["figure"] = FigureKey(figure.Kind);
        // The type of "exact" depends on the figure: a one-letter string for the dangerous target,
        // which gets no "letter" field, and a number for the others. Asked makes the same split
        // when reading.
        if (figure.Kind == FigureKind::DangerousTarget) {
            one["exact"] = std::string(1, figure.ExactLetter);
        } else {
            one["letter"] = std::string(1, figure.Letter);
            one["exact"] = figure.Exact;
        }
        asked.push_back(one);
    }
    json["asked"] = asked;
    return json;
}

// ---------------------------------------------------------------------------------------
// Reading

std::string FiniteFault(double value) {
    // Follows the rule for the checks handed to Number: an empty string accepts the value, other
    // text is the reason for refusing it.
    return std::isfinite(value) ? std::string() : "is not a finite number";
}

// Both ends are allowed, so 0 and 1440 pass. NaN fails both comparisons and is refused as well.
std::string DelayFault(double minutes) {
    return minutes >= 0.0 && minutes <= 24 * 60 ? std::string()
                                                : ShortestNumberText(minutes) + " is outside 0 to 1440";
}

// Zero is refused here, the upper limit itself is allowed. The message spells that limit out as
// 48, so it has to be changed together with MaxPlotDistanceNm.
std::string PositiveDistanceFault(double nm) {
    return nm > 0.0 && nm <= MaxPlotDistanceNm ? std::string()
                                               : ShortestNumberText(nm) + " is outside more than 0 to 48";
}

// Walks the tree; the first fault stops it, and every later step then does nothing.
class SetReader {
public:
    // An empty fault text means that nothing has gone wrong. Fail puts ": " into each text it
    // stores, so a recorded fault can't be taken for none.
    bool Ok() const { return fault_.empty(); }
    const std::string& Fault() const { return fault_; }

    void Fail(const std::string& path, const std::string& why) {
        if (Ok()) {
            fault_ = path + ": " + why;
        }
    }

    // Null comes back for a missing field, for a null object and after an earlier fault, but only
    // a missing required field records a new fault. This lets callers pass the result of a failed
    // Object straight on. The pointer leads into the parsed tree and lives as long as that does.
    const Json* Member(const Json* object, const std::string& path, std::string_view key, bool required) {
        if (!Ok() || object == nullptr) {
            return nullptr;
        }
        const auto found = object->find(key);
        if (found == object->end()) {
            if (required) {
                Fail(Child(path, key), "missing");
            }
            return nullptr;
        }
        return &*found;
    }

    // Refuses unknown fields, so a misspelled optional name is reported instead of being passed
    // over. The caller must have made sure that the value is an object. Json keeps its keys
    // sorted, so with several unknown fields the alphabetically first is named, not the first in
    // the text.
    void OnlyKnown(const Json& object, const std::string& path,
                   std::initializer_list<std::string_view> known) {
        if (!Ok()) {
            return;
        }
        for (const auto& [name, value] : object.items()) {
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                Fail(Child(path, QuotedText(name)), "not a field of this format");
                return;
            }
        }
    }

    // Gives the member only if it is an object with no unknown fields. After null the caller may
    // still read the fields: Number then gives 0.0 and String null, with the first fault kept.
    const Json* Object(const Json* parent, const std::string& path, std::string_view key, bool required,
                       std::initializer_list<std::string_view> known) {
        const Json* value = Member(parent, path, key, required);
        if (value == nullptr) {
            return nullptr;
        }
        if (!value->is_object()) {
            Fail(Child(path, key), Shown(*value) + " is not an object");
            return nullptr;
        }
        OnlyKnown(*value, Child(path, key), known);
        // OnlyKnown returns nothing, so its verdict has to be fetched from Ok().
        return Ok() ? value : nullptr;
    }

    // The field is always required, and both bounds are inclusive; a least of 0 allows an empty
    // array. The size is checked before an element is looked at, so the callers' loops run at most
    // "most" times.
    const Json* Array(const Json* parent, const std::string& path, std::string_view key, std::size_t least,
                      std::size_t most) {
        const Json* value = Member(parent, path, key, true);
        if (value == nullptr) {
            return nullptr;
        }
        if (!value->is_array()) {
            Fail(Child(path, key), Shown(*value) + " is not an array");
            return nullptr;
        }
        if (value->size() < least || value->size() > most) {
            Fail(Child(path, key), std::to_string(value->size()) + " entries; " + std::to_string(least) +
                                       " to " + std::to_string(most) + " are allowed");
            return nullptr;
        }
        return value;
    }

    // Gives 0.0 if there is no number to read. A number that the check refuses is still returned,
    // so the value means something only while Ok() holds.
    double Number(const Json* object, const std::string& path, std::string_view key,
                  std::string (*check)(double)) {
        const Json* value = Member(object, path, key, true);
        if (value == nullptr) {
            return 0.0;
        }
        if (!value->is_number()) {
            Fail(Child(path, key), Shown(*value) + " is not a number");
            return 0.0;
        }
        // Adding 0.0 turns -0.0 into 0.0 and leaves other numbers as they are.
        const double number = value->get<double>() + 0.0;
        if (const std::string fault = check(number); !fault.empty()) {
            Fail(Child(path, key), fault);
        }
        return number;
    }

    // Reads the number as a double first, so that 3.0 is taken as 3 while 3.5 is refused, its
    // whole part 3 being different. The conversion to int comes after the range check, because
    // converting a double outside int's range is undefined. After a fault the result is 0.
    int Whole(const Json* object, const std::string& path, std::string_view key, int least, int most) {
        const double number = Number(object, path, key, FiniteFault);
        if (Ok() && (std::trunc(number) != number || number < least || number > most)) {
            Fail(Child(path, key), ShortestNumberText(number) + " is not a whole number " +
                                       std::to_string(least) + " to " + std::to_string(most));
        }
        return Ok() ? static_cast<int>(number) : 0;
    }

    // Returns a pointer to the string inside the tree, without a copy. For an optional field null
    // can mean simply absent, but a field present with the JSON value null is refused as not a
    // string.
    const std::string* String(const Json* object, const std::string& path, std::string_view key,
                              bool required) {
        const Json* value = Member(object, path, key, required);
        if (value == nullptr) {
            return nullptr;
        }
        if (!value->is_string()) {
            Fail(Child(path, key), Shown(*value) + " is not a string");
            return nullptr;
        }
        return &value->get_ref<const std::string&>();
    }

    // Takes only the JSON words true and false; 0, 1 or the string "true" are refused. The false
    // returned after a fault is just a filler.
    bool Boolean(const Json* object, const std::string& path, std::string_view key) {
        const Json* value = Member(object, path, key, true);
        if (value == nullptr) {
            return false;
        }
        if (!value->is_boolean()) {
            Fail(Child(path, key), Shown(*value) + " is not true or false");
            return false;
        }
        return value->get<bool>();
    }

    // A one-letter string A to J.
    char Letter(const Json* object, const std::string& path, std::string_view key) {
        // A result of 0 means that no letter was read and a fault is set. The callers that do
        // arithmetic with the letter ask Ok() before they do so.
        const std::string* text = String(object, path, key, true);
        if (text == nullptr) {
            return 0;
        }
        if (text->size() != 1 || !LetterFault((*text)[0]).empty()) {
            Fail(Child(path, key), QuotedText(*text) + " is not a letter A to J");
            return 0;
        }
        return (*text)[0];
    }

    // A wrong format name is reported in preference to a wrong version, since the first fault
    // stays.
    void Header(const Json& root) {
        const std::string* format = String(&root, "", "format", true);
        if (format != nullptr && *format != ProblemSetFormatName) {
            Fail("format", QuotedText(*format) + " is not \"" + std::string(ProblemSetFormatName) + "\"");
        }
        // The version is read as a double so that a fraction can be seen: 1.5 is refused as no
        // version, 0 as too small, and 2 as newer than the program reads while
        // ProblemSetFormatVersion is 1.
        const double version = Number(&root, "", "version", FiniteFault);
        if (!Ok()) {
            return;
        }
        if (std::trunc(version) != version || version < 1) {
            Fail("version",
                 ShortestNumberText(version) + " is no version of this format; they are whole, from 1");
        } else if (version > ProblemSetFormatVersion) {
            Fail("version", ShortestNumberText(version) + " is newer than this program reads (" +
                                std::to_string(ProblemSetFormatVersion) + ")");
        }
    }

    // The single numbers are only checked for being finite; whether they make usable tolerances is
    // left to TolerancesFault, which sees all of them together.
    void Grading(const Json& root, Tolerances& t) {
        const Json* json =
            Object(&root, "", "tolerances", true, {"name", "courseDeg", "speedKn", "distanceNm", "timeMin"});
        if (const std::string* name = String(json, "tolerances", "name", true)) {
            t.Name = *name;
        }
        t.CourseDeg = Number(json, "tolerances", "courseDeg", FiniteFault);
        t.SpeedKn = Number(json, "tolerances", "speedKn", FiniteFault);
        t.DistanceNm = Number(json, "tolerances", "distanceNm", FiniteFault);
        t.TimeMin = Number(json, "tolerances", "timeMin", FiniteFault);
        // Without this test the filler values left by a missing field would be judged as if they
        // were tolerances.
        if (Ok()) {
            if (const std::string fault = TolerancesFault(t); !fault.empty()) {
                Fail("tolerances", fault);
            }
        }
    }

    // Fills the caller's plot in place. After a fault the plot may be half filled, which ends the
    // loop in Targets.
    void Observation(const Json& value, const std::string& path, TPlot& plot) {
        if (!value.is_object()) {
            Fail(path, Shown(value) + " is not an object");
            return;
        }
        OnlyKnown(value, path, {"time", "bearingDeg", "distanceNm"});
        // The text of the time becomes a fraction of a day, the form in which the plot holds it
        // and ProblemJson hands it to ExerciseTimeText.
        if (const std::string* time = String(&value, path, "time", true)) {
            const std::optional<double> dayFraction = ExerciseTimeFromText(*time);
            if (!dayFraction) {
                Fail(Child(path, "time"), QuotedText(*time) + " is not a time HH:MM:SS.mmm");
                return;
            }
            plot.Time = *dayFraction;
        }
        plot.Azimuth = Number(&value, path, "bearingDeg", CourseFault);
        plot.Distance = Number(&value, path, "distanceNm", DistanceFault);
    }

    // Adds the targets to p in file order. Asked and the bound for plotsBeforeAlteration rely on
    // the filled list, so this has to run before them.
    void Targets(const Json& json, const std::string& path, PracticeProblem& p) {
        const Json* targets = Array(&json, path, "targets", 1, static_cast<std::size_t>(MaxTargets));
        const std::string listPath = Child(path, "targets");
        // A null array skips the loop, and the Ok() in its condition ends it after the first bad
        // element.
        for (std::size_t i = 0; targets != nullptr && i < targets->size() && Ok(); ++i) {
            const Json& value = (*targets)[i];
            const std::string targetPath = Element(listPath, i);
            if (!value.is_object()) {
                Fail(targetPath, Shown(value) + " is not an object");
                return;
            }
            OnlyKnown(value, targetPath, {"letter", "observations"});
            Target target;
            target.Letter = Letter(&value, targetPath, "letter");
            // The letter must match the place: index 0 is A, index 2 is C. This rules out gaps and
            // duplicates, and lets Asked turn a letter into an index by taking away 'A'.
            if (Ok() && target.Letter != static_cast<char>('A' + i)) {
                Fail(Child(targetPath, "letter"), QuotedText(std::string(1, target.Letter)) + " is not " +
                                                      QuotedText(std::string(1, static_cast<char>('A' + i))) +
                                                      ": the targets are lettered A, B, ... in order");
                return;
            }
            // Two observations are the least from which a motion can be worked out. The upper
            // bound holds before the first AddPlot, so a target is never given more than MaxPlots.
            const Json* observations =
                Array(&value, targetPath, "observations", 2, static_cast<std::size_t>(MaxPlots));
            for (std::size_t k = 0; observations != nullptr && k < observations->size() && Ok(); ++k) {
                TPlot plot;
                Observation((*observations)[k], Element(Child(targetPath, "observations"), k), plot);
                AddPlot(target, plot);
            }
            p.Targets.push_back(target);
        }
    }

    // Needs p.Targets filled, because letters are checked against it. The longest list allowed
    // grows with MaxTargets; with ten targets it would be 1 + 2 * 10 = 21 figures.
    void Asked(const Json& json, const std::string& path, PracticeProblem& p) {
        const Json* asked = Array(&json, path, "asked", 1, 1 + 2 * static_cast<std::size_t>(MaxTargets));
        const std::string listPath = Child(path, "asked");
        for (std::size_t i = 0; asked != nullptr && i < asked->size() && Ok(); ++i) {
            const Json& value = (*asked)[i];
            const std::string figurePath = Element(listPath, i);
            if (!value.is_object()) {
                Fail(figurePath, Shown(value) + " is not an object");
                return;
            }
            OnlyKnown(value, figurePath, {"figure", "letter", "exact"});
            AskedFigure figure;
            if (const std::string* key = String(&value, figurePath, "figure", true)) {
                const std::optional<FigureKind> kind = FigureFromKey(*key);
                if (!kind) {
                    Fail(Child(figurePath, "figure"),
                         QuotedText(*key) + " is not a figure this program asks");
                    return;
                }
                figure.Kind = *kind;
            }
            // If "figure" was missing, Kind still has its starting value, and choosing a branch by
            // it would be meaningless.
            if (!Ok()) {
                return;
            }
            // Here "exact" is itself the answer's letter, and Letter is set to 0 since the
            // question is not about one given target.
            if (figure.Kind == FigureKind::DangerousTarget) {
                figure.Letter = 0;
                figure.ExactLetter = Letter(&value, figurePath, "exact");
            } else {
                figure.Letter = Letter(&value, figurePath, "letter");
                figure.Exact = Number(&value, figurePath, "exact", FiniteFault);
                // With three targets, C gives index 2 and passes, while D gives 3 and is refused.
                // Ok() comes first because Letter returns 0 after a fault, which is no letter to
                // count from.
                if (Ok() && static_cast<std::size_t>(figure.Letter - 'A') >= p.Targets.size()) {
                    Fail(Child(figurePath, "letter"),
                         QuotedText(std::string(1, figure.Letter)) + " is the letter of no target");
                }
            }
            p.Asked.push_back(figure);
        }
    }

    // The parts only some kinds have: given for those kinds, and for no other.
    void KindParts(const Json& json, const std::string& path, PracticeProblem& p) {
        // The kind comes from the problem code, so Problem has to read that before calling this.
        const ProblemKind kind = p.Id.Kind;
        const KindPart part = FactsOf(kind).Part;
        // Complains about a part that is present but belongs to another kind, such as "trial" in
        // an avoiding problem. A part missing from its own kind is found later, by the required
        // read.
        const auto onlyFor = [&](std::string_view key, bool wanted) {
            if (Ok() && !wanted && json.contains(key)) {
                Fail(Child(path, key),
                     "not a part of a problem of kind " + std::to_string(static_cast<int>(kind)));
            }
        };
        onlyFor("avoiding", part == KindPart::Avoiding);
        onlyFor("trial", part == KindPart::Trial);
        // Only its presence is judged here. The value is read in Problem after the targets, as its
        // upper bound depends on their plots.
        onlyFor("plotsBeforeAlteration", part == KindPart::Alteration);
        if (part == KindPart::Avoiding) {
            const Json* a = Object(&json, path, "avoiding", true, {"requiredCpaNm", "actionRangeNm", "way"});
            const std::string at = Child(path, "avoiding");
            AvoidingTask task;
            task.RequiredCpaNm = Number(a, at, "requiredCpaNm", PositiveDistanceFault);
            task.ActionRangeNm = Number(a, at, "actionRangeNm", PositiveDistanceFault);
            if (const std::string* way = String(a, at, "way", true)) {
                // These are the words WayName writes, and they are compared exactly, capitals
                // included.
                if (*way == "courseToStarboard") {
                    task.Way = AvoidingWay::CourseToStarboard;
                } else if (*way == "reduceSpeed") {
                    task.Way = AvoidingWay::ReduceSpeed;
                } else {
                    Fail(Child(at, "way"),
                         QuotedText(*way) + " is not one of \"courseToStarboard\", \"reduceSpeed\"");
                }
            }
            p.Avoiding = task;
        }
        if (part == KindPart::Trial) {
            const Json* t = Object(&json, path, "trial", true, {"delayMin", "courseDeg", "speedKn"});
            const std::string at = Child(path, "trial");
            TrialRequest trial;
            // The file stores only the delay, so the trigger is set here and not read. A trial
            // with another kind of start would come back as a delay.
            trial.Start.Trigger = ManoeuvreTrigger::Delay;
            trial.Start.DelayMin = Number(t, at, "delayMin", DelayFault);
            trial.Alteration.CourseDeg = Number(t, at, "courseDeg", CourseFault);
            trial.Alteration.SpeedKn = Number(t, at, "speedKn", OwnSpeedFault);
            p.Trial = trial;
        }
    }

    // Reads one problem in an order that later steps depend on: code, then the parts of its kind,
    // then targets, then the figures asked. A code that can't be read ends the problem at once,
    // since its kind would be unknown.
    void Problem(const Json& json, const std::string& path, PracticeProblem& p, bool& hidden) {
        if (!json.is_object()) {
            Fail(path, Shown(json) + " is not an object");
            return;
        }
        OnlyKnown(json, path,
                  {"code", "answersHidden", "ownShip", "rangeNm", "limits", "avoiding", "trial",
                   "plotsBeforeAlteration", "targets", "asked"});
        if (const std::string* code = String(&json, path, "code", true)) {
            const CodeReading reading = ReadProblemCode(*code);
            if (!reading.Id) {
                Fail(Child(path, "code"), reading.Message);
                return;
            }
            p.Id = *reading.Id;
        }
        hidden = Boolean(&json, path, "answersHidden");
        // If "ownShip" is missing or wrong, own is null, and the two reads below give 0.0 and
        // leave the first fault in place.
        const Json* own = Object(&json, path, "ownShip", true, {"courseDeg", "speedKn"});
        p.OwnCourseDeg = Number(own, Child(path, "ownShip"), "courseDeg", CourseFault);
        p.OwnSpeedKn = Number(own, Child(path, "ownShip"), "speedKn", OwnSpeedFault);
        p.RangeNm = static_cast<int>(Number(&json, path, "rangeNm", RangeFault));
        const Json* limits = Object(&json, path, "limits", true, {"cpaNm", "tcpaMin"});
        p.CpaLimitNm = Number(limits, Child(path, "limits"), "cpaNm", CpaLimitFault);
        p.TcpaLimitMin = Number(limits, Child(path, "limits"), "tcpaMin", TcpaLimitFault);
        KindParts(json, path, p);
        Targets(json, path, p);
        // Ok() must come first: only after a faultless read is it certain that Targets[0] exists,
        // Array having asked for at least one. With 6 plots the range is 2 to 4, leaving two or
        // more after the alteration; with 3 plots the upper bound would be 1, so max raises it to
        // 2 and only 2 is accepted.
        if (Ok() && FactsOf(p.Id.Kind).Part == KindPart::Alteration) {
            p.PlotsBeforeAlteration =
                Whole(&json, path, "plotsBeforeAlteration", 2, std::max(2, p.Targets[0].PlotCount - 2));
        }
        Asked(json, path, p);
    }

    // An empty list is a valid set. An entry is added even if its reading failed, but the loop
    // then ends and ReadProblemSet gives the set up.
    void Problems(const Json& root, ProblemSet& set) {
        const Json* problems = Array(&root, "", "problems", 0, MaxProblemsInSet);
        for (std::size_t i = 0; problems != nullptr && i < problems->size() && Ok(); ++i) {
            ProblemSetEntry entry;
            Problem((*problems)[i], Element("problems", i), entry.Problem, entry.AnswersHidden);
            set.Problems.push_back(entry);
        }
    }

private:
    // Holds "path: reason" of the first fault, or nothing while all is well. Only Fail writes it.
    std::string fault_;
};

// "line L, column C" of a byte offset into the text.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    // An offset past the end is cut to the text's length, so a text that breaks off is reported at
    // its end.
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column =
        lineStart == std::string_view::npos ? before.size() + 1 : before.size() - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

// Does not check the set. The numbers must be finite, because the JSON library writes NaN and
// infinity as null, which the reader refuses as not a number.
std::string ProblemSetText(const ProblemSet& set) {
    OrderedJson json;
    json["format"] = ProblemSetFormatName;
    json["version"] = ProblemSetFormatVersion;
    // The reader leaves Title empty when the field is absent, so an untitled set comes back the
    // same.
    if (!set.Title.empty()) {
        json["title"] = set.Title;
    }
    json["tolerances"] = {{"name", set.Grading.Name},
                          {"courseDeg", set.Grading.CourseDeg},
                          {"speedKn", set.Grading.SpeedKn},
                          {"distanceNm", set.Grading.DistanceNm},
                          {"timeMin", set.Grading.TimeMin}};
    OrderedJson problems = OrderedJson::array();
    for (const ProblemSetEntry& entry : set.Problems) {
        problems.push_back(ProblemJson(entry));
    }
    json["problems"] = problems;
    // Bad UTF-8 in the title or the tolerances' name is written as U+FFFD, never thrown.
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// An exception leaving a noexcept function ends the program, so the outer try turns standard
// exceptions into a message. The inner one handles syntax errors alone, as these carry a position.
ProblemSetReading ReadProblemSet(std::string_view text) noexcept {
    try {
        if (text.size() > MaxProblemSetTextBytes) {
            return {std::nullopt, "The file is " + std::to_string(text.size()) +
                                      " bytes; a problem set holds at most " +
                                      std::to_string(MaxProblemSetTextBytes)};
        }
        Json root;
        try {
            root = Json::parse(text.begin(), text.end());
        } catch (const nlohmann::json::parse_error& error) {
            // The library's message opens with its own error name and position, up to the first ":
            // ". That part is cut off, because LineAndColumn supplies the place; a message without
            // ": " is kept whole.
            std::string what = error.what();
            if (const std::size_t colon = what.find(": "); colon != std::string::npos) {
                what = what.substr(colon + 2);
            }
            return {std::nullopt,
                    LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1) + ": " + PrintableText(what)};
        }
        // Valid JSON can also be a bare number or an array. The reader's steps look up fields in
        // the root and need an object.
        if (!root.is_object()) {
            return {std::nullopt, "The text is not a problem set: its top is not a JSON object"};
        }
        SetReader reader;
        ProblemSet set;
        // No test is needed between these steps, since a fault turns the rest into no-ops. Their
        // order decides which of several faults gets reported.
        reader.OnlyKnown(root, "", {"format", "version", "title", "tolerances", "problems"});
        reader.Header(root);
        if (const std::string* title = reader.String(&root, "", "title", false)) {
            set.Title = *title;
        }
        reader.Grading(root, set.Grading);
        reader.Problems(root, set);
        // The one place where the outcome is judged; returning the set without this test would let
        // filler values through.
        if (!reader.Ok()) {
            return {std::nullopt, reader.Fault()};
        }
        return {set, ""};
    } catch (const std::exception& error) {
        // A number too large for a double, such as 1e999, also ends here: the library reports it
        // as out of range and not as a parse error, so the message has no line and column.
        return {std::nullopt, "The problem set could not be read: " + PrintableText(error.what())};
    }
}

}  // namespace orvik
