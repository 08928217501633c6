#include "ExhaustiveSearch.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace plantest {

int ExhaustiveBest(const SmallJob& job) {
    std::vector<std::pair<int, int>> sizes; // a copy with its bleed, as it lies on the sheet
    const int w = job.width + 2 * job.bleed;
    const int h = job.height + 2 * job.bleed;
    if (job.turns != Turns::TurnedOnly)
        sizes.emplace_back(w, h);
    if (job.turns != Turns::UprightOnly)
        sizes.emplace_back(h, w);

    const int columns = job.down + 1;
    std::vector<int> best(static_cast<std::size_t>((job.across + 1) * columns), 0);
    const auto at = [&](int x, int y) -> int& {
        return best[static_cast<std::size_t>(x * columns + y)];
    };
    // Rising sizes matter: both parts of a cut are read from entries already filled.
    for (int x = 0; x <= job.across; ++x) {
        for (int y = 0; y <= job.down; ++y) {
            int most = 0;
            for (const auto& [cw, ch] : sizes)
                if (cw <= x && ch <= y)
                    most = 1;
            // The strict bound leaves the second part at least 1 wide: x = 5 with gap 2 tries 1
            // and 2, leaving 2 and 1.
            for (int left = 1; left + job.gapAcross < x; ++left)
                most = std::max(most, at(left, y) + at(x - left - job.gapAcross, y));
            for (int top = 1; top + job.gapDown < y; ++top)
                most = std::max(most, at(x, top) + at(x, y - top - job.gapDown));
            at(x, y) = most;
        }
    }
    return at(job.across, job.down);
}

FewestCuts ExhaustiveFewestCuts(const SmallJob& job, const SmallSheet& sheet) {
    // Copies with their bleed, as they lie on the sheet.
    std::vector<std::pair<int, int>> boxes;
    const int w = job.width + 2 * job.bleed;
    const int h = job.height + 2 * job.bleed;
    if (job.turns != Turns::TurnedOnly)
        boxes.emplace_back(w, h);
    if (job.turns != Turns::UprightOnly)
        boxes.emplace_back(h, w);
    // Strokes between two parts side by side: one where their copies meet, else two.
    const int apartAcross = job.gapAcross + 2 * job.bleed > 0 ? 2 : 1;
    const int apartDown = job.gapDown + 2 * job.bleed > 0 ? 2 : 1;

    // The best layout of each extent exactly ex by ey (bleed edge to bleed edge): most copies,
    // then fewest strokes inside the box of its trim edges. No copy: count 0.
    struct Best {
        int copies = 0;
        int strokes = 0;
    };
    const int across = job.across, down = job.down;
    std::vector<Best> table(static_cast<std::size_t>((across + 1) * (down + 1)));
    const auto at = [&](int x, int y) -> Best& {
        return table[static_cast<std::size_t>(x * (down + 1) + y)];
    };
    const auto offer = [](Best& best, int copies, int strokes) {
        if (copies > best.copies || (copies == best.copies && strokes < best.strokes))
            best = {copies, strokes};
    };
    for (int ex = 1; ex <= across; ++ex) {
        for (int ey = 1; ey <= down; ++ey) {
            Best best;
            for (const auto& [bw, bh] : boxes)
                if (bw == ex && bh == ey)
                    offer(best, 1, 0);
            // Side by side: the left part ex1 wide, the gap, the right part; one of them ey
            // tall, the other ey or shorter (and then trimmed).
            for (int ex1 = 1; ex1 + job.gapAcross < ex; ++ex1) {
                const int ex2 = ex - job.gapAcross - ex1;
                for (int shorter = 1; shorter <= ey; ++shorter)
                    for (const auto& [y1, y2] : {std::pair{ey, shorter}, std::pair{shorter, ey}}) {
                        const Best& a = at(ex1, y1);
                        const Best& b = at(ex2, y2);
                        if (a.copies > 0 && b.copies > 0)
                            offer(best, a.copies + b.copies,
                                  a.strokes + b.strokes + apartAcross + (y1 < ey) + (y2 < ey));
                    }
            }
            for (int ey1 = 1; ey1 + job.gapDown < ey; ++ey1) {
                const int ey2 = ey - job.gapDown - ey1;
                for (int shorter = 1; shorter <= ex; ++shorter)
                    for (const auto& [x1, x2] : {std::pair{ex, shorter}, std::pair{shorter, ex}}) {
                        const Best& a = at(x1, ey1);
                        const Best& b = at(x2, ey2);
                        if (a.copies > 0 && b.copies > 0)
                            offer(best, a.copies + b.copies,
                                  a.strokes + b.strokes + apartDown + (x1 < ex) + (x2 < ex));
                    }
            }
            at(ex, ey) = best;
        }
    }

    // The sheet: a trim on each side where the copies' trim edges leave paper beyond them.
    FewestCuts answer;
    for (int ex = 1; ex <= across; ++ex)
        for (int ey = 1; ey <= down; ++ey) {
            const Best& b = at(ex, ey);
            if (b.copies == 0)
                continue;
            const int trims = (sheet.left10 + 10 * job.bleed > 0) +
                              (sheet.top10 + 10 * job.bleed > 0) +
                              (sheet.left10 + 10 * (ex - job.bleed) < 10 * sheet.width) +
                              (sheet.top10 + 10 * (ey - job.bleed) < 10 * sheet.height);
            if (b.copies > answer.copies ||
                (b.copies == answer.copies && b.strokes + trims < answer.strokes))
                answer = {b.copies, b.strokes + trims};
        }
    return answer;
}

} // namespace plantest
