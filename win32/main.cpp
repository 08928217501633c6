/*
 * Hands the show command to VendaroMain and returns its exit status.
 */
#include "Vendaro.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    return vendaro::win32::VendaroMain(showCommand);
}
