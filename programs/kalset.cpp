// kalset: the setup program of kalmo.
#include "setup/kalset_main.h"

int main(int argc, char** argv) { return kalmo::RunKalset(argc, argv); }
