// Mira's Big Day on a desktop.
#include <cstdlib>
#include <iostream>

#include "desktop/DesktopGame.h"
#include "engine/core/Log.h"
#include "engine/host/Launching.h"

// Parses the options, prepares the data folder and sets up the log before the game is built. Help
// returns before any folder is touched. Every standard exception ends here as one message and a
// failing exit code.
int main(int argc, char** argv) {
    using namespace engine;
    try {
        const auto options = mira::Options::parse({argv + 1, argv + argc});
        if (options.wantsHelp) {
            std::cout << mira::Options::kHelp;
            return EXIT_SUCCESS;
        }
        if (const auto problem = prepareDataFolder(options.dataFolder)) throw std::runtime_error(*problem);
        setLogSink(standardErrorSink(options.isVerbose ? LogLevel::Debug : LogLevel::Error));
        mira::DesktopGame(options).run();
    } catch (const std::exception& error) {
        std::cerr << "mira: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
