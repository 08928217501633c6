#include "PricingKnapsack.h"

#include "Raster.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace vendaro::gang {

namespace {

__extension__ typedef unsigned __int128 Wide; // products of two lengths and a value

// The tables of a search stay below this; the usable area's millimetres below MaxCells (a
// sheet of four metres square), so that the sieves and the tables are never asked for more.
constexpr std::uint64_t MaxTableBytes = std::uint64_t{512} << 20;
constexpr std::int64_t MaxCells = std::int64_t{1} << 24;
// Cuts are tried this many at a time between looks at the area bound.
constexpr std::int64_t CutChunk = 256;

// The raster of the shapes that have a value, and what the search reads of them.
struct Frame {
    Axis across;
    Axis down;
    std::vector<std::size_t> valued; // the shapes with a value above 0 that fit the area
    std::int64_t minAcross = 0;
    std::int64_t minDown = 0;
    std::size_t densest = 0; // the valued shape of the greatest value per area
};

std::optional<Frame> MakeFrame(const ShapeSet& shapes, const std::vector<std::int32_t>& values) {
    if ((shapes.Across + 1) * (shapes.Down + 1) > MaxCells)
        return std::nullopt;
    Frame f;
    std::vector<std::int64_t> widths, heights;
    for (std::size_t s = 0; s < shapes.Shapes.size(); ++s) {
        const Shape& shape = shapes.Shapes[s];
        if (values[s] <= 0 || shape.Across > shapes.Across || shape.Down > shapes.Down)
            continue;
        if (!f.valued.empty()) {
            const Shape& top = shapes.Shapes[f.densest];
            if (static_cast<Wide>(values[s]) * static_cast<Wide>(top.Area()) >
                static_cast<Wide>(values[f.densest]) * static_cast<Wide>(shape.Area()))
                f.densest = s;
        } else {
            f.densest = s;
        }
        f.valued.push_back(s);
        widths.push_back(shape.Across);
        heights.push_back(shape.Down);
    }
    if (f.valued.empty())
        return f;
    f.across = RasterAxis(shapes.Across, widths);
    f.down = RasterAxis(shapes.Down, heights);
    f.minAcross = *std::min_element(widths.begin(), widths.end());
    f.minDown = *std::min_element(heights.begin(), heights.end());
    return f;
}

// The cuts tried over one raster row (or column): at every millimetre from the smallest side
// up to half of each raster length.
std::uint64_t CutSteps(const Axis& axis, std::int64_t minSide) {
    std::uint64_t steps = 0;
    for (const std::int64_t point : axis.Points())
        steps += static_cast<std::uint64_t>(std::max<std::int64_t>(0, point / 2 - minSide + 1));
    return steps;
}

std::uint64_t TableBytes(const Frame& f) {
    const auto nx = static_cast<std::uint64_t>(f.across.Size());
    const auto ny = static_cast<std::uint64_t>(f.down.Size());
    const auto width = static_cast<std::uint64_t>(f.across.Points().back()) + 1;
    const auto height = static_cast<std::uint64_t>(f.down.Points().back()) + 1;
    return sizeof(std::int32_t) * (2 * ny * width + 2 * nx * height + nx * ny);
}

// The largest a[i] + b[i], at least `best`: one pass the compiler vectorises, with the wider
// vectors of processors that have them (whole numbers: the same answer either way).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
std::int32_t
MaxPairSum(const std::int32_t* a, const std::int32_t* b, std::int64_t n, std::int32_t best) {
    std::int32_t top = best;
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int32_t sum = a[i] + b[i];
        top = sum > top ? sum : top;
    }
    return top;
}

