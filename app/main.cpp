// wildwood: the game's executable. Parses the command line and runs the game.
#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitStatus = parseCommandLine(argc, argv, options))
        return *exitStatus;
    return GameApp(options).run();
}
