#pragma once
// The game's colours, by what they paint: calm surfaces, saturated food, one ink for outlines
// and text. Values are sRGB with alpha.

#include <glm/glm.hpp>

namespace palette {

constexpr glm::vec4 Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

inline constexpr glm::vec4 kSkyHorizon = Rgb(0xFFF4E0);
inline constexpr glm::vec4 kSkyTop = Rgb(0xFFD9A8);
inline constexpr glm::vec4 kFloor = Rgb(0xF6EBDD);
inline constexpr glm::vec4 kFloorStripe = Rgb(0xEADAC6);
inline constexpr glm::vec4 kTerracotta = Rgb(0xE07A5F);  // side walls, counters
inline constexpr glm::vec4 kSand = Rgb(0xF2CC8F);        // the top edge of walls and counters
inline constexpr glm::vec4 kWhite = Rgb(0xFFFFFF);
inline constexpr glm::vec4 kInk = Rgb(0x3D405B);         // outlines, text, the judge
inline constexpr glm::vec4 kMint = Rgb(0x81B29A);        // the right pickup, buttons
inline constexpr glm::vec4 kMintPressed = Rgb(0x5E9C7F);
inline constexpr glm::vec4 kTomato = Rgb(0xE63946);      // the wrong pickup
inline constexpr glm::vec4 kGold = Rgb(0xFFC43D);        // coins, rewards, highlights
inline constexpr glm::vec4 kGoldShade = Rgb(0xE09F3E);
inline constexpr glm::vec4 kWin = Rgb(0x2A9D8F);
inline constexpr glm::vec4 kLose = Rgb(0xE76F51);
inline constexpr glm::vec4 kSkin = Rgb(0xF8D5B8);
inline constexpr glm::vec4 kPanel = Rgb(0xFFFFFF, 0.92f);
inline constexpr glm::vec4 kDim = Rgb(0x3D405B, 0.4f);

}  // namespace palette
