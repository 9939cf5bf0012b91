/*
 * Adds the lower layer's number to the size held in Widget.
 */
#include "high/high.h"

#include "high/widget.h"
#include "low/low.h"

int High() { return Low() + Widget{}.size; }
