// Reaches into the layer above through a header-only header.
#include "high/widget.h"

int ReachesUp() { return Widget{}.size; }
