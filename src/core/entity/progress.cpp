#include "progress.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace ProgressX {

namespace {
// A stored count may lie outside its step (a file written by hand, a period changed outside the
// program): fewer than none counts as none, more than the step holds as the whole step.
int itemsOf(int stored, int itemsPerStep) {
    return std::clamp(stored, 0, std::max(itemsPerStep, 0));
}
} // namespace

int openItemsInStep(const QList<int>& progress, int step) {
    if (step < 0 || step >= progress.size())
        return 0;
    return progress[step];
}

int openItemsInStep(const QList<int>& progress, int itemsPerStep, int step) {
    return itemsOf(openItemsInStep(progress, step), itemsPerStep);
}

bool isStepOpen(const QList<int>& progress, int itemsPerStep, int step) {
    return openItemsInStep(progress, itemsPerStep, step) == itemsPerStep;
}

int openSteps(const QList<int>& progress, int itemsPerStep, int stepsCount) {
    // Counts beyond the last step are no steps of the goal.
    const qsizetype end = std::clamp<qsizetype>(stepsCount, 0, progress.size());
    return static_cast<int>(std::count_if(progress.begin(), progress.begin() + end, [&](int items) {
        return itemsOf(items, itemsPerStep) == itemsPerStep;
    }));
}

bool isFullyOpen(const QList<int>& progress, int itemsPerStep, int stepsCount) {
    return openSteps(progress, itemsPerStep, stepsCount) == stepsCount;
}

int lastOpenStep(const QList<int>& progress, int itemsPerStep) {
    for (qsizetype i = progress.size() - 1; i >= 0; --i) {
        if (itemsOf(progress[i], itemsPerStep) == itemsPerStep)
            return static_cast<int>(i);
    }
    return -1;
}

int lastNotClosedStep(const QList<int>& progress) {
    for (qsizetype i = progress.size() - 1; i >= 0; --i) {
        // Partly opened steps count here: for [2, 1, 0] with 2 items per step this gives 1, while
        // lastOpenStep gives 0.
        if (progress[i] > 0)
            return static_cast<int>(i);
    }
    return -1;
}

int pastFullyOpenSteps(const QList<int>& progress, int itemsPerStep, int n) {
    int count = 0;
    // Step n itself is left out: for [2, 1, 2, 2] with 2 items per step and n = 4, steps 3 and 2
    // count and step 1 ends the run, giving 2.
    for (int step = n - 1; step >= 0 && isStepOpen(progress, itemsPerStep, step); --step)
        ++count;
    return count;
}

double openFraction(const QList<int>& progress, int itemsPerStep, int stepsCount) {
    const qint64 allItems = qint64(stepsCount) * itemsPerStep;
    // A habit always has steps and items; a damaged record shows nothing open rather than NaN.
    if (allItems <= 0)
        return 0.0;
    qint64 opened = 0;
    const qsizetype end = std::min<qsizetype>(stepsCount, progress.size());
    for (qsizetype i = 0; i < end; ++i)
        opened += itemsOf(progress[i], itemsPerStep);
    return double(opened) / double(allItems);
}

QList<int> startingFromStep(const QList<int>& progress, int k) {
    if (k >= progress.size())
        return {};
    // A negative k is raised to 0 and yields the whole list.
    return progress.mid(std::max(k, 0));
}

QList<int> incrementStep(const QList<int>& progress, int itemsPerStep, int step) {
    if (step < 0)
        return progress;
    QList<int> result = progress;
    if (result.size() <= step)
        result.resize(step + 1, 0);
    result[step] = incItemsInStep(openItemsInStep(result, itemsPerStep, step), itemsPerStep);
    return result;
}

int incItemsInStep(int items, int itemsPerStep) {
    // With 3 items the cycle is 0, 1, 2, 3, 0; a stored count above the limit also falls back to
    // 0.
    return items < itemsPerStep ? items + 1 : 0;
}

} // namespace ProgressX

namespace Letters {

bool isHidden(const QString& letters) {
    return letters.startsWith(hiddenMarker);
}

QStringList characters(const QString& letters) {
    const QString word = isHidden(letters) ? letters.mid(hiddenMarker.size()) : letters;
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype to = finder.position();
        // Positions count UTF-16 units, so an emoji made of a surrogate pair advances by two yet
        // becomes one entry.
        if (to > from)
            result.append(word.mid(from, to - from));
        from = to;
    }
    return result;
}

QString letterOfStep(const QString& letters, int step) {
    // The cells of a card ask one after another for their letters of the same word, which may be
    // thousands of characters long: it is split once for them all. One copy per thread, as cells
    // may be painted on a render thread.
    thread_local QString lastLetters;
    thread_local QStringList lastChars;
    if (letters != lastLetters) {
        lastChars = characters(letters);
        lastLetters = letters;
    }
    const QStringList& chars = lastChars;
    if (chars.isEmpty())
        return {};
    const qsizetype n = chars.size();
    return chars[((step % n) + n) % n];
}

} // namespace Letters
