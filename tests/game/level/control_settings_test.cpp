/*
 * Checks how the steering scheme is kept in the preferences by name and reaches the player. Stored
 * reads the name back and returns the caller's fallback when it is unusable, while Choose writes
 * the name and switches the running player. A level loaded later starts with the stored scheme.
 */
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/level/control_settings.h"
#include "tests/game/level/level_test_world.h"

#include <string>

using engine::LogCapture;
using engine::LogLevel;
using namespace level_test;

namespace {

class ControlSettingsTest : public LevelWorldTest {
protected:
    engine::Prefs& Prefs() { return world->GetPrefs(); }
};

TEST_F(ControlSettingsTest, TheStoredSchemeReadsByNameAndAnythingElseAsTheFallbackWithAWarning) {
    // Nothing is stored yet, so each call returns its own fallback; two different ones rule out a
    // fixed default.
    EXPECT_EQ(ControlSettings::Stored(PlayerControlType::SlideMove), PlayerControlType::SlideMove);
    EXPECT_EQ(ControlSettings::Stored(PlayerControlType::DragMove), PlayerControlType::DragMove);
    struct Case {
        const char* name;
        PlayerControlType type;
    };
    for (const Case c : {Case{"SlideMove", PlayerControlType::SlideMove}, Case{"DragMove", PlayerControlType::DragMove},
                         Case{"JoyStick", PlayerControlType::JoyStick}}) {
        SCOPED_TRACE(c.name);
        Prefs().SetString(ControlSettings::CONTROL_TYPE_KEY, c.name);
        LogCapture capture;
        // The fallback is SlideMove, so the other two rows pass only if the name is really read.
        // The SlideMove row would pass by fallback as well, which is why the warnings are counted.
        EXPECT_EQ(ControlSettings::Stored(PlayerControlType::SlideMove), c.type);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    }

    Prefs().SetString(ControlSettings::CONTROL_TYPE_KEY, "Sideways");
    LogCapture capture;
    EXPECT_EQ(ControlSettings::Stored(PlayerControlType::SlideMove), PlayerControlType::SlideMove);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Preference PLAYER_CONTROL_TYPE_KEY is unusable (\"Sideways\" names no control "
                                 "scheme); it reads as its default"));
    // A number is no name either, not even the scheme's number.
    Prefs().SetInt(ControlSettings::CONTROL_TYPE_KEY, 2);
    EXPECT_EQ(ControlSettings::Stored(PlayerControlType::SlideMove), PlayerControlType::SlideMove);
}

TEST_F(ControlSettingsTest, AChosenSchemeSteersAtOnceIsStoredAndSteersTheNextLevel) {
    LoadLevel();
    Step();
    EXPECT_EQ(Player().m_controlType, PlayerControlType::SlideMove);
    ControlSettings::Choose(PlayerControlType::DragMove);
    EXPECT_EQ(Player().m_controlType, PlayerControlType::DragMove);
    EXPECT_EQ(Prefs().GetString(ControlSettings::CONTROL_TYPE_KEY), "DragMove");
    // Loads a fresh level, since the running player was already switched by Choose and could not
    // show that the stored name is used.
    LoadLevel();
    Step();
    EXPECT_EQ(Player().m_controlType, PlayerControlType::DragMove);
}

}  // namespace
