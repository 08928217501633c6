#pragma once

#include <cstdint>
#include <string>

namespace vendaro {

// Everything the main window shows, each field named after the control that shows it.
// All texts are UTF-8.
struct LayoutState {
    std::int32_t cbInFormat = 0; // selected row of the format list
    std::string edInHorizField;
    std::string edInVertField;
    std::string edInWidth;
    std::string edInHeigth;
    std::string edInTiraj;
    std::string lbOutFormat; // written by ShowFormat alone
    std::string lbOutNumForPrtret;
    std::string lbOutNumForLndscpe;
    std::string lbOutMakedPages;
    std::string lbOutOstatok;

    friend bool operator==(const LayoutState&, const LayoutState&) = default;
};

// Puts the format display in step with the selected format (empty for no row).
void ShowFormat(LayoutState& state);

// Back to the defaults: A3, the five default inputs, "not calculated" in every result.
void ResetInputs(LayoutState& state);

} // namespace vendaro
