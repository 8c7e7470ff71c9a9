#pragma once

#include "core/model/project_file.h"

#include <QDialog>

class QProgressBar;

namespace pelmo {

/// Shows how far a save or a load has come, for as long as the object lives.
class CProgressDlg : public QDialog
{
public:
    CProgressDlg(const QString& caption, const QString& text, QWidget* parent);

    /// Moves the bar. It must not outlive the window.
    Progress Reporter();

private:
    QProgressBar* m_bar;
};

} // namespace pelmo
