#!/usr/bin/env bash
# Builds Orvik's Debian package from a build tree and checks what it holds.
#   packaging/check-deb.sh BUILD_DIR
# BUILD_DIR must be configured and have `orvik` built. The cpack used is $CPACK if set,
# otherwise the one on PATH. Prints one line per check; exits non-zero if any fails.
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd)
cpack=${CPACK:-cpack}
app_id=io.github.orvik.orvik

failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIP: $*"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Build the package.
cd "$build_dir"
if ! "$cpack" -G DEB --config CPackConfig.cmake >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB in $build_dir"
    exit 1
fi
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$work/cpack.log" | tail -n 1)
if [[ -z "$deb" || ! -f "$deb" ]]; then
    cat "$work/cpack.log"
    echo "FAIL: cpack reported no .deb"
    exit 1
fi
pass "cpack built $deb"

# (a) The file list.
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/files"
for path in \
    ./usr/bin/orvik \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/mime/packages/$app_id.xml \
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-orvik-exercise.svg \
    ./usr/share/icons/hicolor/48x48/mimetypes/application-x-orvik-exercise.png \
    ./usr/share/icons/hicolor/scalable/apps/orvik.svg \
    ./usr/share/icons/hicolor/16x16/apps/orvik.png \
    ./usr/share/icons/hicolor/32x32/apps/orvik.png \
    ./usr/share/icons/hicolor/48x48/apps/orvik.png \
    ./usr/share/icons/hicolor/64x64/apps/orvik.png \
    ./usr/share/icons/hicolor/128x128/apps/orvik.png \
    ./usr/share/icons/hicolor/256x256/apps/orvik.png; do
    if grep -qxF "$path" "$work/files"; then
        pass "package holds $path"
    else
        fail "package lacks $path"
    fi
done

# (b) The dependencies: those shlibdeps found, merged with those named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pkg in libqt6widgets6 libqt6gui6 libc6 qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra; do
    # A whole package name, allowing for a t64 suffix from a later Debian release.
    if grep -qE "(^|[ ,|])${pkg}(t64)?([ ,|(]|$)" <<<"$depends"; then
        pass "Depends names $pkg"
    else
        fail "Depends does not name $pkg"
    fi
done

# (c) The launcher and the metainfo, as installed, pass the freedesktop validators.
dpkg-deb -x "$deb" "$work/root"
kind=$(file -b "$work/root/usr/bin/orvik" 2>/dev/null || true)
if [[ -x "$work/root/usr/bin/orvik" && "$kind" == ELF* ]]; then
    pass "usr/bin/orvik is an ELF executable"
else
    fail "usr/bin/orvik is not an ELF executable"
fi
desktop_file=$work/root/usr/share/applications/$app_id.desktop
metainfo_file=$work/root/usr/share/metainfo/$app_id.metainfo.xml
if command -v desktop-file-validate >/dev/null; then
    if [[ -f "$desktop_file" ]] && desktop-file-validate "$desktop_file"; then
        pass "desktop-file-validate accepts $app_id.desktop"
    else
        fail "desktop-file-validate rejects $app_id.desktop"
    fi
else
    skip "desktop-file-validate not installed (package desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
    if [[ -f "$metainfo_file" ]] && appstreamcli validate --no-net "$metainfo_file"; then
        pass "appstreamcli validate accepts $app_id.metainfo.xml"
    else
        fail "appstreamcli validate rejects $app_id.metainfo.xml"
    fi
else
    skip "appstreamcli not installed (package appstream)"
fi

# (d) The launcher takes a file, and the MIME type it names is the one the package registers
# for *.orvik: the shared MIME database built from the package maps the example exercise to it.
mime_file=$work/root/usr/share/mime/packages/$app_id.xml
if grep -qx 'Exec=orvik %f' "$desktop_file" && grep -qx 'MimeType=application/x-orvik-exercise;' "$desktop_file"; then
    pass "the launcher opens a file (%f) of type application/x-orvik-exercise"
else
    fail "the launcher lacks Exec=orvik %f or MimeType=application/x-orvik-exercise;"
fi
if command -v update-mime-database >/dev/null; then
    mkdir -p "$work/data/mime/packages"
    cp "$mime_file" "$work/data/mime/packages/"
    if XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$work/data" update-mime-database "$work/data/mime" 2>"$work/mime.log" && ! grep -q . "$work/mime.log" &&
        grep -qx 'application/x-orvik-exercise' "$work/data/mime/types" &&
        grep -q ':application/x-orvik-exercise:\*\.orvik' "$work/data/mime/globs2"; then
        pass "update-mime-database accepts $app_id.xml and maps *.orvik to application/x-orvik-exercise"
    else
        cat "$work/mime.log"
        fail "update-mime-database rejects $app_id.xml or maps no *.orvik"
    fi
    if command -v xdg-mime >/dev/null; then
        cp "$(dirname "$0")/../docs/example.orvik" "$work/example.orvik"
        type=$(XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$work/data" xdg-mime query filetype "$work/example.orvik" || true)
        if [[ "$type" == application/x-orvik-exercise* ]]; then
            pass "xdg-mime gives application/x-orvik-exercise for example.orvik"
        else
            skip "xdg-mime gives '$type' for example.orvik (its generic mode asks file(1), not the MIME database)"
        fi
    fi
else
    skip "update-mime-database not installed (package shared-mime-info)"
fi

if [[ $failures -ne 0 ]]; then
    echo "check-deb: $failures check(s) failed"
    exit 1
fi
echo "check-deb: all checks passed"
