#pragma once

#include "core/device/device_files.h"
#include "core/model/project_file.h"
#include "core/model/undo_history.h"
#include "core/support/error.h"
#include "core/support/file_system.h"

namespace pelmo {

/// How far a change reaches.
enum class Change {
    CurScreen, ///< the current screen's own fields, its elements or their selection
    Project,   ///< anything: other screens, which one is current, the device, the tables, the path
};

/// What opening a project did besides, for the user to know.
struct OpeningNotes
{
    /// The project is open, but its address list could not be installed.
    std::optional<Error> failure;
    /// A list that could not be read whole, the project's copy or the device's file. Then the
    /// device's file was left as it is.
    std::optional<ListNotice> left;
    /// Where the list that the project's list replaced is kept.
    std::optional<std::filesystem::path> backup;
};

/// The open project with its modified flag and undo history. Windows read it freely, change it
/// only through the Edit functions, and learn of every change by listening.
class CRZ42TextDoc
{
public:
    using Listener = std::function<void(Change)>;
    /// The listener is called for as long as this is kept.
    using Subscription = std::shared_ptr<Listener>;

    explicit CRZ42TextDoc(FileSystem& files);

    [[nodiscard]] Subscription Subscribe(Listener listener);

    FileSystem& GetFiles() const { return m_files; }
    const Project& GetProject() const { return m_project; }
    const Device& GetDevice() const { return m_project.m_device; }
    const AddressList& GetAddressList() const { return m_project.GetAddressList(); }
    const std::vector<ScreenRecord>& GetScreens() const { return m_project.m_screens; }
    const ScreenRecord& GetCurScreen() const { return m_project.GetCurScreen(); }
    const ElementList& GetCurElements() const { return GetCurScreen().elements; }

    /// False until the first project is created or opened.
    bool IsDeviceChosen() const { return m_deviceChosen; }
    bool IsModified() const { return m_modified; }
    void SetModified() { m_modified = true; }
    /// Empty until the project is opened or saved.
    const std::filesystem::path& GetProjectPath() const { return m_projectPath; }

    /// Makes a screen current, with nothing selected.
    void SelectScreen(int number);
    /// Selects exactly these elements of the current screen, and says which is the active one.
    void SelectElements(const std::vector<std::size_t>& indexes, std::optional<std::size_t> active);
    /// The selected element whose pane is shown; null for the screen's pane. Ask anew each time:
    /// any change may destroy it. When an edit takes it away or deselects it, the only selected
    /// element, if there is just one, takes over.
    const CScreenElement* GetActiveElement() const;

    /// One undoable step on the current screen. Nothing happens if `edit` changes nothing, and
    /// the screen is put back if it throws.
    void EditScreen(const std::function<void(ScreenRecord&)>& edit);

    /// The same for the active element, if it is of this class.
    template <class Element>
    void EditElement(const std::function<void(Element&)>& edit)
    {
        EditScreen([&](ScreenRecord& screen) {
            if (auto* element = m_active ? screen.elements[*m_active].As<Element>() : nullptr)
                edit(*element);
        });
    }

    /// Adds to the step that EditScreen has just recorded, as each further move of a drag does.
    void ExtendLastEdit(const std::function<void(ScreenRecord&)>& edit);
    /// A change that is neither a step nor a modification: the row that a dynamic text shows, or
    /// the numbers that the elements of an old project get.
    void PreviewScreen(const std::function<void(ScreenRecord&)>& edit);
    /// Deselects the current screen's elements and drops its empty static texts, without a step.
    void TidyCurScreen();
    /// One undoable step that reaches beyond the current screen.
    void EditProject(const std::function<void(Project&)>& edit);
    /// A change of the presets, the tables or the settings, which Undo does not cover.
    void EditTables(const std::function<void(Project&)>& edit);
    /// The same for the device or its address list. The earlier steps are rebound too, so that
    /// Undo never brings back names that have since lost or changed their meaning.
    void EditDevice(const std::function<void(Project&)>& edit);

    bool CanUndo() const { return m_undoHistory.CanUndo(); }
    bool CanRedo() const { return m_undoHistory.CanRedo(); }
    void OnUndo();
    void OnRedo();

    /// Starts on a project that has no file yet.
    void NewProject(Project project);
    /// Opens a project and installs its address list. An Error that is thrown leaves the document
    /// and every file as they were; once the project is open, the notes tell the rest.
    OpeningNotes LoadProject(const std::filesystem::path& path, const Progress& progress = {});
    /// Replaces the file in one step, or throws an Error and stays modified.
    void SaveProject(const std::filesystem::path& path, const Progress& progress = {});

    /// What the editor of the address list is to be told before it shows the list: that the
    /// project's copy was read only in part, or that the device's file is damaged.
    std::vector<ListNotice> GetAddressListNotices() const;

private:
    void Start(Project project, std::filesystem::path path);
    void SaveUndoState();
    void FinishRestoring();
    void KeepActiveElement(const std::function<void()>& change);
    Bytes AddressListToEmbed() const;
    void Notify(Change change);

    FileSystem& m_files;
    Project m_project;
    UndoHistory m_undoHistory;
    std::optional<std::size_t> m_active;
    bool m_deviceChosen = false;
    bool m_modified = false;
    std::filesystem::path m_projectPath;
    /// The address list text that came with the project.
    std::optional<Bytes> m_loadedAddressList;
    /// The project whose copy of the list was read only in part, until the device or its list
    /// changes.
    std::optional<std::filesystem::path> m_copyReadInPart;
    std::vector<std::weak_ptr<Listener>> m_listeners;
};

} // namespace pelmo
