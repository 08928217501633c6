// The two ways of running the exact search give the same table, and its read-back layouts
// hold what the table says.

#include "GuillotineSearch.h"
#include "Pattern.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace vendaro::plan::search;

Solution Solved(const Problem& problem, Method way) {
    const Limits limits{std::size_t{1} << 28, way};
    vendaro::plan::WorkBudget budget(vendaro::plan::UnboundedWork);
    auto solved = Solve(problem, limits, budget);
    if (!std::holds_alternative<Solution>(solved))
        throw std::runtime_error("the search stopped");
    return std::get<Solution>(std::move(solved));
}

TEST(Search, DenseAndSparseWaysAgreeEverywhere) {
    std::uint64_t state = 42;
    const auto between = [&state](int low, int high) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return std::int64_t{
            low + static_cast<int>((state >> 33) % static_cast<std::uint64_t>(high - low + 1))};
    };
    for (int i = 0; i < 60; ++i) {
        // Two shapes of any sizes (not one the other rotated), or one.
        Problem p{between(1, 400), between(1, 400), {{between(3, 60), between(3, 60)}}};
        if (i % 3 != 0)
            p.Pieces.push_back({between(3, 60), between(3, 60)});
        const Solution dense = Solved(p, Method::Dense);
        const Solution sparse = Solved(p, Method::Sparse);
        ASSERT_EQ(dense.Across().Points(), sparse.Across().Points());
        ASSERT_EQ(dense.Down().Points(), sparse.Down().Points());
        for (std::size_t ix = 0; ix < dense.Across().Size(); ++ix)
            for (std::size_t iy = 0; iy < dense.Down().Size(); ++iy)
                ASSERT_EQ(dense.Best(ix, iy), sparse.Best(ix, iy))
                    << p.Across << "x" << p.Down << " at " << dense.Across()[ix] << "x"
                    << dense.Down()[iy];
        const vendaro::plan::pattern::Pattern read =
            vendaro::plan::pattern::FromSolution(p, sparse);
        // The blocks reached from the root (joined blocks leave nodes unreached).
        std::int64_t held = 0;
        std::vector<std::size_t> open;
        if (!read.Nodes.empty())
            open.push_back(0);
        while (!open.empty()) {
            const auto& node = read.Nodes[open.back()];
            open.pop_back();
            if (node.What == vendaro::plan::pattern::Node::Kind::Block) {
                held += node.Columns * node.Rows;
            } else {
                open.push_back(node.First);
                open.push_back(node.Second);
            }
        }
        EXPECT_EQ(held, read.Count);
        EXPECT_EQ(read.Count, dense.Best(dense.Across().Size() - 1, dense.Down().Size() - 1));
    }
}

TEST(Search, RasterLengthsAreFewerThanNormalOnes) {
    // 100 across with copies 30 and 45 wide: the sums up to 100 are 0, 30, 45, 60, 75, 90
    // and 100 - each of them rounded down to a sum gives 0, 30, 45, 60 and 90 (no 75: that
    // would leave 25, where no copy fits, and the raster length below it serves as well).
    const Solution s = Solved({100, 50, {{30, 50}, {45, 50}}}, Method::Cheaper);
    EXPECT_EQ(s.Across().Points(), (std::vector<std::int64_t>{0, 30, 45, 60, 90}));
    EXPECT_EQ(s.Best(s.Across().Size() - 1, s.Down().Size() - 1), 3);
}

} // namespace
