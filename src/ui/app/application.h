#pragma once

#include <QApplication>

namespace pelmo {

class CRZ42TextApp : public QApplication
{
public:
    CRZ42TextApp(int& argc, char** argv);

    /// Shows the main frame with the project that the command line names, until it is closed.
    int Run();

protected:
    /// Hands the keyboard to a dialog that opens, and back when it closes. A window manager would
    /// do that, but there may be none.
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace pelmo
