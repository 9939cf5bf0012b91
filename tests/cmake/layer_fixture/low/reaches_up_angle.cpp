// Reaches into the layer above through a header-only header, with angle brackets.
#include <high/widget.h>

int ReachesUpAngled() { return Widget{}.size; }
