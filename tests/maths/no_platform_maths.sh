#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core takes no transcendental function from the C library: every
# object of the core's libraries is looked at for an undefined cos, sin,
# tan, pow, exp or log of any kind (float, long double, the library's
# internal names).
#
#   tests/maths/no_platform_maths.sh LIBRARY...
set -euo pipefail
pattern='^_*(cos|sin|tan|acos|asin|atan|atan2|sincos|cosh|sinh|tanh|pow|exp|exp2|expm1|exp10|log|log2|log10|log1p|cbrt|hypot)(f|l|f32|f64|f128)?(_finite)?(@.*)?$'
status=0
for library in "$@"; do
    object=
    while read -r line; do
        case $line in
            *:) object=${line%:} ;;
            U\ *)
                symbol=${line#U }
                if grep -Eq "$pattern" <<< "$symbol"; then
                    echo "$(basename "$library") $object calls the C library's $symbol"
                    status=1
                fi ;;
        esac
    done < <(nm --undefined-only "$library" | sed 's/^ *//')
done
[ $status = 0 ] && echo "no transcendental function of the C library in: $*"
exit $status
