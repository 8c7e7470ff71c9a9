#include "ui/app/progress_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace pelmo {

CProgressDlg::CProgressDlg(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::WindowDoesNotAcceptFocus),
      m_bar(new QProgressBar)
{
    setObjectName("progressDialog");
    setWindowTitle(caption);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_bar->setObjectName("progress");
    m_bar->setMinimumWidth(300);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text));
    layout->addWidget(m_bar);
    show();
}

Progress CProgressDlg::Reporter()
{
    return [this](int done, int total) {
        m_bar->setMaximum(total);
        m_bar->setValue(done);
        // The work runs on this thread. Input has to wait, as it could change the project.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

} // namespace pelmo
