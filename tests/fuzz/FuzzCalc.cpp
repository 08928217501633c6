// Feeds arbitrary texts to TextToInt and arbitrary text tuples to CalcCommand, and checks
// every answer against a reference written here independently: a reader on wide integers
// and the layout arithmetic on 64-bit values reduced modulo 2^32.

#include "CalcCommand.h"
#include "TextToInt.h"
#include "Texts.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborts instead of reporting back, since libFuzzer records a crash as the finding; unlike assert,
// this still works when NDEBUG is defined.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// ---- Reference reader -------------------------------------------------------------------

// A 64-bit value reduced modulo 2^32 into the 32-bit range.
std::int32_t Wrap(std::int64_t v) {
    // The first remainder keeps the sign of v, so 2^32 is added and the remainder taken again: -1
    // becomes 4294967295, which the next line turns back into -1.
    const std::int64_t m = ((v % 4294967296LL) + 4294967296LL) % 4294967296LL;
    return static_cast<std::int32_t>(m >= 2147483648LL ? m - 4294967296LL : m);
}

// Plain range comparisons take any char, including the negative ones arbitrary bytes give, which
// std::isxdigit must not be passed.
bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Accepts leading spaces, one optional sign, an optional hexadecimal prefix, then digits up to the
// very end. Decimal values outside 32 bits are refused, while hexadecimal ones of up to eight
// digits wrap: "$FFFFFFFF" reads as -1 and "-$FFFFFFFF" as 1.
std::optional<std::int32_t> ReferenceTextToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    int sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        sign = text[i] == '-' ? -1 : 1;
        ++i;
    }
    std::string_view rest = text.substr(i);
    int base = 10;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        rest.remove_prefix(2);
    } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
        base = 16;
        rest.remove_prefix(1);
    }
    // Refuses an empty text, spaces alone, a bare sign and a bare prefix such as "0x".
    if (rest.empty())
        return std::nullopt;
    // Must come before strtoll, which would stop quietly at the first bad character or at a zero
    // byte inside the text.
    for (char c : rest)
        if (base == 10 ? !(c >= '0' && c <= '9') : !IsHex(c))
            return std::nullopt;
    // Drop leading zeros, then the digits left decide the range by count and value.
    const std::size_t first = rest.find_first_not_of('0');
    // A text of zeros alone has no significant digit; substr would throw on npos, so it becomes an
    // empty view and counts as 0.
    const std::string_view significant =
        first == std::string_view::npos ? std::string_view{} : rest.substr(first);
    if (significant.size() > (base == 10 ? 10u : 8u))
        return std::nullopt;
    // At most ten decimal or eight hexadecimal digits: the value fits 64 bits with room.
    const std::int64_t magnitude =
        significant.empty() ? 0 : std::strtoll(std::string(significant).c_str(), nullptr, base);
    if (base == 10) {
        // The sign goes in before the range check, so "-2147483648" is accepted and "2147483648"
        // is not.
        const std::int64_t value = sign * magnitude;
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    return Wrap(sign * magnitude);
}

// ---- Reference arithmetic ---------------------------------------------------------------

std::int32_t Quot(std::int32_t a, std::int32_t b) {
    // Divides in 64 bits because INT32_MIN / -1 overflows 32; here 2147483648 wraps back to
    // INT32_MIN. The divisor must not be zero, which ReferenceCalc rules out before each call.
    return Wrap(std::int64_t{a} / b);
}

struct Expected {
    bool message = false;
    std::string_view text;
    vendaro::InputBox focus = vendaro::InputBox::None;
    vendaro::ResultLabelTexts results;
};

