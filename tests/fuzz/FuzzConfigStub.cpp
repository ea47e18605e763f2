// The fuzzed readers see Config's constants only; Config's header registers its reset,
// which a fuzz target without the rest of the game satisfies with a reset that does
// nothing.
#include "shell/Config.h"

void Config::ResetState() {}
