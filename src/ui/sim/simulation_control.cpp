#include "ui/sim/simulation_control.h"

#include "core/model/address_check.h"
#include "core/support/messages.h"
#include "ui/sim/sim_panel_dlg.h"
#include "ui/widgets/message_box.h"

#include <QApplication>

namespace pelmo {

SimulationControl::SimulationControl(CRZ42TextDoc& document, QWidget& view)
    : m_document(document),
      m_keypad(new CSimPanelDlg(view))
{
    m_keypad->hide();
    connect(m_keypad, &CSimPanelDlg::Pressed, this,
            [this](std::optional<PanelKeyCode> key) { Post({.down = true, .key = key}); });
    connect(m_keypad, &CSimPanelDlg::Released, this, [this] { Post({.down = false}); });
}

void SimulationControl::Start(DeviceLinkOpener openLink)
{
    const auto onNews = [this] {
        QMetaObject::invokeMethod(this, &SimulationControl::OnNews, Qt::QueuedConnection);
    };
    try {
        m_worker =
            std::make_unique<SimWorker>(m_document.GetProject(), std::move(openLink), onNews);
    } catch (const Error&) {
        ShowFailure(std::current_exception());
        return;
    }
    emit SimulatingChanged(true);
    m_keypad->show();
    m_keypad->raise();
    OnNews();
}

void SimulationControl::RequestStop()
{
    if (m_worker)
        m_worker->RequestStop();
}

void SimulationControl::Stop()
{
    if (!m_worker)
        return;
    m_worker.reset();
    m_keypad->hide();
    emit SimulatingChanged(false);
}

void SimulationControl::OnNews()
{
    if (!m_worker)
        return;
    SimulationNews news = m_worker->TakeNews();
    if (news.display)
        m_keypad->SetDisplay(std::move(*news.display));
    if (news.beep)
        QApplication::beep();

    // Messages come after the rest, because more news arrives while they are open, and before the
    // end, so that the panel that they tell of is still in view.
    if (news.warning)
        ShowError(m_keypad, *news.warning);
    if (news.failure)
        ShowFailure(news.failure);
    if (news.ended)
        Stop();
}

void SimulationControl::Post(KeyEvent event)
{
    if (m_worker)
        m_worker->Post(event);
}

void SimulationControl::ShowFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AddressError& error) {
        // A start that fails on an address shows the panel while it says so, as a run does.
        const bool starting = !m_worker;
        if (starting) {
            m_keypad->SetDisplay(
                {.elements = m_document.GetProject().m_screens.at(error.screenIndex).elements});
            m_keypad->show();
            m_keypad->raise();
        }
        ShowError(m_keypad, error.what());
        SelectCulprit(error);
        ShowError(m_keypad, msg::kElementAddressMissing);
        if (starting)
            m_keypad->hide();
    } catch (const Error& error) {
        ShowError(m_keypad, error.what());
    }
}

/// The editor stays on the screen that it showed before the start.
void SimulationControl::SelectCulprit(const AddressError& error)
{
    const Project& project = m_document.GetProject();
    if (error.elementIndex && project.FindScreen(project.m_curScreen) == error.screenIndex)
        m_document.SelectElements({*error.elementIndex}, error.elementIndex);
}

} // namespace pelmo
