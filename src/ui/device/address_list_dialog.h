#pragma once

#include "core/device/device.h"
#include "core/support/file_system.h"

#include <QDialog>

class QMenuBar;
class QTabBar;

namespace pelmo {

class AddressGridModel;
class AddressListDraft;
class CAddressListCtrl;
class CRZ42TextDoc;

/// Edits a copy of a device's address list, one group to a tab, and writes the device's file.
class CAddressListDlg : public QDialog
{
    Q_OBJECT

public:
    enum class Purpose { CurrentDevice, NewDevice };

    CAddressListDlg(Device device, FileSystem& files, Purpose purpose, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

    /// Where the last save kept the list that it wrote over, if it kept one.
    const std::optional<std::filesystem::path>& GetBackup() const { return m_backup; }

signals:
    /// OK, Save or Save as made this the device's list, whether or not the file gets written.
    void ListStored(const pelmo::AddressList& list);

private:
    QMenuBar* CreateMenus();
    const AddressListDraft& Draft() const;
    void ShowGroups();

    void OnTabSelChange(int index);
    void OnSave();
    void OnSaveAs();
    void OnNewElementGroup();
    void OnDeleteElementGroup();
    void OnNewElement();
    void OnDeleteElement();

    bool ReadGridBack();
    void StoreList();
    bool WriteList(const BareName& deviceName);
    void ShowSaved();

    Device m_device;
    FileSystem& m_files;
    Purpose m_purpose;
    AddressGridModel* m_model;
    QTabBar* m_tab;
    CAddressListCtrl* m_grid;
    QList<QAction*> m_groupActions; ///< those that need a group
    std::optional<std::filesystem::path> m_backup;
};

/// Edits the address list of the open project. A project without a device name gets a device first.
/// Says first what is damaged of the list or its file. Gives where the list that the editor's last
/// save wrote over is kept, if it was kept.
std::optional<std::filesystem::path> EditAddressList(CRZ42TextDoc& document, QWidget* parent);

} // namespace pelmo