// The first failing check decides the answer, so the order matters: a width of "0" with an
// unreadable height reports the height, but with an unreadable run it reports the zero width.
// Expects five texts.
Expected ReferenceCalc(std::int32_t format, const std::vector<std::string>& in) {
    using vendaro::InputBox;
    namespace t = vendaro::texts;
    Expected e;
    auto fail = [&](std::string_view text, InputBox focus) {
        e.message = true;
        e.text = text;
        e.focus = focus;
        return e;
    };
    const auto w = ReferenceTextToInt(in[0]);
    if (!w)
        return fail(t::BadWidth, InputBox::edInWidth);
    const auto h = ReferenceTextToInt(in[1]);
    if (!h)
        return fail(t::BadHeight, InputBox::edInHeigth);
    const auto hf = ReferenceTextToInt(in[2]);
    if (!hf)
        return fail(t::BadHorizField, InputBox::edInHorizField);
    const auto vf = ReferenceTextToInt(in[3]);
    if (!vf)
        return fail(t::BadVertField, InputBox::edInVertField);
    if (*w == 0)
        return fail(t::ZeroWidth, InputBox::edInWidth);
    if (*h == 0)
        return fail(t::ZeroHeight, InputBox::edInHeigth);
    const auto run = ReferenceTextToInt(in[4]);
    if (!run)
        return fail(t::BadTiraj, InputBox::edInTiraj);

    // A format other than 0 or 1 gives a sheet of 0 by 0, not a message of its own.
    const std::int64_t shortSide = format == 0 ? 297 : format == 1 ? 210 : 0;
    const std::int64_t longSide = format == 0 ? 420 : format == 1 ? 297 : 0;
    const std::int32_t horiz = Wrap(shortSide - *hf);
    const std::int32_t vert = Wrap(longSide - *vf);
    // For format 0, no fields and a 90 by 50 copy: upright 297/90 = 3 times 420/50 = 8 gives 24,
    // turned 420/90 = 4 times 297/50 = 5 gives 20.
    const std::int32_t up = Wrap(std::int64_t{Quot(horiz, *w)} * Quot(vert, *h));
    const std::int32_t turned = Wrap(std::int64_t{Quot(vert, *w)} * Quot(horiz, *h));
    const std::int32_t best = up > turned ? up : turned;
    // Only exactly zero stops here, which also keeps the next division valid; a negative count
    // goes on.
    if (best == 0)
        return fail(t::NoCopyPerSheet, InputBox::None);
    // With a best of 24, a run of 1000 gives 41 pages holding 984 pieces, and 16 left.
    const std::int32_t pages = Quot(*run, best);
    const std::int32_t pieces = Wrap(std::int64_t{pages} * best);
    const std::int32_t left = Wrap(std::int64_t{*run} - pieces);
    e.results = {std::to_string(up) + " шт.", std::to_string(turned) + " шт.",
                 std::to_string(pages) + " (" + std::to_string(pieces) + " шт.)",
                 std::to_string(left) + " шт."};
    return e;
}

} // namespace

// The lowest bit of the first byte picks the target: set for the reader alone, clear for the whole
// calculation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    if (data[0] & 1) { // one text
        Check(vendaro::TextToInt(bytes) == ReferenceTextToInt(bytes), "TextToInt");
        return 0;
    }

    // A format index (small values most of the time), then five texts split at newlines.
    const std::int32_t format = static_cast<std::int32_t>(static_cast<std::int8_t>(data[0])) / 2;
    // All five texts exist from the start, so input with too few newlines leaves the later ones
    // empty; newlines after the fourth stay in the fifth text.
    std::vector<std::string> texts(5);
    std::size_t field = 0;
    for (char c : bytes) {
        if (c == '\n' && field < 4)
            ++field;
        else
            texts[field].push_back(c);
    }
    const vendaro::CalcOutcome outcome =
        vendaro::CalcCommand(format, {texts[0], texts[1], texts[2], texts[3], texts[4]});
    const Expected expected = ReferenceCalc(format, texts);
    if (const auto* message = std::get_if<vendaro::CalcMessage>(&outcome)) {
        Check(expected.message, "message where results were due");
        Check(message->Text == expected.text, "message text");
        Check(message->Focus == expected.focus, "message focus");
    } else {
        const auto& results = std::get<vendaro::CalcResults>(outcome);
        Check(!expected.message, "results where a message was due");
        Check(results.Texts == expected.results, "result texts");
        // Ties the numeric values to the reference as well, through the texts made from them.
        Check(results.Texts == vendaro::ResultTexts(results.Values), "texts match values");
    }
    return 0;
}
