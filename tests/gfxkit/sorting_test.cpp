// The merge sorts and the ranking: figures worked out by hand, the tie rules,
// a comparison with the standard library on random data, and the ranges where
// a float sentinel or a float round trip would go wrong.
#include "gfxkit/sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "frame/utils.h"

namespace {

using Floats = std::vector<float>;
using Ints = std::vector<int32_t>;

// The output starts at -99, so a slot the sort fails to write shows up in the comparison. That
// holds only while -99 is not among the expected values.
Floats sorted_values(const Floats& values) {
    Floats out(values.size(), -99.0f);
    sorting.sort_values(values.data(), int32_t(values.size()), out.data());
    return out;
}

// The count comes from the indices, not the keys, so the two vectors may differ in length. Each
// index must be below keys.size(), which the helper does not check.
Ints sorted_indices(const Floats& keys, const Ints& indices) {
    Ints out(indices.size(), -99);
    const float* key_pointer = keys.data();
    sorting.sort_indices_by_key(key_pointer, indices.data(), int32_t(indices.size()), out.data());
    return out;
}

// order[j] is the input position of the j-th smallest value and rank[i] is the place input i ends
// up in, so rank[order[j]] == j. For {30, 10, 20, 10} the order is {1, 3, 2, 0} and the rank {3,
// 0, 2, 1}.
struct Ranking {
    Floats sorted;
    Ints order, rank;
};

// The three outputs are sized from the input and prefilled with -99, so the tests can compare
// whole arrays and notice an entry that was never written.
Ranking ranked(const Floats& values) {
    size_t n = values.size();
    Ranking r{Floats(n, -99.0f), Ints(n, -99), Ints(n, -99)};
    sorting.rank_values(values.data(), r.sorted.data(), r.order.data(), r.rank.data(), int32_t(n));
    return r;
}

struct IntRanking {
    Ints sorted, order, rank;
};

IntRanking ranked_ints(const Ints& values) {
    size_t n = values.size();
    IntRanking r{Ints(n, -99), Ints(n, -99), Ints(n, -99)};
    sorting.rank_int_values(values.data(), r.sorted.data(), r.order.data(), r.rank.data(), int32_t(n));
    return r;
}

// The values with their signs, so that -0 and +0 tell apart.
std::vector<bool> signs(const Floats& values) {
    std::vector<bool> s;
    for (float v : values) s.push_back(std::signbit(v));
    return s;
}

TEST(SortValues, Figures) {
    EXPECT_EQ(sorted_values({3, 1, 2}), (Floats{1, 2, 3}));
    EXPECT_EQ(sorted_values({4.5f}), (Floats{4.5f}));
    EXPECT_EQ(sorted_values({2, 1}), (Floats{1, 2}));
    EXPECT_EQ(sorted_values({5, -1, 5, 0, -7, 3, 3}), (Floats{-7, -1, 0, 3, 3, 5, 5}));
    // With a count of zero or below, the output cell must keep its value; the null source shows
    // that no input is needed then.
    float untouched = -99;
    sorting.sort_values(nullptr, 0, &untouched);
    EXPECT_EQ(untouched, -99);
    sorting.sort_values(nullptr, -3, &untouched);
    EXPECT_EQ(untouched, -99);
}

TEST(SortValues, EqualValuesComeRightRunFirst) {
    // A pair: the second first. Three: (0) merged with the pair (-0, 1).
    EXPECT_EQ(signs(sorted_values({0.0f, -0.0f})), (std::vector<bool>{true, false}));
    EXPECT_EQ(signs(sorted_values({-0.0f, 0.0f})), (std::vector<bool>{false, true}));
    EXPECT_EQ(signs(sorted_values({0.0f, -0.0f, 1.0f})), (std::vector<bool>{true, false, false}));
    // The split is (-0) and (5, 0). The pair sorts to (0, 5), then 0 ties with -0 and the right
    // run goes first: 0, -0, 5, of which only the middle one has its sign set.
    EXPECT_EQ(signs(sorted_values({-0.0f, 5.0f, 0.0f})), (std::vector<bool>{false, true, false}));
}

TEST(SortIndicesByKey, FiguresAndTies) {
    EXPECT_EQ(sorted_indices({5, 5}, {0, 1}), (Ints{1, 0}));
    // The result holds indices, not keys: entries 2, 0, 1 look up 20, 10, 30, so ascending keys
    // give 0, 2, 1.
    EXPECT_EQ(sorted_indices({10, 30, 20}, {2, 0, 1}), (Ints{0, 2, 1}));
    // Indices may repeat and need not cover the keys.
    EXPECT_EQ(sorted_indices({9, 1, 4, 0}, {2, 2, 1}), (Ints{1, 2, 2}));
    EXPECT_EQ(sorted_indices({1}, {0}), (Ints{0}));
    int32_t untouched = -99;
    const float* no_keys = nullptr;
    sorting.sort_indices_by_key(no_keys, nullptr, 0, &untouched);
    EXPECT_EQ(untouched, -99);
}

// Every merge puts the later half's equal keys first, all the way down, so
// equal keys come out in reverse input order: a stable sort of the reversed
// input gives the same order.
TEST(SortIndicesByKey, MatchesStableSortOfTheReversedInput) {
    std::mt19937 random(12);
    // 64 halves evenly down to single entries, while 3, 7 and 4097 give halves of unequal length
    // at the first split.
    for (int n : {3, 7, 64, 1000, 4097}) {
        Floats keys(static_cast<size_t>(n));
        // The remainder, 0 to 22, becomes a float before 11 is taken off; subtracting while it is
        // still unsigned would wrap. The keys lie in -11 to 11, so from 64 entries up ties are
        // certain.
        for (float& k : keys) k = float(random() % 23) - 11;  // many ties
        Ints indices(static_cast<size_t>(n));
        std::iota(indices.begin(), indices.end(), 0);
        std::shuffle(indices.begin(), indices.end(), random);

        // Reading the indices backwards puts the later of two equal keys first, and the stable
        // sort keeps it there: indices {4, 7} with equal keys are expected as {7, 4}.
        Ints expected(indices.rbegin(), indices.rend());
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int32_t a, int32_t b) { return keys[size_t(a)] < keys[size_t(b)]; });
        EXPECT_EQ(sorted_indices(keys, indices), expected) << n << " keys";

