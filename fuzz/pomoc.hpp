#pragma once
// What every fuzz target shares: a stop that the fuzzer records as a crash with the input that
// caused it, for a run that went silently wrong rather than crashing.

#include <cstdio>
#include <cstdlib>

namespace vireno::fuzz {

[[noreturn]] inline void blad(const char* co) {
    std::fprintf(stderr, "vireno-fuzz: %s\n", co);
    std::abort();
}

inline void wymagaj(bool warunek, const char* co) {
    if (!warunek) blad(co);
}

} // namespace vireno::fuzz
