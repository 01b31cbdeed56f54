#pragma once
// A text in canonical composition (NFC) for Latin letters with accents: a letter followed by
// combining accents (as some keyboards type "é", an "e" then U+0301) becomes the one letter
// Unicode composes them into, whatever order the accents came in; accents without such a letter
// stay combining. Bytes that are not UTF-8 become U+FFFD.

#include <string>
#include <string_view>

namespace engine {

std::string ComposeAccents(std::string_view text);

// The plain letter a composed one is made of ("r" for "ř"), else the code itself.
char32_t BaseLetter(char32_t code);

// True for a combining accent of U+0300 to U+036F, which draws over the letter before it.
bool IsCombiningAccent(char32_t code);

}  // namespace engine