// F at every raster size, [ix * down + iy]. Rows of F at every millimetre across (and each
// back to front) and columns at every millimetre down make each cut one pass; the rows are
// worked through in bands that stay in the cache together.
std::vector<std::int32_t> SolveTable(const ShapeSet& shapes,
                                     const std::vector<std::int32_t>& values, const Frame& f) {
    const std::size_t nx = f.across.Size();
    const std::size_t ny = f.down.Size();
    const std::int64_t width = f.across.Points().back();
    const std::int64_t height = f.down.Points().back();
    const auto rowStride = static_cast<std::size_t>(width + 1);
    const auto colStride = static_cast<std::size_t>(height + 1);

    // First each raster size's best single copy that fits it and no smaller size.
    std::vector<std::int32_t> best(nx * ny, 0);
    for (const std::size_t s : f.valued) {
        const std::size_t ix = f.across.Ceiling(shapes.Shapes[s].Across);
        const std::size_t iy = f.down.Ceiling(shapes.Shapes[s].Down);
        std::int32_t& cell = best[ix * ny + iy];
        cell = std::max(cell, values[s]);
    }
    const Shape& dense = shapes.Shapes[f.densest];
    const auto full = [&](std::int32_t v, std::int64_t x, std::int64_t y) {
        return (static_cast<Wide>(v) + 1) * static_cast<Wide>(dense.Area()) >
               static_cast<Wide>(x) * static_cast<Wide>(y) * static_cast<Wide>(values[f.densest]);
    };

    std::vector<std::int32_t> rows(ny * rowStride), rowsBack(ny * rowStride);
    std::vector<std::int32_t> cols(nx * colStride), colsBack(nx * colStride);
    constexpr std::size_t Band = 16;
    for (std::size_t band = 0; band < ny; band += Band) {
        const std::size_t bandEnd = std::min(ny, band + Band);
        for (std::size_t ix = 0; ix < nx; ++ix) {
            const std::int64_t x = f.across[ix];
            const std::int64_t xNext = ix + 1 < nx ? f.across[ix + 1] : width + 1;
            std::int32_t* col = cols.data() + ix * colStride;
            std::int32_t* colBack = colsBack.data() + ix * colStride;
            for (std::size_t iy = band; iy < bandEnd; ++iy) {
                const std::int64_t y = f.down[iy];
                const std::int64_t yNext = iy + 1 < ny ? f.down[iy + 1] : height + 1;
                std::int32_t* row = rows.data() + iy * rowStride;
                std::int32_t* rowBack = rowsBack.data() + iy * rowStride;

                std::int32_t v = best[ix * ny + iy];
                if (x > 0)
                    v = std::max(v, row[x - 1]);
                if (y > 0)
                    v = std::max(v, col[y - 1]);
                for (std::int64_t x1 = f.minAcross; x1 <= x / 2 && !full(v, x, y); x1 += CutChunk) {
                    const std::int64_t n = std::min(CutChunk, x / 2 - x1 + 1);
                    v = MaxPairSum(row + x1, rowBack + (width - x + x1), n, v);
                }
                for (std::int64_t y1 = f.minDown; y1 <= y / 2 && !full(v, x, y); y1 += CutChunk) {
                    const std::int64_t n = std::min(CutChunk, y / 2 - y1 + 1);
                    v = MaxPairSum(col + y1, colBack + (height - y + y1), n, v);
                }
                best[ix * ny + iy] = v;
                std::fill(row + x, row + xNext, v);
                std::fill(rowBack + (width + 1 - xNext), rowBack + (width + 1 - x), v);
                std::fill(col + y, col + yNext, v);
                std::fill(colBack + (height + 1 - yNext), colBack + (height + 1 - y), v);
            }
        }
    }
    return best;
}

// A best layout read back from the table: at each node a block where one shape's grid gives
// the node's value, else the first cut whose two parts, both of some value, add up to it (a
// cut into two grids first, for a layout of few blocks).
class ReadBack {
public:
    ReadBack(const ShapeSet& shapes, const std::vector<std::int32_t>& values, const Frame& f,
             const std::vector<std::int32_t>& table)
        : shapes_(shapes), values_(values), f_(f), table_(table) {}

    // A first cut of the whole area: its parts' raster indices along the cut's axis.
    struct Cut {
        bool leftRight = true;
        std::size_t first = 0, second = 0;
        std::int64_t value = 0;
    };

