// The front end's demonstration program: the main window with its menu and one child window.
#include "platform/qt/Demo.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    qtfe::QtFrontEnd frontEnd(argc, argv);
    qtfe::ShowDemo();
    ui::App().Run();
    return 0;
}
