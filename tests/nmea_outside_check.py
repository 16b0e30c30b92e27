"""The outside check of Orvik's NMEA sentences, with pynmea2 as the other party.

  nmea_outside_check.py TOOL

(a) Every tracked-target sentence that TOOL prints must be accepted by pynmea2 with its
    checksum checked, and read back as the figures Orvik made it from, within the rounding of
    the decimals written.
(b) RMC and VTG sentences that pynmea2 builds, of several talkers and versions, must be
    accepted by Orvik's reader with the figures pynmea2 reads from them; a few that pynmea2
    builds with a void status, a mode of invalid data or an implausible speed must be turned
    away with their reasons.
Prints "N passed, N failed" and exits 1 on any failure.
"""
import datetime
import decimal
import random
import subprocess
import sys

import pynmea2

MAX_SENTENCE = 82
MIN_TARGET_SENTENCES = 20  # the tool's scenario gives this many at least

failures = []
checks = 0


def check(ok, what):
    global checks
    checks += 1
    if not ok:
        failures.append(what)


def tolerance(value):
    """Half a unit of the last decimal pynmea2 read, with room for the binary figure."""
    exponent = value.as_tuple().exponent
    return 0.5 * 10.0 ** exponent + 1e-9


def angle_difference(a, b):
    d = abs(a - b) % 360.0
    return min(d, 360.0 - d)


def seconds_of(t):
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def check_targets(tool):
    out = subprocess.run([tool, "targets"], check=True, capture_output=True).stdout
    lines = out.split(b"\n")
    check(lines[-1] == b"", "target output ends with a complete line")
    lines = lines[:-1]
    check(len(lines) >= MIN_TARGET_SENTENCES, "at least %d target sentences, got %d" % (MIN_TARGET_SENTENCES, len(lines)))
    for raw in lines:
        columns = raw.decode("ascii").split("\t")
        if len(columns) != 11:
            check(False, "target line has 11 columns: %r" % raw)
            continue
        number, distance, bearing, speed, course, cpa, tcpa, status, utc, name, sentence = columns
        sentence += "\n"  # the line split took the LF of the sentence's CR LF
        where = sentence.strip()
        check(sentence.endswith("\r\n"), "ends with CR LF: " + where)
        check(len(sentence) <= MAX_SENTENCE, "at most %d characters: %s" % (MAX_SENTENCE, where))
        try:
            msg = pynmea2.parse(sentence, check=True)
        except pynmea2.ParseError as error:
            check(False, "pynmea2 accepts %s: %s" % (where, error))
            continue
        check(msg.talker == "RA" and msg.sentence_type == "TTM", "a RATTM sentence: " + where)
        check(len(msg.data) == 15, "15 fields: " + where)
        check(msg.target_number == int(number), "target number %s: %s" % (number, where))
        for label, read, expected in (("distance", msg.distance, distance), ("speed", msg.speed, speed),
                                      ("CPA", msg.dist_cpa, cpa), ("TCPA", msg.time_cpa, tcpa)):
            check(abs(float(read) - float(expected)) <= tolerance(read),
                  "%s %s read as %s: %s" % (label, expected, read, where))
        for label, read, expected in (("bearing", msg.bearing, bearing), ("course", msg.cog, course)):
            check(0 <= read < 360 and angle_difference(float(read), float(expected)) <= tolerance(read),
                  "%s %s read as %s: %s" % (label, expected, read, where))
        check(msg.brg_ref == "T" and msg.cog_unit == "T", "true bearing and course: " + where)
        check(msg.dist_unit == "N", "nautical units: " + where)
        check(msg.name == name, "name %s: %s" % (name, where))
        check(msg.status == status and status in ("T", "L"), "status %s: %s" % (status, where))
        check(msg.reference == "", "no reference target: " + where)
        check(msg.acquisition == "M", "manual acquisition: " + where)
        utc_difference = abs(seconds_of(msg.timestamp) - float(utc) % 86400.0)
        check(min(utc_difference, 86400.0 - utc_difference) <= 0.005 + 1e-6,
              "UTC %s s read as %s: %s" % (utc, msg.timestamp, where))
    statuses = set(line.split(b"\t")[7] for line in lines if line.count(b"\t") == 10)
    check(statuses == {b"T", b"L"}, "both statuses occur, got %s" % sorted(statuses))


TALKERS = ["GP", "GN", "GL", "GA", "GB", "II", "IN", "EC"]


