// allocation_count.h: a count of every global operator new of the program, so
// that a benchmark can show that its loop allocates nothing. Link
// allocation_count.cpp into the benchmark; read the count before and after.
#pragma once

long allocation_count();
