// sorting.cpp: the merge sorts and the ranking of sorting.h.
#include "gfxkit/sorting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/utils.h"

Sorting sorting;

namespace {

// Sorts count items of in into out, splitting at count / 2 as far down as two
// items. work holds count items; each half is sorted into it (using out as
// its own work space) and the halves are merged back into out. key(item)
// gives the float the items are ordered by.
template <typename T, typename Key>
void merge_sort(const T* in, int32_t count, T* out, T* work, const Key& key) {
    if (count <= 0) return;
    if (count == 1) {
        out[0] = in[0];
        return;
    }
    if (count == 2) {
        bool swap = key(in[1]) <= key(in[0]);
        out[0] = in[swap ? 1 : 0];
        out[1] = in[swap ? 0 : 1];
        return;
    }
    int32_t h = count / 2;
    merge_sort(in, h, work, out, key);
    merge_sort(in + h, count - h, work + h, out + h, key);
    const T* left = work;
    const T* right = work + h;
    int32_t l = 0, r = 0, o = 0;
    while (l < h && r < count - h) {
        // The right item goes first unless the left one is strictly smaller
        // (so also when the two do not compare).
        if (key(left[l]) < key(right[r]))
            out[o++] = left[l++];
        else
            out[o++] = right[r++];
    }
    while (l < h) out[o++] = left[l++];
    while (r < count - h) out[o++] = right[r++];
}

bool is_nan(float v) { return std::isnan(v); }
bool is_nan(int32_t) { return false; }

// Ranks by a stable sort of the indices: numbers ascending, equal ones (-0 and
// +0 included) in input order, NaN entries after every number in input order.
// The outputs are those of choosing, count times, the smallest entry not yet
// taken with the lowest index among equal ones.
template <typename T>
void select_ranks(const T* values, T* sorted_out, int32_t* order_out, int32_t* rank_out, int32_t count) {
    if (count <= 0) return;
    std::vector<int32_t> order(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [values](int32_t a, int32_t b) {
        if (is_nan(values[a])) return false;
        if (is_nan(values[b])) return true;
        return values[a] < values[b];
    });
    for (int32_t j = 0; j < count; ++j) {
        int32_t index = order[size_t(j)];
        if (sorted_out) sorted_out[j] = values[index];
        if (order_out) order_out[j] = index;
        if (rank_out) rank_out[index] = j;
    }
}

}  // namespace

void Sorting::sort_values(const float* values, int32_t count, float* out) {
    if (count <= 0) return;
    std::vector<float> work(static_cast<size_t>(count));
    merge_sort(values, count, out, work.data(), [](float v) { return v; });
}

void Sorting::sort_indices_by_key(const float* const& keys, const int32_t* indices, int32_t count, int32_t* out) {
    if (count <= 0) return;
    std::vector<int32_t> work(static_cast<size_t>(count));
    merge_sort(indices, count, out, work.data(), [&keys](int32_t index) { return keys[index]; });
}

void Sorting::rank_values(const float* values, float* sorted_out, int32_t* order_out, int32_t* rank_out,
                          int32_t count) {
    select_ranks(values, sorted_out, order_out, rank_out, count);
}

void Sorting::rank_int_values(const int32_t* values, int32_t* sorted_out, int32_t* order_out, int32_t* rank_out,
                              int32_t count) {
    select_ranks(values, sorted_out, order_out, rank_out, count);
}

// The text helpers' names for the ranking.
void TextUtils::rank_values(const float* values, float* sorted_out, int32_t* order_out, int32_t* rank_out,
                            int32_t count) {
    sorting.rank_values(values, sorted_out, order_out, rank_out, count);
}

void TextUtils::rank_int_values(const int32_t* values, int32_t* sorted_out, int32_t* order_out, int32_t* rank_out,
                                int32_t count) {
    sorting.rank_int_values(values, sorted_out, order_out, rank_out, count);
}
