#pragma once

#include "CalcLayout.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vendaro::cli {

// The window's numbers by the names that every answer gives them, in their order.
struct NumberColumn {
    std::string_view Name;
    std::int32_t LayoutResult::*Field;
};
inline constexpr std::array<NumberColumn, 6> NumberColumns = {{
    {"portrait", &LayoutResult::NumForPrtret},
    {"landscape", &LayoutResult::NumForLndscpe},
    {"per_sheet", &LayoutResult::NumPerSheet},
    {"full_sheets", &LayoutResult::MakedPages},
    {"on_full_sheets", &LayoutResult::PiecesOnPages},
    {"left_over", &LayoutResult::Ostatok},
}};

} // namespace vendaro::cli
