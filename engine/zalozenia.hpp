#pragma once
// The assumptions a validated project guarantees, made explicit inside the stages.

#include "engine/obliczenia.hpp"

namespace vireno {

// A broken assumption stops the run (a loop bound, a divisor): see NaruszenieZalozen.
inline void wymagaj(bool warunek, const char* co) {
    if (!warunek) throw NaruszenieZalozen(co);
}

} // namespace vireno
