// The workstation program: the Qt front end and the start-up order.
#include <exception>
#include <iostream>

#include "app/StartUp.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"

int main(int argc, char** argv) {
    try {
        qtfe::QtFrontEnd frontEnd(argc, argv);
        std::vector<std::string> args(argv + 1, argv + argc);
        return app::RunProgram(args, core::ExecutablePath());
    } catch (const std::exception& e) {
        std::cerr << "pelva: " << e.what() << "\n";
        return 1;
    }
}