        Floats values(static_cast<size_t>(n));
        for (float& v : values) v = std::uniform_real_distribution<float>(-1e6f, 1e6f)(random);
        Floats expected_values = values;
        std::stable_sort(expected_values.begin(), expected_values.end());
        EXPECT_EQ(sorted_values(values), expected_values) << n << " values";
    }
}

TEST(RankValues, Figures) {
    Ranking r = ranked({30, 10, 20, 10});
    EXPECT_EQ(r.sorted, (Floats{10, 10, 20, 30}));
    // Ties go the other way here than in the merge sorts above: the two 10s stay in input order,
    // index 1 before index 3.
    EXPECT_EQ(r.order, (Ints{1, 3, 2, 0}));
    EXPECT_EQ(r.rank, (Ints{3, 0, 2, 1}));

    r = ranked({-2.5f});
    EXPECT_EQ(r.sorted, (Floats{-2.5f}));
    EXPECT_EQ(r.order, (Ints{0}));
    EXPECT_EQ(r.rank, (Ints{0}));

    IntRanking i = ranked_ints({7, -2, 7});
    EXPECT_EQ(i.sorted, (Ints{-2, 7, 7}));
    EXPECT_EQ(i.order, (Ints{1, 0, 2}));
    EXPECT_EQ(i.rank, (Ints{1, 0, 2}));
}

