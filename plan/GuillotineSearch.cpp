#include "GuillotineSearch.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vendaro::plan::search {

namespace {

__extension__ typedef unsigned __int128 Wide; // products of two lengths need 66 bits

// Sums of the shapes' lengths up to length: beyond this many sums there are too many sizes
// for the search to finish in any limit a user would wait for.
constexpr std::size_t MaxSums = std::size_t{1} << 22;

// R = {[length - r] : r in P}, ascending; see the header.
std::vector<std::int64_t> RasterLengths(std::int64_t length,
                                        const std::vector<std::int64_t>& normal) {
    std::vector<std::int64_t> raster;
    raster.reserve(normal.size());
    for (auto r = normal.rbegin(); r != normal.rend(); ++r) {
        const auto above = std::upper_bound(normal.begin(), normal.end(), length - *r);
        raster.push_back(*(above - 1));
    }
    raster.erase(std::unique(raster.begin(), raster.end()), raster.end());
    return raster;
}

// What every state of both ways of searching needs: the raster lengths, the grid of each shape
// at each raster length, and the area bound.
struct Frame {
    const Problem& problem;
    std::vector<std::int64_t> across; // raster lengths
    std::vector<std::int64_t> down;
    std::vector<std::vector<std::int64_t>> columns; // per shape: across[ix] / its width
    std::vector<std::vector<std::int64_t>> rows;    // per shape: down[iy] / its height
    std::int64_t minAcross = 0;
    std::int64_t minDown = 0;
    Wide minArea = 0;

