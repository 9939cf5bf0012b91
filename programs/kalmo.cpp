// kalmo: the file-area manager of a bulletin board system.
#include "programs/kalmo_main.h"

int main(int argc, char** argv) { return kalmo::RunKalmo(argc, argv); }
