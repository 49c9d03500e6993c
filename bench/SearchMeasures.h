#pragma once

#include <vector>

#include "BenchTiming.h"

struct BenchDatabase;

// The free-text search, the search window's criteria and the filtered list
// at full size, each against its bare query; on the way it prints what the
// free-text index costs to build and to keep, and what the Unicode text test
// costs against the engine's own LIKE. Adds to failures through Check.
std::vector<Measure> TimeSearches(const BenchDatabase& data, int runs);
