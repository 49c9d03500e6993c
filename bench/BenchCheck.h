#pragma once

#include <cstdio>

// A benchmark that finds a wrong answer says so and fails at the end, after
// every measure has been printed.
inline bool& BenchFailed() {
    static bool failed = false;
    return failed;
}

inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        BenchFailed() = true;
    }
}
