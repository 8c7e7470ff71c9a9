/*
 * Holds the open project and leads its changes along one path: run the change while keeping track
 * of the active element, bring the undo history up to date, then notify the listeners. The edit
 * functions differ in whether they record a new step, amend the existing ones or leave the history
 * alone, and in whether they mark the project modified. Loading decodes into local values first
 * and replaces the document's state only when nothing in the file has been refused.
 */
#include "core/model/document.h"

#include "core/device/address_list_format.h"
#include "core/device/device_files.h"
#include "core/model/edit/address_list_change.h"
#include "core/model/edit/device_choice.h"
#include "core/model/edit/selection.h"
#include "core/model/element/text_element.h"
#include "core/support/messages.h"

#include <algorithm>

namespace pelmo {

namespace {

bool IsEmptyStaticText(const ElementRef& element)
{
    // A dynamic text is kept even when its own text is empty.
    const auto* text = element.As<CTextElement>();
    return text && !text->IsDynamic() && text->GetText().empty();
}

/// Writes only over a whole list, or none.
void InstallAddressList(FileSystem& files, const BareName& deviceName, ByteView list,
                        OpeningNotes& notes)
{
    const std::filesystem::path path = AddressListPath(files, deviceName);
    // The state is checked before anything is written, because a damaged or unreadable file may
    // hold entries that the new list lacks.
    switch (CheckAddressListFile(files, deviceName)) {
    case ListFileState::Damaged:
        notes.left = {msg::kAddressListDamaged, path};
        return;
    case ListFileState::Unreadable:
        notes.left = {msg::kAddressListUnreadable, path};
        return;
    case ListFileState::Absent:
    case ListFileState::Whole:
        break;
    }
    try {
        notes.backup = InstallAddressListFile(files, deviceName, list);
    } catch (const Error& error) {
        // A failed installation ends up in the notes instead of being passed on, so the project
        // still opens.
        notes.failure = error;
    }
}

} // namespace

// The history is built from m_project, so m_project must stay declared before it in the class.
CRZ42TextDoc::CRZ42TextDoc(FileSystem& files) : m_files(files), m_undoHistory(m_project) {}

CRZ42TextDoc::Subscription CRZ42TextDoc::Subscribe(Listener listener)
{
    // Ended subscriptions are removed only here; until then Notify skips them.
    std::erase_if(m_listeners, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<Listener>(std::move(listener));
    // Stored as a weak pointer, so the caller's copy alone keeps the listener alive.
    m_listeners.push_back(subscription);
    return subscription;
}

void CRZ42TextDoc::SelectScreen(int number)
{
    if (!m_project.FindScreen(number))
        return;
    m_project.m_curScreen = number;
    DeselectAll(m_project.GetCurScreen().elements);
    m_active.reset();
    Notify(Change::Project);
}

void CRZ42TextDoc::SelectElements(const std::vector<std::size_t>& indexes,
                                  std::optional<std::size_t> active)
{
    ElementList& elements = m_project.GetCurScreen().elements;
    DeselectAll(elements);
    for (const std::size_t index : indexes)
        elements.at(index)->m_selected = true;
    // An active element must be among the selected: indexes 1 and 3 with active 2 leave none
    // active.
    m_active = active && elements.at(*active)->m_selected ? active : std::nullopt;
    Notify(Change::CurScreen);
}

const CScreenElement* CRZ42TextDoc::GetActiveElement() const
{
    return m_active ? &*GetCurElements()[*m_active] : nullptr;
}

void CRZ42TextDoc::EditScreen(const std::function<void(ScreenRecord&)>& edit)
{
    ScreenRecord& screen = m_project.GetCurScreen();
    // The copy serves both to put the screen back and to tell whether anything changed. After a
    // throw m_active still fits the restored screen, because KeepActiveElement sets it only once
    // the edit has returned.
    ScreenRecord before = screen;
    try {
        KeepActiveElement([&] { edit(screen); });
    } catch (...) {
        screen = std::move(before);
        throw;
    }
    if (screen == before)
        return;
    SaveUndoState();
    Notify(Change::CurScreen);
}

void CRZ42TextDoc::ExtendLastEdit(const std::function<void(ScreenRecord&)>& edit)
{
    // Neither compares nor sets m_modified; it counts on the EditScreen before it for that.
    KeepActiveElement([&] { edit(m_project.GetCurScreen()); });
    m_undoHistory.Amend(m_project);
    Notify(Change::CurScreen);
}

void CRZ42TextDoc::PreviewScreen(const std::function<void(ScreenRecord&)>& edit)
{
    KeepActiveElement([&] { edit(m_project.GetCurScreen()); });
    Notify(Change::CurScreen);
}

void CRZ42TextDoc::TidyCurScreen()
{
    PreviewScreen([](ScreenRecord& screen) {
        DeselectAll(screen.elements);
        std::erase_if(screen.elements, IsEmptyStaticText);
    });
    // Brings the tidied screen into the latest state of the history, still without marking the
    // project modified.
    m_undoHistory.Amend(m_project);
}

void CRZ42TextDoc::EditProject(const std::function<void(Project&)>& edit)
{
    // Unlike EditScreen, this records a step even when nothing changed, and does not put the
    // project back if the edit throws.
    KeepActiveElement([&] { edit(m_project); });
    SaveUndoState();
    Notify(Change::Project);
}

void CRZ42TextDoc::EditTables(const std::function<void(Project&)>& edit)
{
    KeepActiveElement([&] { edit(m_project); });
    // The edit may have changed the passwords that elements refer to, so the levels are applied
    // before the history takes the project in.
    m_project.ApplyPasswordLevels();
    m_undoHistory.Amend(m_project);
    m_modified = true;
    Notify(Change::Project);
}

void CRZ42TextDoc::EditDevice(const std::function<void(Project&)>& edit)
{
    m_copyReadInPart.reset();
    // A copy, because the edit changes the device in place and the old list is still needed to
    // look up the old names.
    const Device before = GetDevice();
    EditTables([&](Project& project) {
        edit(project);
        // Runs after the edit, so GetDevice and GetAddressList already give the new state. Under
        // the same device name the bindings are carried from list to list; under another name they
        // are refreshed for the new device.
        m_undoHistory.AmendAll([&](ScreenRecord& screen) {
            if (GetDevice().m_deviceName == before.m_deviceName)
                CarryBindings(screen, before.m_addressGroups, GetAddressList());
            else
                RefreshAddressCombos(screen, GetDevice());
        });
    });
}

void CRZ42TextDoc::OnUndo()
{
    if (!CanUndo())
        return;
    m_undoHistory.Undo(m_project);
    FinishRestoring();
}

void CRZ42TextDoc::OnRedo()
{
    if (!CanRedo())
        return;
    m_undoHistory.Redo(m_project);
    FinishRestoring();
}

void CRZ42TextDoc::NewProject(Project project)
{
    // Both belong to the project being left and must be gone before Start notifies the listeners.
    m_loadedAddressList.reset();
    m_copyReadInPart.reset();
    Start(std::move(project), {});
}

OpeningNotes CRZ42TextDoc::LoadProject(const std::filesystem::path& path, const Progress& progress)
{
    const auto bytes = m_files.Read(path);
    if (!bytes)
        throw Error(msg::kSaveOrOpenFileError);
    const auto installedList = [&](const BareName& deviceName) {
        return m_files.Read(AddressListPath(m_files, deviceName));
    };
    auto [project, addressList, listEmbedded, listWhole] =
        DecodeProject(*bytes, installedList, progress);
    ReadPresetFiles(m_files, project.m_device);

    OpeningNotes notes;
    // Refers into the project, so its last use must come before the project is moved into Start.
    const BareName& deviceName = project.m_device.m_deviceName;
    if (!listWhole && listEmbedded)
        notes.left = {msg::kProjectListDamaged, path};
    else if (!listWhole)
        notes.left = {msg::kAddressListDamaged, AddressListPath(m_files, deviceName)};
    else if (addressList)
        InstallAddressList(m_files, deviceName, *addressList, notes);
    // Moved only after InstallAddressList has used it.
    m_loadedAddressList = std::move(addressList);
    Start(std::move(project), path);
    m_copyReadInPart = listEmbedded && !listWhole ? std::optional(path) : std::nullopt;
    return notes;
}

void CRZ42TextDoc::SaveProject(const std::filesystem::path& path, const Progress& progress)
{
    // Comes first so that the file gets no selection and no empty static texts. The tidying
    // remains even if writing fails.
    TidyCurScreen();
    m_files.Replace(path, EncodeProject(m_project, AddressListToEmbed(), progress),
                    msg::kSaveOrOpenFileError);
    // Reached only when the file has been replaced; a throw leaves the old path and the modified
    // flag.
    m_projectPath = path;
    m_modified = false;
    Notify(Change::Project);
}

std::vector<ListNotice> CRZ42TextDoc::GetAddressListNotices() const
{
    std::vector<ListNotice> notices;
    if (m_copyReadInPart)
        notices.push_back({msg::kProjectListShownInPart, *m_copyReadInPart});
    const BareName& deviceName = GetDevice().m_deviceName;
    // Checked anew on each call, since the file can change while the project is open.
    const ListFileState state = CheckAddressListFile(m_files, deviceName);
    if (state == ListFileState::Damaged)
        notices.push_back({msg::kAddressListSaveKeepsCopy, AddressListPath(m_files, deviceName)});
    else if (state == ListFileState::Unreadable)
        notices.push_back({msg::kAddressListUnreadable, AddressListPath(m_files, deviceName)});
    return notices;
}

void CRZ42TextDoc::Start(Project project, std::filesystem::path path)
{
    m_project = std::move(project);
    m_projectPath = std::move(path);
    // Must follow the move above, so that the history begins with the new project.
    m_undoHistory = UndoHistory(m_project);
    m_active.reset();
    m_deviceChosen = true;
    m_modified = false;
    Notify(Change::Project);
}

void CRZ42TextDoc::SaveUndoState()
{
    // A pasted element may ask for a password that has been removed since it was copied.
    m_project.ApplyPasswordLevels();
    m_modified = true;
    m_undoHistory.Record(m_project);
}

void CRZ42TextDoc::FinishRestoring()
{
    // Undo does not cover the password table, so a restored element may carry a level that no
    // longer fits it.
    m_project.ApplyPasswordLevels();
    m_modified = true;

    const ElementList& elements = GetCurElements();
    m_active.reset();
    // With five elements and the last one selected, index 4 becomes active; otherwise the screen's
    // pane is shown.
    if (!elements.empty() && elements.back()->m_selected)
        m_active = elements.size() - 1;
    Notify(Change::Project);
}

void CRZ42TextDoc::KeepActiveElement(const std::function<void()>& change)
{
    // Only ever compared, because the change may destroy the element.
    const auto before = reinterpret_cast<std::uintptr_t>(GetActiveElement());
    change();

    const ElementList& elements = GetCurElements();
    const ElementIndexes selected = SelectedIndexes(elements);
    // Looks for the element itself, not its index: if element 0 is deleted, an active element 2 is
    // found again at 1. With none active before, nothing matches and a lone selected element takes
    // over.
    const auto kept = std::ranges::find_if(selected, [&](std::size_t i) {
        return reinterpret_cast<std::uintptr_t>(&*elements[i]) == before;
    });
    m_active.reset();
    if (kept != selected.end())
        m_active = *kept;
    else if (selected.size() == 1)
        m_active = selected.front();
}

/// The records are resolved against the list in memory, so only a text of that very list will do.
/// An existing one is preferred for the sake of its comments and layout, and a damaged one for the
/// sake of what could not be read of it.
Bytes CRZ42TextDoc::AddressListToEmbed() const
{
    const Device& device = GetDevice();
    if (!device.m_embedAddressList)
        return {};
    // The device's file is tried before the text that came with the project. If neither reads as
    // this device, the list is encoded from memory.
    for (const auto& text :
         {m_files.Read(AddressListPath(m_files, device.m_deviceName)), m_loadedAddressList}) {
        if (text && ReadsAsDevice(*text, device))
            return *text;
    }
    return EncodeAddressList(device);
}

void CRZ42TextDoc::Notify(Change change)
{
    // A listener may subscribe another, or end its own subscription.
    for (const auto& entry : std::vector(m_listeners)) {
        // The locked pointer keeps the listener alive during its call, even if it drops its own
        // subscription.
        if (const Subscription listener = entry.lock())
            (*listener)(change);
    }
}

} // namespace pelmo
