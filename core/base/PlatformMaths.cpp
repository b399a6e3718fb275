// SPDX-License-Identifier: GPL-3.0-or-later
// The one place the core takes cos, sin and pow from the C library: for the
// rules of recordings made before the game had its own (Rules::ownMaths),
// which replay as they were played on the machine that made them.
#include <cmath>

#include "base/Maths.h"

namespace zonkball::platform {

double cos(double x) { return std::cos(x); }
double sin(double x) { return std::sin(x); }
double pow(double x, double y) { return std::pow(x, y); }

}  // namespace zonkball::platform