    // Every first cut of the whole area into two parts of some value, the most valuable
    // first (on a tie: cuts down before cuts across, the smaller first part first).
    std::vector<Cut> FirstCuts() const {
        std::vector<Cut> cuts;
        const std::size_t ix = f_.across.Size() - 1, iy = f_.down.Size() - 1;
        for (const bool across : {true, false}) {
            const Axis& axis = across ? f_.across : f_.down;
            const std::int64_t length = axis[across ? ix : iy];
            for (std::size_t i = 1; i < axis.Size() && 2 * axis[i] <= length; ++i) {
                const std::size_t j = axis.Floor(length - axis[i]);
                const std::int64_t a = across ? F(i, iy) : F(ix, i);
                const std::int64_t b = across ? F(j, iy) : F(ix, j);
                if (a > 0 && b > 0)
                    cuts.push_back({across, i, j, a + b});
            }
        }
        std::stable_sort(cuts.begin(), cuts.end(),
                         [](const Cut& x, const Cut& y) { return x.value > y.value; });
        return cuts;
    }

    // The best layout of the whole area, or the best whose first cut is `cut`.
    std::vector<LayoutNode> Nodes(const std::optional<Cut>& cut = std::nullopt) {
        std::vector<LayoutNode> nodes{LayoutNode{0, 0, shapes_.Across, shapes_.Down}};
        struct Open {
            std::size_t node, ix, iy;
        };
        std::vector<Open> open{{0, f_.across.Size() - 1, f_.down.Size() - 1}};
        bool root = true;
        while (!open.empty()) {
            const Open at = open.back();
            open.pop_back();
            LayoutNode node = nodes[at.node];
            const bool given = root && cut.has_value();
            root = false;
            if (!given && SetGrid(node, at.ix, at.iy)) {
                nodes[at.node] = node;
                continue;
            }
            std::size_t first = 0, second = 0;
            bool leftRight = true;
            if (given) {
                first = cut->first;
                second = cut->second;
                leftRight = cut->leftRight;
            } else if (!FindCut(at.ix, at.iy, first, second, leftRight)) {
                throw std::logic_error("the pricing table has no cut for its value");
            }
            LayoutNode a = node, b = node;
            if (leftRight) {
                a.Across = f_.across[first];
                b.X += a.Across;
                b.Across -= a.Across;
            } else {
                a.Down = f_.down[first];
                b.Y += a.Down;
                b.Down -= a.Down;
            }
            node.What = leftRight ? LayoutNode::Kind::LeftRight : LayoutNode::Kind::TopBottom;
            node.First = nodes.size();
            node.Second = nodes.size() + 1;
            nodes[at.node] = node;
            nodes.push_back(a);
            nodes.push_back(b);
            open.push_back({node.Second, leftRight ? second : at.ix, leftRight ? at.iy : second});
            open.push_back({node.First, leftRight ? first : at.ix, leftRight ? at.iy : first});
        }
        return nodes;
    }

private:
    std::int64_t F(std::size_t ix, std::size_t iy) const {
        return table_[ix * f_.down.Size() + iy];
    }

    // The shape whose grid alone gives the raster size its value, if one does.
    std::optional<std::size_t> GridShape(std::size_t ix, std::size_t iy) const {
        const std::int64_t v = F(ix, iy);
        for (const std::size_t s : f_.valued) {
            const std::int64_t copies =
                f_.across[ix] / shapes_.Shapes[s].Across * (f_.down[iy] / shapes_.Shapes[s].Down);
            if (copies > 0 && copies * values_[s] == v)
                return s;
        }
        return std::nullopt;
    }

    bool SetGrid(LayoutNode& node, std::size_t ix, std::size_t iy) const {
        const auto s = GridShape(ix, iy);
        if (!s)
            return false;
        node.What = LayoutNode::Kind::Block;
        node.Shape = *s;
        node.Columns = f_.across[ix] / shapes_.Shapes[*s].Across;
        node.Rows = f_.down[iy] / shapes_.Shapes[*s].Down;
        return true;
    }

