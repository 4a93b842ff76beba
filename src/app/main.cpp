// The program's entry point and its one application object.
#include "app/curvio_app.h"

namespace {
CCurvioApp theApp;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    return RunApplication(instance, showCommand);
}
