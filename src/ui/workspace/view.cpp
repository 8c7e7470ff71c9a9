#include "ui/workspace/view.h"

namespace pelmo {

CRZ42TextView::CRZ42TextView(CRZ42TextDoc& document, QWidget* parent)
    : QWidget(parent),
      m_document(document)
{
}
bool CRZ42TextView::CanEdit() const
{
    return m_document.IsDeviceChosen() && !m_simulating;
}
void CRZ42TextView::SetSimulating(bool simulating)
{
    m_simulating = simulating;
    emit StateChanged();
}
bool CRZ42TextView::CanUseTool(ElementKind) const
{
    return CanEdit();
}
void CRZ42TextView::SetTool(std::optional<ElementKind> tool)
{
    m_tool = tool;
    emit StateChanged();
}
bool CRZ42TextView::CanEditSelection() const
{
    return false;
}
bool CRZ42TextView::CanPaste() const
{
    return false;
}
void CRZ42TextView::OnShowGrids()
{
    m_showGrids = !m_showGrids;
    m_document.SetModified();
    emit StateChanged();
}
void CRZ42TextView::ShowScreenData(bool show)
{
    m_showScreenData = show;
    emit StateChanged();
}
void CRZ42TextView::GoToScreen(std::size_t screenIndex, std::size_t elementIndex)
{
    m_document.SelectScreen(m_document.GetScreens().at(screenIndex).number);
    m_document.SelectElements({elementIndex}, elementIndex);
}
void CRZ42TextView::OnDeleteElem() {}
void CRZ42TextView::OnCopyElem() {}
void CRZ42TextView::OnCutElem() {}
void CRZ42TextView::OnPasteElem() {}
void CRZ42TextView::OnSendToBack() {}
void CRZ42TextView::OnBringToFront() {}
void CRZ42TextView::OnDownOneFloor() {}
void CRZ42TextView::OnUpOneFloor() {}

} // namespace pelmo
