#pragma once
// The process-wide pseudo-random generator (rand/srand semantics, RAND_MAX 2^31-1).
// Game code calls the C library's rand() and srand() directly; glibc's generator is
// deterministic for a given seed, which the host and tests fix.
#include <cstdlib>

static_assert(RAND_MAX == 2147483647, "the game's random draws assume RAND_MAX 2^31-1");
