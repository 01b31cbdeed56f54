#include "app/command_line.h"
#include "app/game_app.h"

#include <csignal>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    // A closed report pipe is a write error the game handles, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    const CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "cooking-runner: %s\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    return RunGame(*parsed.options, std::cout);
}
