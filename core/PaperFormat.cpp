/*
 * Holds the paper-format table and answers lookups by row index, with FindFormat as the one bounds
 * check behind both the sides and the list text.
 */
#include "PaperFormat.h"

#include "Texts.h"

namespace vendaro {

const std::array<PaperFormat, 2> PaperFormats{{
    {texts::FormatA3, 297, 420},
    {texts::FormatA4, 210, 297},
}};

namespace {
const PaperFormat* FindFormat(std::int32_t formatIndex) {
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (formatIndex < 0 || static_cast<std::size_t>(formatIndex) >= PaperFormats.size())
        return nullptr;
    return &PaperFormats[static_cast<std::size_t>(formatIndex)];
}
} // namespace

SheetSize SetSheetSize(std::int32_t formatIndex) {
    const PaperFormat* format = FindFormat(formatIndex);
    return format ? SheetSize{format->ShortSide, format->LongSide} : SheetSize{0, 0};
}

std::string_view FormatListText(std::int32_t formatIndex) {
    const PaperFormat* format = FindFormat(formatIndex);
    return format ? format->ListText : std::string_view{};
}

} // namespace vendaro
