#pragma once
// LevelReport: one record per finished level, written when the finish screen's next arrives
// (the coins of the level are stored by then): as a JSON line or as a readable line.

#include "game/core/event_listener.h"

#include <ostream>

class LevelReport {
public:
    LevelReport(std::ostream& out, bool jsonl);
    ~LevelReport();
    LevelReport(const LevelReport&) = delete;
    LevelReport& operator=(const LevelReport&) = delete;

    int LevelsFinished() const { return m_levels; }
    // The errno of the first report line that could not be written (EPIPE when the reader has
    // gone); 0 while every line was written. Nothing more is written after a failure.
    int WriteError() const { return m_writeError; }

private:
    void OnLevelFinished(bool won);

    std::ostream& m_out;
    bool m_jsonl;
    int m_levels = 0;
    int m_writeError = 0;
    Kavo::Event::EventListener m_listener;
};