    std::int64_t Grid(std::size_t ix, std::size_t iy) const {
        std::int64_t best = 0;
        for (std::size_t s = 0; s < columns.size(); ++s)
            best = std::max(best, columns[s][ix] * rows[s][iy]);
        return best;
    }
    // No x by y rectangle holds more than v copies: v + 1 of them would need more area.
    bool Full(std::int64_t v, std::int64_t x, std::int64_t y) const {
        return static_cast<Wide>(v + 1) * minArea > static_cast<Wide>(x) * static_cast<Wide>(y);
    }
};

// The largest a[i] + b[i], at least `best`: one pass the compiler vectorises.
template <class Count>
std::int64_t MaxPairSum(const Count* a, const Count* b, std::int64_t n, std::int64_t best) {
    Count top = static_cast<Count>(best);
    for (std::int64_t i = 0; i < n; ++i) {
        const auto sum = static_cast<Count>(a[i] + b[i]);
        top = sum > top ? sum : top;
    }
    return top;
}

// Cuts are tried this many at a time between looks at the area bound.
constexpr std::int64_t CutChunk = 256;

// Cuts of a count type that one vectorised step tries: a 16-byte register's worth.
template <class Count> constexpr std::int64_t CutsPerStep = 16 / sizeof(Count);

// F of every raster row at every whole millimetre across, and of every raster column at every
// whole millimetre down, each also stored back to front: a cut at x1 of an x wide rectangle
// adds F(x1) and F(x - x1), and with the reversed row both run forwards with x1.
//
// The rows are worked through in bands small enough to stay in the cache together; within a
// band, column by column, so that each column's arrays are read while they are hot.
template <class Count>
std::variant<std::vector<std::int32_t>, Stop> SolveDense(const Frame& f, WorkBudget& budget) {
    const std::size_t nx = f.across.size();
    const std::size_t ny = f.down.size();
    const std::int64_t width = f.across.back();
    const std::int64_t height = f.down.back();
    const auto rowStride = static_cast<std::size_t>(width + 1);
    const auto colStride = static_cast<std::size_t>(height + 1);
    std::vector<Count> rows(ny * rowStride), rowsBack(ny * rowStride);
    std::vector<Count> cols(nx * colStride), colsBack(nx * colStride);

    constexpr std::size_t Band = 16;
    for (std::size_t band = 0; band < ny; band += Band) {
        const std::size_t bandEnd = std::min(ny, band + Band);
        for (std::size_t ix = 0; ix < nx; ++ix) {
            std::int64_t steps = 0; // of this column of the band
            const std::int64_t x = f.across[ix];
            const std::int64_t xNext = ix + 1 < nx ? f.across[ix + 1] : width + 1;
            Count* col = cols.data() + ix * colStride;
            Count* colBack = colsBack.data() + ix * colStride;
            for (std::size_t iy = band; iy < bandEnd; ++iy) {
                const std::int64_t y = f.down[iy];
                const std::int64_t yNext = iy + 1 < ny ? f.down[iy + 1] : height + 1;
                Count* row = rows.data() + iy * rowStride;
                Count* rowBack = rowsBack.data() + iy * rowStride;

                std::int64_t v = f.Grid(ix, iy);
                if (x > 0)
                    v = std::max<std::int64_t>(v, row[x - 1]);
                if (y > 0)
                    v = std::max<std::int64_t>(v, col[y - 1]);
                // Cuts down at x1 in [minAcross, x/2]: row[x1] + row[x - x1].
                for (std::int64_t x1 = f.minAcross; x1 <= x / 2 && !f.Full(v, x, y);
                     x1 += CutChunk) {
                    const std::int64_t n = std::min(CutChunk, x / 2 - x1 + 1);
                    v = MaxPairSum(row + x1, rowBack + (width - x + x1), n, v);
                    steps += (n + CutsPerStep<Count> - 1) / CutsPerStep<Count>;
                }
                // Cuts across at y1 in [minDown, y/2].
                for (std::int64_t y1 = f.minDown; y1 <= y / 2 && !f.Full(v, x, y); y1 += CutChunk) {
                    const std::int64_t n = std::min(CutChunk, y / 2 - y1 + 1);
                    v = MaxPairSum(col + y1, colBack + (height - y + y1), n, v);
                    steps += (n + CutsPerStep<Count> - 1) / CutsPerStep<Count>;
                }

                const auto value = static_cast<Count>(v);
                std::fill(row + x, row + xNext, value);
                std::fill(rowBack + (width + 1 - xNext), rowBack + (width + 1 - x), value);
                std::fill(col + y, col + yNext, value);
                std::fill(colBack + (height + 1 - yNext), colBack + (height + 1 - y), value);
                steps += 1 + (xNext - x + yNext - y) / CutsPerStep<Count>;
            }
            if (!budget.Spend(steps))
                return Stop::OutOfWork;
        }
    }

    std::vector<std::int32_t> best(nx * ny);
    for (std::size_t ix = 0; ix < nx; ++ix)
        for (std::size_t iy = 0; iy < ny; ++iy)
            best[ix * ny + iy] = rows[iy * rowStride + static_cast<std::size_t>(f.across[ix])];
    return best;
}

// F at raster sizes only, in both orders (by row for the cuts down, by column for the cuts
// across); a cut walks the raster lengths up to half the side, and the other part's raster
// length by a pointer that only moves down.
std::variant<std::vector<std::int32_t>, Stop> SolveSparse(const Frame& f, WorkBudget& budget) {
    const std::size_t nx = f.across.size();
    const std::size_t ny = f.down.size();
    std::vector<std::int32_t> byRow(nx * ny), byColumn(nx * ny); // [iy][ix] and [ix][iy]
    const std::size_t firstX = static_cast<std::size_t>(
        std::lower_bound(f.across.begin(), f.across.end(), f.minAcross) - f.across.begin());
    const std::size_t firstY = static_cast<std::size_t>(
        std::lower_bound(f.down.begin(), f.down.end(), f.minDown) - f.down.begin());

    for (std::size_t ix = 0; ix < nx; ++ix) {
        std::int64_t steps = 0; // of this column
        const std::int64_t x = f.across[ix];
        std::int32_t* column = byColumn.data() + ix * ny;
        for (std::size_t iy = 0; iy < ny; ++iy) {
            const std::int64_t y = f.down[iy];
            const std::int32_t* row = byRow.data() + iy * nx;
            std::int64_t v = f.Grid(ix, iy);
            if (ix > 0)
                v = std::max<std::int64_t>(v, row[ix - 1]);
            if (iy > 0)
                v = std::max<std::int64_t>(v, column[iy - 1]);
            std::size_t other = ix;
            for (std::size_t i = firstX; i < nx && 2 * f.across[i] <= x && !f.Full(v, x, y); ++i) {
                while (f.across[other] > x - f.across[i])
                    --other;
                v = std::max<std::int64_t>(v, std::int64_t{row[i]} + row[other]);
                ++steps;
            }
            other = iy;
            for (std::size_t i = firstY; i < ny && 2 * f.down[i] <= y && !f.Full(v, x, y); ++i) {
                while (f.down[other] > y - f.down[i])
                    --other;
                v = std::max<std::int64_t>(v, std::int64_t{column[i]} + column[other]);
                ++steps;
            }
            byRow[iy * nx + ix] = column[iy] = static_cast<std::int32_t>(v);
            ++steps;
        }
        if (!budget.Spend(steps))
            return Stop::OutOfWork;
    }
    return byColumn;
}

} // namespace

namespace {
// Lengths are summed this many at a time between looks at the budget.
constexpr std::size_t SumChunk = 65536;
} // namespace

std::variant<std::vector<std::int64_t>, Stop> NormalLengths(std::int64_t length,
                                                            std::vector<std::int64_t> sides,
                                                            std::size_t maxSums,
                                                            WorkBudget& budget) {
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    const std::int64_t a = sides.front();
    const std::int64_t b = sides.size() > 1 ? sides[1] : 0;
    std::vector<std::int64_t> sums;
    for (std::int64_t start = 0; start <= length; start += b) {
        for (std::int64_t sum = start; sum <= length; sum += a) {
            if (sums.size() == maxSums)
                return Stop::TooLarge;
            if (sums.size() % SumChunk == SumChunk - 1 && !budget.Spend(SumChunk))
                return Stop::OutOfWork;
            sums.push_back(sum);
        }
        if (b == 0)
            break;
    }
    if (!budget.Spend(static_cast<std::int64_t>(sums.size() % SumChunk)))
        return Stop::OutOfWork;
    std::sort(sums.begin(), sums.end());
    sums.erase(std::unique(sums.begin(), sums.end()), sums.end());
    return sums;
}

