#include "core/program_globals.h"

ProgramGlobals &globals() {
  static ProgramGlobals g;
  return g;
}

void resetGlobals() { globals() = ProgramGlobals{}; }
