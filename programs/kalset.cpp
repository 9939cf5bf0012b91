// kalset: the setup program of kalmo.
#include "programs/kalset_main.h"

int main(int argc, char** argv) { return kalmo::RunKalset(argc, argv); }