std::size_t Axis::Floor(std::int64_t length) const {
    const auto above = std::upper_bound(points_.begin(), points_.end(), length);
    return static_cast<std::size_t>(above - points_.begin()) - 1;
}

Solution::Solution(Axis across, Axis down, std::vector<std::int32_t> best)
    : across_(std::move(across)), down_(std::move(down)), best_(std::move(best)) {}

std::int64_t AreaBound(const Problem& problem, std::int64_t across, std::int64_t down) {
    Wide minArea = std::numeric_limits<Wide>::max();
    for (const Piece& piece : problem.Pieces)
        minArea =
            std::min(minArea, static_cast<Wide>(piece.Across) * static_cast<Wide>(piece.Down));
    const Wide bound = static_cast<Wide>(across) * static_cast<Wide>(down) / minArea;
    const auto top = static_cast<Wide>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(bound, top));
}

std::variant<Solution, Stop> Solve(const Problem& problem, const Limits& limits,
                                   WorkBudget& budget) {
    std::vector<std::int64_t> widths, heights;
    for (const Piece& piece : problem.Pieces) {
        widths.push_back(piece.Across);
        heights.push_back(piece.Down);
    }
    // The sums themselves take memory too: a quarter of what the tables may.
    const std::size_t maxSums = std::min(MaxSums, limits.MemoryBytes / 4 / sizeof(std::int64_t));
    const auto normalAcross = NormalLengths(problem.Across, widths, maxSums, budget);
    if (const Stop* stop = std::get_if<Stop>(&normalAcross))
        return *stop;
    const auto normalDown = NormalLengths(problem.Down, heights, maxSums, budget);
    if (const Stop* stop = std::get_if<Stop>(&normalDown))
        return *stop;

    Frame f{problem,
            RasterLengths(problem.Across, std::get<std::vector<std::int64_t>>(normalAcross)),
            RasterLengths(problem.Down, std::get<std::vector<std::int64_t>>(normalDown)),
            {},
            {},
            0,
            0,
            0};
    f.minAcross = *std::min_element(widths.begin(), widths.end());
    f.minDown = *std::min_element(heights.begin(), heights.end());
    f.minArea = std::numeric_limits<Wide>::max();
    for (const Piece& piece : problem.Pieces) {
        f.minArea =
            std::min(f.minArea, static_cast<Wide>(piece.Across) * static_cast<Wide>(piece.Down));
        auto& columns = f.columns.emplace_back();
        for (std::int64_t x : f.across)
            columns.push_back(x / piece.Across);
        auto& rows = f.rows.emplace_back();
        for (std::int64_t y : f.down)
            rows.push_back(y / piece.Down);
    }

    // Memory and work of each way; the work in comparable steps (a vectorised step tries
    // about eight cuts, a raster step one, with an extra look-up).
    const auto nx = static_cast<double>(f.across.size());
    const auto ny = static_cast<double>(f.down.size());
    const auto width = static_cast<double>(f.across.back());
    const auto height = static_cast<double>(f.down.back());
    const double compact = nx * ny * sizeof(std::int32_t);
    const bool narrow = AreaBound(problem, f.across.back(), f.down.back()) <=
                        std::numeric_limits<std::int16_t>::max();
    const double cell = narrow ? sizeof(std::int16_t) : sizeof(std::int32_t);
    const double denseBytes = 2 * cell * (ny * (width + 1) + nx * (height + 1)) + compact;
    const double sparseBytes = 2 * compact;
    const double denseWork = nx * ny * (width + height) / 2 / 8 + ny * width + nx * height;
    const double sparseWork = nx * ny * (nx + ny) / 4 * 2;
    const auto memory = static_cast<double>(limits.MemoryBytes);

    const bool denseFits = denseBytes <= memory && limits.Way != Method::Sparse;
    const bool sparseFits = sparseBytes <= memory && limits.Way != Method::Dense;
    std::variant<std::vector<std::int32_t>, Stop> best = Stop::TooLarge;
    if (denseFits && (denseWork <= sparseWork || !sparseFits))
        best = narrow ? SolveDense<std::int16_t>(f, budget) : SolveDense<std::int32_t>(f, budget);
    else if (sparseFits)
        best = SolveSparse(f, budget);
    if (const Stop* stop = std::get_if<Stop>(&best))
        return *stop;
    return Solution(Axis(std::move(f.across)), Axis(std::move(f.down)),
                    std::move(std::get<std::vector<std::int32_t>>(best)));
}

} // namespace vendaro::plan::search