TEST(RankValues, EachOutputMayBeLeftOut) {
    Floats values{30, 10, 20, 10};
    // With the three outputs null there is nothing to write; the check is that the call returns
    // and the input stays as it was.
    sorting.rank_values(values.data(), nullptr, nullptr, nullptr, 4);
    EXPECT_EQ(values, (Floats{30, 10, 20, 10}));
    Ints order(4, -99), rank(4, -99);
    sorting.rank_values(values.data(), nullptr, order.data(), nullptr, 4);
    EXPECT_EQ(order, (Ints{1, 3, 2, 0}));
    sorting.rank_values(values.data(), nullptr, nullptr, rank.data(), 4);
    EXPECT_EQ(rank, (Ints{3, 0, 2, 1}));
    Ints ints{7, -2, 7}, int_sorted(3, -99);
    sorting.rank_int_values(ints.data(), int_sorted.data(), nullptr, nullptr, 3);
    EXPECT_EQ(int_sorted, (Ints{-2, 7, 7}));
    sorting.rank_int_values(ints.data(), nullptr, nullptr, nullptr, 3);
    int32_t untouched = -99;
    // An empty or negative count must leave even the outputs that are given alone.
    sorting.rank_values(nullptr, nullptr, &untouched, &untouched, 0);
    sorting.rank_int_values(nullptr, nullptr, &untouched, &untouched, -1);
    EXPECT_EQ(untouched, -99);
}

// Stable: equal values in input order, the ranks the inverse of the order.
TEST(RankValues, MatchesStableSortOnRandomData) {
    std::mt19937 random(7);
    for (int n : {2, 31, 500}) {
        Floats values(static_cast<size_t>(n));
        Ints ints(static_cast<size_t>(n));
        for (size_t i = 0; i < values.size(); ++i) {
            ints[i] = int32_t(random() % 17) - 8;
            // Halving is exact for these small integers and keeps both their order and their ties,
            // so the one expected order below serves the float and the integer ranking alike.
            values[i] = float(ints[i]) * 0.5f;
        }
        Ints order(static_cast<size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        // The indices start out ascending, so the stable sort leaves equal values with the lower
        // index first, which is the tie rule under test.
        std::stable_sort(order.begin(), order.end(),
                         [&](int32_t a, int32_t b) { return ints[size_t(a)] < ints[size_t(b)]; });
        Ranking r = ranked(values);
        IntRanking ri = ranked_ints(ints);
        EXPECT_EQ(r.order, order);
        EXPECT_EQ(ri.order, order);
        EXPECT_EQ(ri.rank, r.rank);
        for (int32_t j = 0; j < n; ++j) {
            EXPECT_EQ(r.rank[size_t(order[size_t(j)])], j);
            EXPECT_EQ(r.sorted[size_t(j)], values[size_t(order[size_t(j)])]);
            EXPECT_EQ(ri.sorted[size_t(j)], ints[size_t(order[size_t(j)])]);
        }
    }
}

// Taken entries are flagged: no value can be mistaken for a used one.
TEST(RankValues, LargeMagnitudesInfinitiesAndNaN) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Floats values;
        Ints order;
    } cases[] = {
        // The maximum + 1 rounds back to the maximum from 2^24 up.
        {{16777216.0f, 3.0e7f, -5.0f, 3.0e7f}, {2, 0, 1, 3}},
        {{1e30f, -1e30f, 1e30f, 5}, {1, 3, 0, 2}},
        {{inf, 1, -inf, inf}, {2, 1, 0, 3}},
        {{std::numeric_limits<float>::max(), 0, std::numeric_limits<float>::max()}, {1, 0, 2}},
        // NaN after every number, in input order.
        {{nan, 2, nan, 1}, {3, 1, 0, 2}},
        {{nan, nan}, {0, 1}},
        {{nan, inf, -inf}, {2, 1, 0}},
    };
    // Only the order is tabulated; the other two arrays follow from it, as rank[order[j]] = j and
    // sorted[j] = values[order[j]].
    for (const Case& c : cases) {
        Ranking r = ranked(c.values);
        EXPECT_EQ(r.order, c.order) << "first value " << c.values[0];
        for (size_t j = 0; j < c.order.size(); ++j) {
            EXPECT_EQ(r.rank[size_t(c.order[j])], int32_t(j));
            float expected = c.values[size_t(c.order[j])];
            // NaN compares unequal to itself, so EXPECT_EQ would fail even on a correct result.
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(r.sorted[j]));
            else
                EXPECT_EQ(r.sorted[j], expected);
        }
    }
}

