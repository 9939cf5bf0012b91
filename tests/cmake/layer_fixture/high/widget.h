// A header-only part of the upper layer.
#pragma once

struct Widget {
  int size = 2;
};
