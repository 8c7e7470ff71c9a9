#pragma once

#include <QApplication>

namespace pelmo {

class CRZ42TextApp : public QApplication
{
public:
    CRZ42TextApp(int& argc, char** argv);

    /// Shows the main frame with the project that the command line names, until it is closed.
    int Run();
};

} // namespace pelmo