def rmc(rng, talker, course, speed, status="A", extra=()):
    data = ["%02d%02d%05.2f" % (rng.randrange(24), rng.randrange(60), rng.uniform(0, 59.99)), status,
            "%04d.%04d" % (rng.randrange(9000), rng.randrange(10000)), rng.choice("NS"),
            "%05d.%04d" % (rng.randrange(18000), rng.randrange(10000)), rng.choice("EW"),
            speed, course, "150625", "%.1f" % rng.uniform(0, 20), rng.choice("EW")] + list(extra)
    return pynmea2.RMC(talker, "RMC", data)


def vtg(rng, talker, course, speed, extra=()):
    data = [course, "T", "%.1f" % rng.uniform(0, 359.9), "M", speed, "N", "%.1f" % (float(speed) * 1.852), "K"]
    return pynmea2.VTG(talker, "VTG", data + list(extra))


def own_ship_cases():
    """(sentence text, expected): expected is (course, speed) or the reason of a rejection."""
    rng = random.Random(20250615)
    cases = []
    for i in range(300):
        talker = rng.choice(TALKERS)
        course = rng.choice(["%.1f", "%.2f", "%05.1f", "%.0f"]) % rng.uniform(0, 359.9)
        speed = rng.choice(["%.1f", "%.2f", "%05.1f", "%.3f"]) % rng.uniform(0, 49.9)
        if i % 2 == 0:
            extra = rng.choice([(), ("A",), ("D",), ("A", "V"), ("D", "S")])
            msg = rmc(rng, talker, course, speed, extra=extra)
            figures = (msg.true_course, msg.spd_over_grnd)
        else:
            msg = vtg(rng, talker, course, speed, extra=rng.choice([(), ("A",), ("D",), ("E",)]))
            figures = (msg.true_track, float(msg.spd_over_grnd_kts))
        cases.append((msg.render(newline=(i % 3 == 0)), figures))
    # The edges: course 360 is read as north, the highest speed and none.
    cases.append((vtg(rng, "GP", "360.0", "50.0").render(), (0.0, 50.0)))
    cases.append((rmc(rng, "GN", "0.0", "0.0", extra=("A",)).render(), (0.0, 0.0)))
    # Sound sentences whose figures must not be used.
    cases.append((rmc(rng, "GP", "84.4", "22.4", status="V").render(), "status V (void)"))
    cases.append((rmc(rng, "GN", "84.4", "22.4", extra=("N",)).render(), "mode N (not valid)"))
    cases.append((vtg(rng, "II", "84.4", "22.4", extra=("N",)).render(), "mode N (not valid)"))
    cases.append((vtg(rng, "GP", "84.4", "99.0").render(), "speed 99 out of range"))
    cases.append((rmc(rng, "GP", "361.5", "5.0").render(), "course 361.5 out of range"))
    cases.append((vtg(rng, "GP", "", "5.0").render(), "course empty"))
    return cases


def check_own_ship(tool):
    cases = own_ship_cases()
    for text, _ in cases:
        # Each must be a sentence that pynmea2 itself reads, checksum and all.
        pynmea2.parse(text, check=True)
    lines = "".join(text if text.endswith("\r\n") else text + "\n" for text, _ in cases)
    out = subprocess.run([tool, "parse"], input=lines.encode("ascii"), check=True, capture_output=True).stdout
    results = out.decode("ascii").split("\n")[:-1]
    check(len(results) == len(cases), "one result per sentence: %d for %d" % (len(results), len(cases)))
    accepted = 0
    for (text, expected), result in zip(cases, results):
        where = text.strip()
        columns = result.split("\t")
        if isinstance(expected, str):
            check(columns == ["REJECT", expected], "%s turned away with %r, got %r" % (where, expected, result))
            continue
        course, speed = expected
        expected_course = 0.0 if course == 360.0 else course
        ok = (len(columns) == 3 and columns[0] == "ACCEPT" and float(columns[1]) == expected_course
              and float(columns[2]) == speed)
        check(ok, "%s accepted as course %r speed %r, got %r" % (where, expected_course, speed, result))
        accepted += ok
    check(accepted >= 300, "at least 300 accepted, got %d" % accepted)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    tool = sys.argv[1]
    check_targets(tool)
    check_own_ship(tool)
    for failure in failures:
        print("FAILED: " + failure)
    print("%d passed, %d failed" % (checks - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
