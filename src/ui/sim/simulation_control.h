#pragma once

#include "core/model/document.h"
#include "core/sim/sim_worker.h"

#include <QWidget>

namespace pelmo {

class AddressError;
class CSimPanelDlg;

/// Starts and stops the simulation, and carries keys to it and its display and messages back.
class SimulationControl : public QObject
{
    Q_OBJECT

public:
    /// The keypad window lies over `view` while the simulation runs.
    SimulationControl(CRZ42TextDoc& document, QWidget& view);

    bool IsSimulating() const { return m_worker != nullptr; }
    /// Simulates the document's project as it is now, or tells the user why not.
    void Start(DeviceLinkOpener openLink);
    /// Returns at once. The simulation ends when the exchange under way is over.
    void RequestStop();
    /// Waits until the port is closed.
    void Stop();

signals:
    void SimulatingChanged(bool simulating);

private:
    void OnNews();
    void Post(KeyEvent event);
    void ShowFailure(const std::exception_ptr& failure);
    void SelectCulprit(const AddressError& error);

    CRZ42TextDoc& m_document;
    CSimPanelDlg* m_keypad;
    std::unique_ptr<SimWorker> m_worker;
};

} // namespace pelmo
