#include "Vendaro.h"

int main(int argc, char** argv) {
    return VendaroMain(argc, argv);
}