// The integers themselves are compared: values a float would merge stay apart.
TEST(RankIntValues, WholeThirtyTwoBitRange) {
    // As a float, 16777217 rounds to 16777216. The two would then tie and index 3 would come
    // before 4, whereas the expected order has 4 first.
    IntRanking r = ranked_ints({INT32_MAX, INT32_MAX - 1, INT32_MIN, 16777217, 16777216});
    EXPECT_EQ(r.sorted, (Ints{INT32_MIN, 16777216, 16777217, INT32_MAX - 1, INT32_MAX}));
    EXPECT_EQ(r.order, (Ints{2, 4, 3, 1, 0}));
    EXPECT_EQ(r.rank, (Ints{4, 3, 0, 2, 1}));
    // Both numbers round to -2^31 as floats; a tie would give the order {0, 1, 2}.
    r = ranked_ints({INT32_MIN + 1, INT32_MIN, INT32_MIN + 1});
    EXPECT_EQ(r.order, (Ints{1, 0, 2}));
}

TEST(RankValues, TextHelperNamesGiveTheSameResults) {
    Floats values{30, 10, 20, 10}, sorted(4);
    Ints order(4), rank(4);
    text_utils.rank_values(values.data(), sorted.data(), order.data(), rank.data(), 4);
    Ranking r = ranked(values);
    EXPECT_EQ(sorted, r.sorted);
    EXPECT_EQ(order, r.order);
    EXPECT_EQ(rank, r.rank);
    Ints ints{7, -2, 7}, int_sorted(3);
    // The count is 3 but order and rank still have four entries from the call above, so only the
    // first three may change.
    text_utils.rank_int_values(ints.data(), int_sorted.data(), order.data(), rank.data(), 3);
    EXPECT_EQ(int_sorted, (Ints{-2, 7, 7}));
    EXPECT_EQ(rank, (Ints{1, 0, 2, 1}));  // the fourth entry is left from before
}

}  // namespace

namespace {

// The ranking as it was first written: count selections of the smallest entry
// not yet taken, the lowest index among equal ones, NaN only once no number is
// left. The sort-based ranking must give exactly its arrays.
template <typename T>
void selection_ranks(const std::vector<T>& values, std::vector<T>& sorted, Ints& order, Ints& rank) {
    size_t n = values.size();
    sorted.assign(n, T(-99));
    order.assign(n, -99);
    rank.assign(n, -99);
    // Used entries are marked in a separate array, so no value has to serve as a marker, not even
    // the largest or an infinity.
    std::vector<bool> taken(n, false);
    for (size_t j = 0; j < n; ++j) {
        int best = -1, first_nan = -1;
        for (size_t i = 0; i < n; ++i) {
            if (taken[i]) continue;
            // Only NaN differs from itself. For integers the test is never true, so the same
            // template serves both types.
            if (values[i] != values[i]) {
                if (first_nan < 0) first_nan = int(i);
            } else if (best < 0 || values[i] < values[size_t(best)]) {
                // The strict comparison above keeps the earlier index among equal values, and -0
                // and +0 count as equal. For {nan, 2, nan, 1} the rounds pick 3, 1, 0, 2.
                best = int(i);
            }
        }
        // Each round takes one entry, so at least one is still free here. If no number is left it
        // must be a NaN, hence the index is never -1 below.
        if (best < 0) best = first_nan;
        taken[size_t(best)] = true;
        sorted[j] = values[size_t(best)];
        order[j] = best;
        rank[size_t(best)] = int32_t(j);
    }
}

// Bit patterns, so that -0 and +0 and NaN payloads count as different.
std::vector<uint32_t> bits(const Floats& values) {
    std::vector<uint32_t> out;
    for (float v : values) {
        uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        out.push_back(b);
    }
    return out;
}

}  // namespace