    bool FindCut(std::size_t ix, std::size_t iy, std::size_t& first, std::size_t& second,
                 bool& leftRight) const {
        const std::int64_t v = F(ix, iy);
        for (const bool intoGrids : {true, false})
            for (const bool across : {true, false}) {
                const Axis& axis = across ? f_.across : f_.down;
                const std::size_t end = across ? ix : iy;
                const std::int64_t length = axis[end];
                for (std::size_t i = 1; i <= end && 2 * axis[i] <= length; ++i) {
                    const std::size_t j = axis.Floor(length - axis[i]);
                    const std::int64_t a = across ? F(i, iy) : F(ix, i);
                    const std::int64_t b = across ? F(j, iy) : F(ix, j);
                    if (a == 0 || b == 0 || a + b != v)
                        continue;
                    if (intoGrids && !(across ? GridShape(i, iy) && GridShape(j, iy)
                                              : GridShape(ix, i) && GridShape(ix, j)))
                        continue;
                    first = i;
                    second = j;
                    leftRight = across;
                    return true;
                }
            }
        return false;
    }

    const ShapeSet& shapes_;
    const std::vector<std::int32_t>& values_;
    const Frame& f_;
    const std::vector<std::int32_t>& table_;
};

} // namespace

std::int32_t ValueCeiling(const ShapeSet& shapes) {
    std::int64_t smallest = std::numeric_limits<std::int64_t>::max();
    for (const Shape& shape : shapes.Shapes)
        smallest = std::min(smallest, shape.Area());
    const std::int64_t copies = std::max<std::int64_t>(1, shapes.Across * shapes.Down / smallest);
    return static_cast<std::int32_t>(std::numeric_limits<std::int32_t>::max() / copies);
}

std::optional<std::uint64_t> PricingWork(const ShapeSet& shapes,
                                         const std::vector<std::int32_t>& values) {
    const auto f = MakeFrame(shapes, values);
    if (!f)
        return std::nullopt;
    if (f->valued.empty())
        return 0;
    if (TableBytes(*f) > MaxTableBytes)
        return std::nullopt;
    return f->down.Size() * CutSteps(f->across, f->minAcross) +
           f->across.Size() * CutSteps(f->down, f->minDown);
}

std::vector<PricedLayout> BestLayouts(const ShapeSet& shapes,
                                      const std::vector<std::int32_t>& values, std::size_t count,
                                      std::int64_t atLeast) {
    const auto f = MakeFrame(shapes, values);
    if (!f)
        throw std::invalid_argument("the pricing search does not fit its tables");
    std::vector<PricedLayout> out(1);
    if (f->valued.empty())
        return out;
    if (TableBytes(*f) > MaxTableBytes)
        throw std::invalid_argument("the pricing search does not fit its tables");
    const std::vector<std::int32_t> table = SolveTable(shapes, values, *f);
    out[0].Value = table.back();
    if (out[0].Value == 0)
        return out;
    ReadBack readBack(shapes, values, *f, table);
    const auto finish = [&](std::vector<LayoutNode> nodes) {
        JoinBlocks(shapes, nodes);
        return Compacted(nodes);
    };
    out[0].Geometry = finish(readBack.Nodes());
    for (const auto& cut : readBack.FirstCuts()) {
        if (out.size() >= count || cut.value < atLeast)
            break;
        PricedLayout other{cut.value, finish(readBack.Nodes(cut))};
        const bool seen = std::any_of(out.begin(), out.end(), [&](const PricedLayout& p) {
            return p.Geometry == other.Geometry;
        });
        if (!seen)
            out.push_back(std::move(other));
    }
    return out;
}

PricedLayout BestLayout(const ShapeSet& shapes, const std::vector<std::int32_t>& values) {
    return BestLayouts(shapes, values, 1, 0).front();
}

} // namespace vendaro::gang
