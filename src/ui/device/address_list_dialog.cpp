/*
 * Runs the address list editor: tabs pick a group, the grid edits its rows, and both show the
 * draft inside AddressGridModel. Commands that need valid rows begin with ReadGridBack(), which
 * ends the open edit and stops the command on a refusal. Changes to groups or rows go through the
 * model's Change(), and ShowGroups() rebuilds the tabs when the set of groups differs. Saving
 * takes two steps in a fixed order: StoreList() copies the draft into m_device and emits
 * ListStored, then WriteList() writes the file from m_device.
 */
#include "ui/device/address_list_dialog.h"

#include "core/device/device_files.h"
#include "core/model/document.h"
#include "core/model/edit/address_list_change.h"
#include "core/support/messages.h"
#include "platform/text.h"
#include "ui/device/address_grid.h"
#include "ui/device/device_information_dialog.h"
#include "ui/device/device_name_dialog.h"
#include "ui/device/new_element_dialog.h"
#include "ui/device/new_element_group_dialog.h"
#include "ui/widgets/list_notices.h"
#include "ui/widgets/message_box.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

namespace pelmo {

namespace {

constexpr char kSaved[] = "Save successfull!";

} // namespace

// The model and the grid are built from m_device, because the parameter has been moved from by
// then. This relies on m_device being declared before them.
CAddressListDlg::CAddressListDlg(Device device, FileSystem& files, Purpose purpose, QWidget* parent)
    : QDialog(parent),
      m_device(std::move(device)),
      m_files(files),
      m_purpose(purpose),
      m_model(new AddressGridModel(m_device.m_addressGroups.Groups(), m_device.m_embedAddressList)),
      m_tab(new QTabBar),
      m_grid(new CAddressListCtrl(m_model, m_device.m_embedAddressList))
{
    setWindowTitle("Address List");
    m_tab->setObjectName("groups");
    m_tab->setExpanding(false);
    m_tab->setDrawBase(false);
    auto* page = new QVBoxLayout;
    page->setSpacing(0);
    page->addWidget(m_tab);
    page->addWidget(m_grid);

    auto* column = new QVBoxLayout(this);
    column->setMenuBar(CreateMenus());
    column->addLayout(page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    column->addWidget(buttons);
    // Pressing Cancel must not end an edit, which could be refused.
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    // The size follows the font: a height of 16 pixels gives 448 by 480.
    resize(fontMetrics().height() * QSize(28, 30));

    ShowGroups();
    m_grid->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_tab, &QTabBar::currentChanged, this, &CAddressListDlg::OnTabSelChange);
    // Without an embedded list the Delete key has no handler, in line with the disabled menu
    // entries.
    if (m_device.m_embedAddressList)
        connect(m_grid, &CAddressListCtrl::DeletePressed, this, &CAddressListDlg::OnDeleteElement);
}

void CAddressListDlg::accept()
{
    // A refused cell keeps the dialog open, and so does a failed write, although the list has been
    // stored by then. An unchanged draft closes without touching the file.
    if (!ReadGridBack())
        return;
    StoreList();
    if (!Draft().IsChanged() || WriteList(m_device.m_deviceName))
        QDialog::accept();
}

void CAddressListDlg::reject()
{
    // Drops the open edit, so that closing cannot run into a refusal. Lists stored by an earlier
    // Save remain stored.
    m_grid->CancelCellEdit();
    QDialog::reject();
}

QMenuBar* CAddressListDlg::CreateMenus()
{
    const auto add = [this](QMenu* menu, const char* name, const char* text, auto handler) {
        QAction* action = menu->addAction(text, this, handler);
        action->setObjectName(name);
        return action;
    };
    // What follows a tab is only a label: Ctrl+A and Ctrl+X belong to the cell editor.
    auto* bar = new QMenuBar;
    QMenu* list = bar->addMenu("Address List(&A)");
    add(list, "save", "Save\tCrtl+&S", &CAddressListDlg::OnSave);
    add(list, "saveAs", "Save as...\tCtrl+&A", &CAddressListDlg::OnSaveAs);
    add(list, "exit", "Exit\tCtrl+&X", &CAddressListDlg::reject);

    QMenu* edit = bar->addMenu("Edit(&E)");
    add(edit, "newElementGroup", "New Element Group\tCtrl+&G", &CAddressListDlg::OnNewElementGroup)
        ->setEnabled(m_device.m_embedAddressList);
    // Kept together so that ShowGroups() can switch them off when the last group is gone.
    m_groupActions = {
        add(edit, "deleteElementGroup", "Delete Element Group\tCtrl+&D",
            &CAddressListDlg::OnDeleteElementGroup),
        add(edit, "newElement", "New Element\tCtrl+&E", &CAddressListDlg::OnNewElement),
        add(edit, "deleteElement", "Delete Element\tCtrl+&F", &CAddressListDlg::OnDeleteElement)};
    return bar;
}

const AddressListDraft& CAddressListDlg::Draft() const
{
    return m_model->GetDraft();
}

void CAddressListDlg::ShowGroups()
{
    // Removing and adding tabs changes the current one, and OnTabSelChange() must not act on a
    // half-built bar.
    const QSignalBlocker blocker(m_tab);
    while (m_tab->count() > 0)
        m_tab->removeTab(m_tab->count() - 1);
    // A single & in a tab's text marks a shortcut, so a group named "A&B" is added as "A&&B".
    for (const ElementGroup& group : Draft().Groups())
        m_tab->addTab(FromGbk(group.name).replace("&", "&&"));
    m_tab->setCurrentIndex(static_cast<int>(Draft().GetShownIndex()));
    m_grid->scrollToTop();
    for (QAction* action : std::as_const(m_groupActions))
        action->setEnabled(m_device.m_embedAddressList && m_tab->count() > 0);
}

// The tab bar has already moved when this is called. Going from tab 0 to tab 2, the bar is set
// back to 0, the rows of group 0 are read, then the draft shows group 2 and the bar follows. If
// the rows are refused, the bar simply stays at 0.
void CAddressListDlg::OnTabSelChange(int index)
{
    const int shown = static_cast<int>(Draft().GetShownIndex());
    if (index == shown)
        return;
    // A refusal is about the group that is still shown.
    const QSignalBlocker blocker(m_tab);
    m_tab->setCurrentIndex(shown);
    if (!ReadGridBack())
        return;
    m_model->Change([index](AddressListDraft& draft) { draft.ShowGroup(index); });
    m_tab->setCurrentIndex(index);
    m_grid->scrollToTop();
}

void CAddressListDlg::OnSave()
{
    // A new device's list is written through OK or Save as instead.
    if (m_purpose == Purpose::NewDevice || m_device.m_deviceName.IsEmpty())
        return ShowError(this, msg::kDeviceNameEmpty);
    if (!ReadGridBack())
        return;
    // Stored before the question, so answering No skips the file but not ListStored.
    StoreList();
    if (Draft().IsChanged() &&
        Confirm(this, "Address list has changed,do you save it?", QMessageBox::NoIcon) &&
        WriteList(m_device.m_deviceName))
        ShowSaved();
}

void CAddressListDlg::OnSaveAs()
{
    if (!ReadGridBack())
        return;
    CDeviceNameDlg dialog(m_files, m_device.m_deviceName, this);
    if (dialog.exec() != Accepted)
        return;
    // Writes even an unchanged list, since the new name needs a file of its own.
    StoreList();
    if (WriteList(dialog.GetName()))
        ShowSaved();
}

void CAddressListDlg::OnNewElementGroup()
{
    if (!ReadGridBack())
        return;
    CNewElementGroupDlg dialog(Draft().Groups(), this);
    if (dialog.exec() != Accepted)
        return;
    m_model->Change([&](AddressListDraft& draft) { draft.AddGroup(dialog.GetGroup()); });
    ShowGroups();
}

void CAddressListDlg::OnDeleteElementGroup()
{
    // The group's rows are about to go, so only the open edit is ended. An address that cannot be
    // read back must not stand in the way of deleting them.
    if (!m_grid->EndCellEdit() ||
        !Confirm(this, "Do you want to delete current element group!", QMessageBox::Information))
        return;
    m_model->Change(&AddressListDraft::DeleteShownGroup);
    ShowGroups();
}

void CAddressListDlg::OnNewElement()
{
    if (!ReadGridBack())
        return;
    CNewElementDlg dialog(Draft().Groups(), Draft().GetShownIndex(), this);
    if (dialog.exec() != Accepted)
        return;
    // Called from within AddElements(), so the question appears while the grid still shows the
    // rows from before the change.
    const auto replace = [this](const std::string& name) {
        return Confirm(this, "Element Name:" + FromGbk(name) + "has existed,replace it?",
                       QMessageBox::Information);
    };
    Attempt(this, [&] {
        m_model->Change(
            [&](AddressListDraft& draft) { draft.AddElements(dialog.GetBatch(), replace); });
    });
}

void CAddressListDlg::OnDeleteElement()
{
    // The rows are not read back first, so one with an unreadable address can still be deleted.
    const std::set<std::size_t> rows = m_grid->GetSelectedRows();
    if (rows.empty())
        ShowError(this, "Please select  item of deleted!");
    else if (Confirm(this, "Do you want to delete selected item?", QMessageBox::Information))
        m_model->Change([&](AddressListDraft& draft) { draft.DeleteRows(rows); });
}

// Refusals come from two places. EndCellEdit() turns down the cell being edited, while ReadBack()
// throws a RowError for an address anywhere in the group. In the second case an editor is opened
// on that row's address, so the user lands where the correction is needed. Callers must stop on
// false.
bool CAddressListDlg::ReadGridBack()
{
    if (!m_grid->EndCellEdit())
        return false;
    try {
        m_model->ReadBack();
        return true;
    } catch (const RowError& error) {
        m_grid->BeginCellEdit(static_cast<int>(error.row), AddressGridModel::kAddress);
        ShowError(this, error.what());
        return false;
    }
}

void CAddressListDlg::StoreList()
{
    // A draft that was changed back to the stored groups, or was stored by an earlier save, emits
    // nothing.
    if (!Draft().IsChanged() || Draft().Groups() == m_device.m_addressGroups.Groups())
        return;
    m_device.m_addressGroups = AddressList(Draft().Groups());
    emit ListStored(m_device.m_addressGroups);
}

bool CAddressListDlg::WriteList(const BareName& deviceName)
{
    // The name is set on a copy, so Save as leaves the dialog's own device under its old name. If
    // the write throws, m_backup keeps the value of the save before it.
    Device device = m_device;
    device.m_deviceName = deviceName;
    return Attempt(this, [&] { m_backup = WriteAddressListFile(m_files, device); });
}

void CAddressListDlg::ShowSaved()
{
    QString text = kSaved;
    if (m_backup)
        text += "\n" + ListKeptText(*m_backup);
    Ask(this, text, QMessageBox::Ok, QMessageBox::Information);
}

std::optional<std::filesystem::path> EditAddressList(CRZ42TextDoc& document, QWidget* parent)
{
    FileSystem& files = document.GetFiles();
    // Cancelling the creation of a device ends here, with the project untouched.
    if (document.GetDevice().m_deviceName.IsEmpty()) {
        CDeviceInformationDlg information(files, document.GetDevice().m_protocolDll, parent);
        if (information.exec() != QDialog::Accepted)
            return std::nullopt;
        document.EditTables([&](Project& project) { project.m_device = information.GetDevice(); });
    }
    ShowListNotices(parent, document.GetAddressListNotices());
    CAddressListDlg dialog(document.GetDevice(), files, CAddressListDlg::Purpose::CurrentDevice,
                           parent);
    // Takes effect in the project at once, during exec(), so a later Cancel does not undo it.
    // Capturing the document by reference is enough, since the dialog ends with this function.
    QObject::connect(&dialog, &CAddressListDlg::ListStored, [&](const AddressList& list) {
        document.EditDevice([&](Project& project) { ReplaceAddressList(project, list); });
    });
    dialog.exec();
    return dialog.GetBackup();
}

} // namespace pelmo