TEST(RankValues, GivesTheArraysOfTheSelectionRanking) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float big = 16777216.0f;  // 2^24: the maximum + 1 is no longer exact from here
    std::mt19937 random(31);
    std::vector<Floats> inputs = {
        {},
        {1},
        {nan},
        {-0.0f, 0.0f, -0.0f, 0.0f},
        {0.0f, nan, -0.0f, nan, 0.0f},
        {big, big + 2, big, -big, big + 2, 3.0e9f, -3.0e9f},
        {inf, -inf, nan, inf, -inf, 0},
        {std::numeric_limits<float>::denorm_min(), 0, -std::numeric_limits<float>::denorm_min()},
    };
    for (int size : {2, 3, 17, 100, 1000}) {
        Floats ties(static_cast<size_t>(size)), spread(static_cast<size_t>(size)), mixed(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) {
            float tie = float(int(random() % 5) - 2);
            // About half the zeros become -0. They tie with +0 in the ranking but differ in their
            // bits, so a swapped pair shows up in the sorted array too.
            ties[size_t(i)] = (tie == 0 && random() % 2) ? -0.0f : tie;
            spread[size_t(i)] = std::uniform_real_distribution<float>(-3e9f, 3e9f)(random);
            const float specials[] = {nan, -0.0f, 0.0f, inf, -inf, big, big + 2};
            // Two entries in three come from the specials, the rest are whole numbers from 0 to 8,
            // so NaNs, both zeros and infinities mix with ordinary ties.
            mixed[size_t(i)] = (random() % 3) ? specials[random() % 7] : float(random() % 9);
        }
        inputs.push_back(ties);
        inputs.push_back(spread);
        inputs.push_back(mixed);
    }
    for (const Floats& values : inputs) {
        Floats sorted;
        Ints order, rank;
        selection_ranks(values, sorted, order, rank);
        Ranking r = ranked(values);
        EXPECT_EQ(r.order, order) << values.size() << " values";
        EXPECT_EQ(r.rank, rank) << values.size() << " values";
        // Plain equality would reject matching NaNs and accept a zero of the wrong sign, so the
        // bit patterns are compared.
        EXPECT_EQ(bits(r.sorted), bits(sorted)) << values.size() << " values";
    }
}

TEST(RankIntValues, GivesTheArraysOfTheSelectionRanking) {
    std::mt19937 random(32);
    std::vector<Ints> inputs = {{}, {INT32_MIN, INT32_MAX, INT32_MIN, 0, -1, 16777217, 16777216, 16777217}};
    for (int size : {2, 9, 100, 1000}) {
        Ints few(static_cast<size_t>(size)), any(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) {
            // The values fall in two groups, -3 to 3 and 16777213 to 16777219. The second
            // straddles 2^24, above which floats hold only even integers, so genuine ties stand
            // beside neighbours that a float would merge.
            few[size_t(i)] = int32_t(random() % 7) - 3 + (random() % 2 ? 16777216 : 0);
            // The full 32-bit output is used: draws from 2^31 up turn into negative numbers, so
            // both signs and large magnitudes occur.
            any[size_t(i)] = int32_t(random());
        }
        inputs.push_back(few);
        inputs.push_back(any);
    }
    for (const Ints& values : inputs) {
        Ints sorted, order, rank;
        selection_ranks(values, sorted, order, rank);
        IntRanking r = ranked_ints(values);
        EXPECT_EQ(r.sorted, sorted);
        EXPECT_EQ(r.order, order);
        EXPECT_EQ(r.rank, rank);
    }
}
