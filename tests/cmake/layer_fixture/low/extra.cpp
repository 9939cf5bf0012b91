// A second library of the lower folder, on top of the first.
#include "low/low.h"

int Extra() { return Low() + 1; }
