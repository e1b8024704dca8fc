/*
 * Finds the run by binary search over the tails of shorter runs, then walks the predecessor links
 * back from the longest one's tail.
 */
#include "snapshotlistmodel.h"

#include <algorithm>

QSet<int> longestIncreasingRun(const QList<int>& ranks) {
    // tails[k]: index of the smallest tail of an increasing run of length k + 1.
    QList<int> tails;
    QList<int> previous(ranks.size(), -1);
    for (int i = 0; i < ranks.size(); ++i) {
        const auto it =
            std::lower_bound(tails.begin(), tails.end(), ranks.at(i),
                             [&ranks](int index, int rank) { return ranks.at(index) < rank; });
        const int length = int(it - tails.begin());
        if (length > 0)
            previous[i] = tails.at(length - 1);
        // For ranks 2, 0, 1 the 0 replaces 2 as tail, then 1 extends it, giving positions 1 and 2.
        if (it == tails.end())
            tails.append(i);
        else
            *it = i;
    }
    QSet<int> result;
    for (int i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous.at(i))
        result.insert(i);
    return result;
}
