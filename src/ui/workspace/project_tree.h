#pragma once

#include "ui/workspace/new_screen_dialog.h"

#include <QTreeWidget>

namespace pelmo {

/// The screens by number under "Screen", and "AddressList". The current screen is the selected
/// item, and the one on which the screen commands act.
class CProjectTreeCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CProjectTreeCtrl(CRZ42TextDoc& document, QWidget* parent = nullptr);

    void EnableAddressList(bool enabled) { m_addressList->setDisabled(!enabled); }

    void OnNewScreen();
    void OnCopyScreen();
    void OnDeleteScreen();
    void OnScreenDescription();

signals:
    /// "AddressList" was clicked, or Enter was pressed on it.
    void AddressListChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RebuildProjectTree();
    void SelectCurScreen();
    QTreeWidgetItem* FindItemByData(int screenNumber) const;
    void OnTreeSelect(const QTreeWidgetItem* item);
    void OnAddressList();
    void AskForScreen(const QString& caption, CNewScreenDlg::AddScreen add);

    CRZ42TextDoc& m_document;
    QTreeWidgetItem* m_screenRoot;
    QTreeWidgetItem* m_addressList;
    CRZ42TextDoc::Subscription m_subscription;
};

} // namespace pelmo
