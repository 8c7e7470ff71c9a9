/*
 * Sets up the application and runs the main frame over one document until the event loop ends. Run
 * creates the folder, the document and the frame in that order, since each is handed to the next
 * and must outlive it. Meanwhile an event filter moves the activation between dialogs and their
 * parents.
 */
#include "ui/app/application.h"

#include "platform/program_folder.h"
#include "ui/app/main_frame.h"
#include "ui/widgets/message_box.h"

#include <QScreen>
#include <QTimer>

namespace pelmo {

CRZ42TextApp::CRZ42TextApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName("Local AppWizard-Generated Applications");
    setApplicationName(kProgramTitle);
    setStyle("Fusion");
    // Installed on the application itself, so it sees events sent to other objects too.
    installEventFilter(this);
}

int CRZ42TextApp::Run()
{
    ProgramFolder programFolder(applicationDirPath());
    CRZ42TextDoc document(programFolder);
    CMainFrame frame(document);
    // Maximising is the window manager's work, and there may be none.
    const QRect desktop = frame.screen()->availableGeometry();
    frame.resize(desktop.size());
    frame.move(desktop.topLeft());
    frame.showMaximized();
    frame.activateWindow();
    // Argument 0 is the program, so the project is argument 1. The timer fires once exec() runs,
    // when the frame is already shown.
    if (arguments().size() > 1)
        QTimer::singleShot(0, &frame, [&] { frame.OpenProject(arguments().at(1)); });
    return exec();
}

bool CRZ42TextApp::eventFilter(QObject* object, QEvent* event)
{
    const bool shown = event->type() == QEvent::Show;
    const bool hidden = event->type() == QEvent::Hide;
    // Spontaneous events come from the window system, such as on minimising, and must not move the
    // activation.
    if ((shown || hidden) && !event->spontaneous()) {
        auto* dialog = qobject_cast<QDialog*>(object);
        if (dialog && dialog->parentWidget() &&
            !dialog->testAttribute(Qt::WA_ShowWithoutActivating))
            (shown ? dialog : dialog->parentWidget())->activateWindow();
    }
    return QApplication::eventFilter(object, event);
}

} // namespace pelmo
