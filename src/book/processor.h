// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the processor the program runs on can do beyond the x86-64 baseline, asked once: the
// decoders and the byte finder of the CSV and vCard readers take their wide steps only where
// it can.

namespace book {

inline bool HasAvx2() {
#ifdef __x86_64__
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

} // namespace book
