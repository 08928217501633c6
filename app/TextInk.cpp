/*
 * Measures drawn text from its ink masks and uses the measurements to pick between a face's own
 * bold and a restruck regular. Stem width, counters and the gap before a closing mark feed the
 * yes-or-no test of a true bold, while darkness ranks the candidates that pass it. A caller can
 * ask NeedsDesignProbe first, since ChooseBold reads the second probe only under that same
 * condition. Nothing is kept between calls, and the sample pointers passed around inside point
 * into the caller's probes.
 */
#include "TextInk.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>

namespace vendaro::app {

namespace {

bool ColumnInked(const InkMask& mask, int x) {
    for (int y = 0; y < mask.Height; ++y)
        if (mask.At(x, y))
            return true;
    return false;
}

// Marks every white pixel 4-connected to `start` (if white and not marked yet).
void Fill(const InkMask& mask, std::vector<bool>& seen, std::size_t start) {
    if (mask.Ink[start] || seen[start])
        return;
    // The stack is explicit, so a large white area costs heap memory and not call depth.
    const auto width = static_cast<std::size_t>(mask.Width);
    const std::size_t count = mask.Ink.size();
    std::vector<std::size_t> todo{start};
    seen[start] = true;
    while (!todo.empty()) {
        const std::size_t at = todo.back();
        todo.pop_back();
        const std::size_t x = at % width;
        // A neighbour missing on the left, right or top is given as count, and one below the last
        // row is at least count, so the single test n < count drops them all. Without the x checks
        // the fill would leak from the end of one row into the start of the next.
        const std::size_t next[4] = {x > 0 ? at - 1 : count, x + 1 < width ? at + 1 : count,
                                     at >= width ? at - width : count, at + width};
        for (const std::size_t n : next)
            if (n < count && !mask.Ink[n] && !seen[n]) {
                // Marked when pushed, not when popped, so a pixel enters the stack once at most.
                seen[n] = true;
                todo.push_back(n);
            }
    }
}

// The samples whose drawing in the face's bold has heavier stems than the regular: the bold
// glyphs the face has at this size.
std::vector<const BoldSample*> FaceBoldGlyphs(const BoldProbe& probe) {
    std::vector<const BoldSample*> heavier;
    for (const BoldSample& sample : probe.Samples)
        if (StemWidth(sample.FaceBold) > StemWidth(sample.Regular))
            heavier.push_back(&sample);
    return heavier;
}

// The mean darkness of one drawing of each sample.
template <class Drawing>
double MeanDarkness(const std::vector<const BoldSample*>& samples, int em, Drawing drawing) {
    double sum = 0;
    for (const BoldSample* sample : samples)
        sum += Darkness(drawing(*sample), em, sample->Letters);
    // Each sample weighs the same however long its text is.
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

std::vector<const BoldSample*> All(const BoldProbe& probe) {
    std::vector<const BoldSample*> all;
    for (const BoldSample& sample : probe.Samples)
        all.push_back(&sample);
    return all;
}

} // namespace

bool FaceBoldIsTrue(const BoldProbe& probe) {
    for (const BoldSample& sample : probe.Samples)
        if (!IsTrueBold(sample.Regular, sample.FaceBold, sample.EndsInMark))
            return false;
    // With no samples nothing has been shown to be a true bold, so the answer is false.
    return !probe.Samples.empty();
}

long InkCount(const InkMask& mask) {
    long ink = 0;
    for (const bool pixel : mask.Ink)
        ink += pixel ? 1 : 0;
    return ink;
}

int StemWidth(const InkMask& mask) {
    std::map<int, long> runs; // length -> how many
    for (int y = 0; y < mask.Height; ++y) {
        int run = 0;
        // Runs one column past the right edge, where At gives false, so a run touching that edge
        // is still closed and counted.
        for (int x = 0; x <= mask.Width; ++x) {
            if (mask.At(x, y)) {
                ++run;
            } else if (run > 0) {
                ++runs[run];
                run = 0;
            }
        }
    }
    int stem = 0;
    long most = 0;
    for (const auto& [length, count] : runs) // shortest first: a tie goes to the thinner
        if (count > most) {
            most = count;
            stem = length;
        }
    return stem;
}

namespace {
// Every white pixel that reaches the mask's edge.
std::vector<bool> Outside(const InkMask& mask) {
    // White is joined through sides only, so ink pixels that touch at a corner are enough to close
    // a counter.
    std::vector<bool> seen(mask.Ink.size(), false);
    const auto width = static_cast<std::size_t>(mask.Width);
    const auto height = static_cast<std::size_t>(mask.Height);
    for (std::size_t x = 0; x < width; ++x) {
        Fill(mask, seen, x);
        Fill(mask, seen, (height - 1) * width + x);
    }
    for (std::size_t y = 0; y < height; ++y) {
        Fill(mask, seen, y * width);
        Fill(mask, seen, y * width + width - 1);
    }
    return seen;
}
} // namespace

int Counters(const InkMask& mask) {
    std::vector<bool> seen = Outside(mask);
    int counters = 0;
    for (std::size_t i = 0; i < mask.Ink.size(); ++i)
        if (!mask.Ink[i] && !seen[i]) {
            ++counters;
            // Filling the whole area at once keeps its other pixels from being counted again.
            Fill(mask, seen, i);
        }
    return counters;
}

int GapBeforeLastMark(const InkMask& mask) {
    int x = mask.Width - 1;
    while (x >= 0 && !ColumnInked(mask, x))
        --x;
    // The two dots of a colon share their columns and so pass as one mark. With ink in columns 0
    // to 2 and 5 of a 7-wide mask, x stops at 4 here and the gap is 2.
    while (x >= 0 && ColumnInked(mask, x)) // the last mark
        --x;
    int gap = 0;
    for (; x >= 0 && !ColumnInked(mask, x); --x)
        ++gap;
    return x < 0 ? -1 : gap;
}

bool IsTrueBold(const InkMask& regular, const InkMask& bold, bool endsInMark) {
    if (StemWidth(bold) < StemWidth(regular) + 1 || Counters(bold) < Counters(regular))
        return false;
    return !endsInMark || GapBeforeLastMark(bold) <= GapBeforeLastMark(regular);
}

double Darkness(const InkMask& mask, int em, int letters) {
    if (em <= 0 || letters <= 0)
        return 0;
    // Dividing by the em's square makes drawings of different sizes comparable: 60 ink pixels for
    // 3 letters at em 10 give 0.2.
    return static_cast<double>(InkCount(mask)) / (static_cast<double>(em) * em * letters);
}

bool NeedsDesignProbe(const BoldProbe& atSize) {
    return !FaceBoldIsTrue(atSize) && FaceBoldGlyphs(atSize).empty();
}

BoldChoice ChooseBold(const BoldProbe& atSize, const std::optional<BoldProbe>& atDesign) {
    if (FaceBoldIsTrue(atSize))
        return {0};
    // How dark the face's true bold is, and on which samples the candidates are compared.
    std::vector<const BoldSample*> compared = FaceBoldGlyphs(atSize);
    // Stays 0 when there is neither a bold glyph here nor a design probe; the lightest true strike
    // then comes nearest.
    double wanted = 0;
    if (!compared.empty()) {
        wanted = MeanDarkness(compared, atSize.Em,
                              [](const BoldSample& s) -> const InkMask& { return s.FaceBold; });
    } else {
        compared = All(atSize);
        if (atDesign && FaceBoldIsTrue(*atDesign))
            wanted = MeanDarkness(All(*atDesign), atDesign->Em,
                                  [](const BoldSample& s) -> const InkMask& { return s.FaceBold; });
        else if (atDesign)
            wanted = MeanDarkness(All(*atDesign), atDesign->Em, [](const BoldSample& s) -> const InkMask& {
                return s.Struck.empty() ? s.FaceBold : s.Struck.front();
            });
    }
    std::size_t strikes = atSize.Samples.empty() ? 0 : atSize.Samples.front().Struck.size();
    // The shortest list sets the limit, so Struck[k - 1] exists in every sample below.
    for (const BoldSample& sample : atSize.Samples)
        strikes = std::min(strikes, sample.Struck.size());
    BoldChoice best{1};
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 1; k <= strikes; ++k) {
        bool isTrue = true;
        for (const BoldSample& sample : atSize.Samples)
            isTrue = isTrue && IsTrueBold(sample.Regular, sample.Struck[k - 1], sample.EndsInMark);
        if (!isTrue)
            continue;
        const double darkness =
            MeanDarkness(compared, atSize.Em,
                         [k](const BoldSample& s) -> const InkMask& { return s.Struck[k - 1]; });
        // Strictly nearer, so a tie keeps the smaller strike. With 0.20 wanted, strikes of 0.17
        // and 0.22 lie 0.03 and 0.02 away, and the second wins.
        if (std::abs(darkness - wanted) < nearest) {
            nearest = std::abs(darkness - wanted);
            best = {static_cast<int>(k)};
        }
    }
    return best;
}

} // namespace vendaro::app
