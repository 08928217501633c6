/*
 * Hands the command line to VendaroMain and returns its exit status.
 */
#include "Vendaro.h"

int main(int argc, char** argv) {
    return vendaro::qt::VendaroMain(argc, argv);
}
