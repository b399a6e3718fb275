// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own cos, sin and pow: the same bits on every machine, C library
// and compiler, so that a recorded game replays the same everywhere. Each is
// computed in double-double arithmetic (a value as the unevaluated sum of
// two doubles, some 106 bits) from IEEE-754 additions, multiplications and
// divisions alone, then rounded once to the nearest double: the result is
// the correctly rounded one on the game's inputs (every drop angle, every
// Increment a game can reach; checked against MPFR by tests/maths). The
// core is compiled without floating-point contraction, so no fused
// multiply-add changes a bit on the machines that have one.
#pragma once

namespace zonkball::maths {

double cos(double x);
double sin(double x);
// x to the power y, for x >= 0 (a negative x gives NaN).
double pow(double x, double y);

}  // namespace zonkball::maths
