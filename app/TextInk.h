#pragma once

// What a line of text shows once drawn, read from its pixels, and the rule that picks the
// bold a front end draws by it.
//
// A face's own bold is not always a bold at every size: a face may carry bold glyphs for
// some scripts and sizes only, and its bold outlines may be no heavier than its regular ones
// (Wine's own Tahoma has bold glyphs for Cyrillic up to 13 pixels, for Latin letters and
// digits up to 12). Where the face's bold is not a true bold, the front end strikes the
// regular text again, a pixel further right each time, each letter that much further on so
// that the letters keep their spacing, as the classic desktop makes a bold of a face without
// one. Which of these to draw is decided from what each draws at the size (ChooseBold), not
// from the size.

#include <optional>
#include <vector>

namespace vendaro::app {

// A line of text as drawn: one flag a pixel, ink or not, row by row.
struct InkMask {
    int Width = 0;
    int Height = 0;
    std::vector<bool> Ink;

    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width && y < Height &&
               Ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                   static_cast<std::size_t>(x)];
    }
};

// The pixels of ink.
long InkCount(const InkMask& mask);

// The width of the stems: the commonest length of a horizontal run of ink (a vertical stroke
// crosses many rows at its width; horizontal strokes give fewer, longer runs). 0 for no ink.
int StemWidth(const InkMask& mask);

// The enclosed white areas: the counters of letters such as "о", "а" and "е" (and any hole
// that letters running together close); white that reaches the mask's edge is not one.
int Counters(const InkMask& mask);

// The blank columns between the last mark of the line (a colon) and the ink before it; -1
// when the line has no mark with ink before it.
int GapBeforeLastMark(const InkMask& mask);

// One sample text, drawn in the regular, in the face's own bold, and struck again 1, 2, ...
// pixels (Struck[k - 1] struck k pixels).
struct BoldSample {
    int Letters = 0;          // characters of the text
    bool EndsInMark = false;  // its last character is a mark apart (a colon)
    InkMask Regular;
    InkMask FaceBold;
    std::vector<InkMask> Struck;
};

// The samples at one size: the font's em in pixels and the drawings.
struct BoldProbe {
    int Em = 0;
    std::vector<BoldSample> Samples;
};

// Whether a drawing is a true bold of the regular one: stems at least a pixel heavier, every
// counter kept (none filled in, though a heavier stroke may close one that the regular leaves
// open by a pixel), and no wider gap before a closing colon.
bool IsTrueBold(const InkMask& regular, const InkMask& bold, bool endsInMark);

// How dark a drawing is for its size: ink per letter, against the em's square.
double Darkness(const InkMask& mask, int em, int letters);

struct BoldChoice {
    int Strike = 0; // 0: the face's own bold; k: the regular struck k pixels further
    friend bool operator==(const BoldChoice&, const BoldChoice&) = default;
};

// Whether the face's own bold is a true bold of every sample.
bool FaceBoldIsTrue(const BoldProbe& probe);

// Whether ChooseBold needs the probe at the layout's own size as well: where the face has no
// true bold glyph at this size, a struck bold is made as dark as the face's bold is there.
bool NeedsDesignProbe(const BoldProbe& atSize);

// The face's own bold where it is a true bold of every sample; else the struck bold that is
// one (the lightest if none is) whose darkness comes nearest the face's true bold: the bold
// glyphs the face has at this size, or, with none here, its bold at the layout's own size
// (`atDesign`; failing a true bold there too, the layout's size struck once).
BoldChoice ChooseBold(const BoldProbe& atSize, const std::optional<BoldProbe>& atDesign);

} // namespace vendaro::app
