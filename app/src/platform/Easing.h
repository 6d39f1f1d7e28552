#pragma once

namespace platform {

enum class Easing { Linear, StrongOut, BackOut };

// Fraction of the distance covered at fraction `t` (0..1) of the duration.
// StrongOut is the fifth-power ease-out, BackOut passes the end by about a
// tenth and settles. `t` outside 0..1 is clamped.
double ease(Easing easing, double t);

} // namespace platform
