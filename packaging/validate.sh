#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop sees:
# the desktop entry and the AppStream metainfo validate, the icons are in
# place at every size, and the installed program answers --version, the
# version debian/changelog gives the Debian package. When
# `make package` has built the Debian package of this version into BUILD_DIR,
# lintian checks it too: no error and no warning.
#
#   packaging/validate.sh BUILD_DIR [PROGRAM_DIR]   (PROGRAM_DIR: bin or games)
set -euo pipefail
build=$1
program_dir=${2:-bin}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

desktop-file-validate "$prefix/share/applications/org.zonkball.Zonkball.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.zonkball.Zonkball.metainfo.xml"
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/org.zonkball.Zonkball.png"
    [ -s "$icon" ] || { echo "missing: $icon"; exit 1; }
done
[ -s "$prefix/share/man/man6/zonkball.6" ] || { echo "missing: the manual page"; exit 1; }
[ "$(ls "$prefix/share/zonkball/sounds" | wc -l)" = 14 ] || { echo "the fourteen sounds are not all installed"; exit 1; }
version=$("$prefix/$program_dir/zonkball" --version)
[ "$version" = "Zonkball 2.0.0" ] || { echo "unexpected --version: $version"; exit 1; }
echo "installed, validated: $version"

# The Debian package's version is the program's.
changelog=$(dirname "$0")/../debian/changelog
if command -v dpkg-parsechangelog > /dev/null; then
    deb_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
    [ "$deb_version" = "${version#Zonkball }" ] ||
        { echo "debian/changelog is at $deb_version, the program at ${version#Zonkball }"; exit 1; }
fi

shopt -s nullglob
package=("$build"/zonkball_"${version#Zonkball }"_*.deb "$build"/zonkball_"${version#Zonkball }"_*.changes)
if [ ${#package[@]} -gt 0 ]; then
    lintian --pedantic --fail-on error,warning "${package[@]}"
    echo "lintian: no error, no warning in ${package[*]##*/}"
fi
