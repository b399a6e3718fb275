#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package's Build-Depends (debian/control) and the Makefile's
# PACKAGES go together: every library the build compiles against is in both,
# and everything the package build needs is installed by `make package`.
#
#   packaging/build_depends_in_step.sh SOURCE_DIR
set -euo pipefail
src=$1

listed() {
    printf 'include Makefile\nzonkball-list:\n\t@echo $(%s)\n' "$1" |
        env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -s -C "$src" -f - zonkball-list | tr ' ' '\n'
}
packages=$(listed PACKAGES)
installed=$(listed PACKAGES; listed PACKAGING_TOOLS)
# Build-Depends: one field with continuation lines; each entry loses its
# version, architecture and profile restrictions.
build_depends=$(awk '
    /^#/ { next }
    /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
    on && /^[ \t]/ { print; next }
    { on = 0 }' "$src/debian/control" |
    tr ',' '\n' | sed -e 's/[(<[].*//' -e 's/[[:space:]]//g' | grep -v '^$')

status=0
for p in $build_depends; do
    [ "$p" = debhelper-compat ] && p=debhelper
    grep -qxF "$p" <<< "$installed" ||
        { echo "Build-Depends names $p, which the Makefile does not install"; status=1; }
done
for p in $packages; do
    case $p in
        libbenchmark-dev | libfuzzer-14-dev | libclang-rt-14-dev) continue ;;  # the package build leaves the benchmarks and the fuzz targets out
        *-dev) grep -qxF "$p" <<< "$build_depends" ||
            { echo "the Makefile installs $p, which debian/control's Build-Depends lacks"; status=1; } ;;
    esac
done
[ $status = 0 ] && echo "Build-Depends and the Makefile's packages are in step"
exit $status
