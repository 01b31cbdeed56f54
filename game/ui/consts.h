#pragma once
// Consts: the one table of names the game shares: window names, UI layers, the player tag,
// the map-pattern resource path and the game scene.

#include <string>

struct Consts {
    struct UI {
        static inline const std::string LevelProgressUI = "LevelProgressUI";
        static inline const std::string FinishUI = "FinishUI";
        static inline const std::string CommonStartUI = "CommonStartUI";
        static inline const std::string MainHUD = "MainHUD";
        static inline const std::string PopupMsg = "PopupMsg";
        static inline const std::string PauseUI = "PauseUI";
        static inline const std::string RunnerIOEndUI = "RunnerIOEndUI";
    };

    // The engine's layers are plain numbers, so the two UI layers carry their number beside
    // their name.
    struct UILayer {
        static inline const std::string HideUiLayer = "HideUI";
        static inline const std::string ShowUiLayer = "UI";
        static constexpr int HideUiLayerNumber = 8;
        static constexpr int ShowUiLayerNumber = 5;
    };

    struct Tag {
        static inline const std::string Player = "Player";
    };

    struct Resource {
        static inline const std::string MapPattern = "MapPattern/Pattern{0}";
    };

    struct Scene {
        static inline const std::string MainGame = "MainGame";
    };
};
