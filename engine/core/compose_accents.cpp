/*
 * Brings accented text to one spelling in three passes. The first decodes the UTF-8 and splits
 * composed letters into a plain letter and its accents, the second sorts each run of accents by
 * combining class, and the third joins accents back onto their letter where the table has the
 * pair. Splitting first makes a composed letter and a typed sequence meet in the same form.
 */
#include "engine/core/compose_accents.h"

#include "engine/core/accent_tables.h"
#include "engine/core/utf8.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

namespace {

using accent_tables::Composition;
using accent_tables::kCompositions;

// The range check keeps the index within 0 to 0x6F; a code outside it gets class 0, which ends a
// run of accents.
unsigned CombiningClass(char32_t code) {
    return IsCombiningAccent(code) ? accent_tables::kAccentClasses[code - 0x300] : 0;
}

char32_t Composed(char32_t letter, char32_t accent) {
    const Composition key{letter, accent, 0};
    const auto byPair = [](const Composition& a, const Composition& b) {
        return a.letter != b.letter ? a.letter < b.letter : a.accent < b.accent;
    };
    // The binary search needs the table sorted by letter, then accent. The 0 for a missing pair
    // reads as false in ComposeAccents.
    const auto found = std::lower_bound(std::begin(kCompositions), std::end(kCompositions), key, byPair);
    return found != std::end(kCompositions) && found->letter == letter && found->accent == accent ? found->composed : 0;
}

// A composed letter back into its letter and accents, the way NFC starts.
void Decompose(char32_t code, std::vector<char32_t>& out) {
    const auto found = std::find_if(std::begin(kCompositions), std::end(kCompositions),
                                    [code](const Composition& entry) { return entry.composed == code; });
    if (found == std::end(kCompositions)) {
        out.push_back(code);
        return;
    }
    // The entry's letter may itself be composed, so it is split further before its accent is
    // added.
    Decompose(found->letter, out);
    out.push_back(found->accent);
}

}  // namespace

bool IsCombiningAccent(char32_t code) { return code >= 0x300 && code < 0x370; }

char32_t BaseLetter(char32_t code) {
    std::vector<char32_t> parts;
    Decompose(code, parts);
    return parts.front();
}

std::string ComposeAccents(std::string_view text) {
    std::vector<char32_t> codes;
    for (size_t offset = 0; offset < text.size();) Decompose(utf8::Next(text, offset), codes);
    // Each run of accents in the canonical order of their classes.
    for (auto run = codes.begin(); run != codes.end();) {
        auto end = std::find_if(run, codes.end(), [](char32_t code) { return CombiningClass(code) == 0; });
        std::stable_sort(run, end, [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        run = end == codes.end() ? end : end + 1;
    }
    // Each accent joins the letter before it unless an accent of its class or higher stands
    // between them.
    std::vector<char32_t> composed;
    size_t letter = 0;
    bool hasLetter = false;
    unsigned lastClass = 0;
    for (const char32_t code : codes) {
        const unsigned combiningClass = CombiningClass(code);
        // Classes are sorted by now, so an equal lastClass means an accent of the same class was
        // left standing and blocks this one. A joined accent leaves lastClass unchanged.
        if (hasLetter && combiningClass > 0 && (lastClass < combiningClass || lastClass == 0)) {
            if (const char32_t joined = Composed(composed[letter], code)) {
                composed[letter] = joined;
                continue;
            }
        }
        if (combiningClass == 0) {
            letter = composed.size();
            hasLetter = true;
        }
        lastClass = combiningClass;
        composed.push_back(code);
    }
    std::string out;
    for (const char32_t code : composed) out += utf8::Encode(code);
    return out;
}

}  // namespace engine
