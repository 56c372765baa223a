/*
 * Passes the arguments to zq_main and exits with its result.
 */
#include "entry.h"

int main(int argc, char** argv) { return zq_main(argc, argv); }
