/*
 * Passes the command line and `planSounds` to `runBaker`, whose result becomes the exit status.
 */
#include "bake/sounds/soundJobs.h"

int main(int argc, char** argv) {
    return bake::runBaker({argv, argv + argc}, bake::planSounds);
}
