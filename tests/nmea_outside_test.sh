#!/usr/bin/env bash
# Orvik's NMEA sentences against pynmea2 (Debian's python3-nmea2, which scripts/install-deps.sh
# installs for the tests): see nmea_outside_check.py. Exits 77 (skipped) where the system's
# Python or pynmea2 is missing.
set -euo pipefail
tool=$1
python=/usr/bin/python3
[[ -x $python ]] || { echo "skipped: $python is not installed"; exit 77; }
"$python" -c 'import pynmea2' 2>/dev/null || { echo "skipped: pynmea2 (python3-nmea2) is not installed"; exit 77; }
exec "$python" "$(dirname "$0")/nmea_outside_check.py" "$tool"
