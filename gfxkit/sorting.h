/// @file
/// sorting.h: merge sorts of floats and of indices by float keys, and a ranking
/// that gives the sorted values, the sorting order and each value's rank at once.
/// Call them on `sorting`; outputs are the caller's arrays and must not overlap the input.
#pragma once
#include <cstdint>

struct Sorting {
    //---- (gfxkit: gfxkit/sorting.cpp)
    /// The count values into out, ascending. Top-down merge sort that is not
    /// stable: of two equal values the one from the later half comes first
    /// (only visible with -0 and +0).
    void sort_values(const float* values, int32_t count, float* out);
    /// The count entries of indices into out, ordered by ascending keys[index].
    /// keys is read through the caller's pointer at every comparison. Equal
    /// keys: the index from the later half comes first.
    void sort_indices_by_key(const float* const& keys, const int32_t* indices, int32_t count, int32_t* out);
    /// Stable ranking in count log count: sorted_out[j] is the j-th smallest
    /// value, order_out[j] its index in values, rank_out[index] = j. Each output
    /// may be null. Equal values keep their input order; NaN values come after
    /// every number, in input order. Nothing happens when count <= 0.
    void rank_values(const float* values, float* sorted_out, int32_t* order_out, int32_t* rank_out, int32_t count);
    /// The same for 32-bit integers, exact over their whole range.
    void rank_int_values(const int32_t* values, int32_t* sorted_out, int32_t* order_out, int32_t* rank_out,
                         int32_t count);
};

extern Sorting sorting;
