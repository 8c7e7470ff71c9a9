// The real windows on the largest project. Each time runs until the X server has the new picture.

#include "large_project.h"
#include "platform/text.h"
#include "support/ui/user.h"
#include "ui/app/main_frame.h"
#include "ui/device/address_list_dialog.h"
#include "ui/widgets/edit_table.h"

#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

namespace pelmo::test {
namespace {

/// Handles what is pending, repaints included, and waits for the X server.
void Settle()
{
    QGuiApplication::sync();
}

// The time of a key press includes the repaint it causes, because Settle runs before the return.
void Press(QWidget& control, Qt::Key key)
{
    QTest::keyClick(&control, key);
    Settle();
}

void Untimed(benchmark::State& state, const std::function<void()>& work)
{
    state.PauseTiming();
    work();
    // Settling before the clock resumes keeps the repaints of this work out of the next timed
    // step.
    Settle();
    state.ResumeTiming();
}

// A failed condition marks the run as an error, for which TargetReport stores no figure. It does
// not leave the calling benchmark.
void Require(benchmark::State& state, bool condition)
{
    if (!condition)
        state.SkipWithError("the window did not do what was to be measured");
}

/// The main frame with the first element of a kind selected, and the undo history full.
struct Editor : LargeProject
{
    explicit Editor(ElementKind kind = ElementKind::Register)
    {
        frame.resize(1366, 768);
        ShowWindow(frame);
        const ElementList& elements = document.GetCurElements();
        // The kind must occur on the screen, or the index would lie one past the end. FullScreen
        // places the elements that are searched here.
        const std::size_t index =
            std::ranges::find(elements, kind, &CScreenElement::GetKind) - elements.begin();
        document.SelectElements({index}, index);
        // Filling the history first means that the timed edits run at its limit from the first
        // pass on, not while it is still growing.
        for (std::size_t i = 0; i < UndoHistory::kMaxSnapshots; ++i)
            Edit();
        Settle();
    }

    /// Moves the element to and fro.
    void Edit()
    {
        document.EditElement<CScreenElement>([](CScreenElement& element) {
            // Flipping the lowest bit moves x from 8 to 9 and back to 8, so the element changes
            // with every edit but does not drift, however many passes run.
            const auto [x, y] = element.GetPosition();
            element.SetPosition({x ^ 1, y});
        });
    }

    // The frame refers to the document in the base, which is constructed before it and destroyed
    // after it.
    CMainFrame frame{document};
};

void Edit(benchmark::State& state)
{
    Editor editor(static_cast<ElementKind>(state.range(0)));
    for ([[maybe_unused]] auto pass : state) {
        editor.Edit();
        Settle();
    }
}

void Undo(benchmark::State& state)
{
    Editor editor(static_cast<ElementKind>(state.range(0)));
    auto& undo = Find<QAction>(editor.frame, "undo");
    for ([[maybe_unused]] auto pass : state) {
        undo.trigger();
        Settle();
        // The untimed redo restores the state before the pass, so every pass undoes the same edit
        // and the history does not run out.
        Untimed(state, [&] { Find<QAction>(editor.frame, "redo").trigger(); });
    }
    // The last redo has left nothing undone, so after one more undo CanRedo must be true. It is
    // false if the action had no effect.
    undo.trigger();
    Require(state, editor.document.CanRedo());
}

void OpenInWindow(benchmark::State& state)
{
    LargeProject project;
    CMainFrame frame(project.document);
    frame.resize(1366, 768);
    ShowWindow(frame);
    Settle();
    // The document already has this file open, so each pass also covers replacing a project of the
    // same size.
    for ([[maybe_unused]] auto pass : state) {
        frame.OpenProject(FromPath(project.path));
        Settle();
    }
}

void PickerOpen(benchmark::State& state)
{
    const Editor editor;
    auto& picker = Find<QComboBox>(editor.frame, "element");
    for ([[maybe_unused]] auto pass : state) {
        // F4 opens a combo box's list. Closing it again is untimed, so that the next press opens
        // it anew.
        Press(picker, Qt::Key_F4);
        Untimed(state, [&] { picker.hidePopup(); });
    }
}

/// The keystroke that completes a name, and so opens the list at it.
void PickerMatch(benchmark::State& state)
{
    const Editor editor;
    auto& picker = Find<QComboBox>(editor.frame, "element");
    for ([[maybe_unused]] auto pass : state) {
        // The list is closed and the selection moved to the first name, so that the key has to
        // find its match again. The text is set last, because changing the index overwrites it.
        // The key 5 then completes "D65535", the last of the 65536 names.
        Untimed(state, [&] {
            picker.hidePopup();
            picker.setCurrentIndex(0);
            picker.setEditText("D6553");
        });
        Press(picker, Qt::Key_5);
    }
    Require(state, picker.currentIndex() == kMostNames - 1 && picker.view()->isVisible());
}

/// The address list editor, showing the long group.
struct ListEditor
{
    explicit ListEditor(LargeProject& project)
        : dialog(project.document.GetDevice(), project.files,
                 CAddressListDlg::Purpose::CurrentDevice),
          grid(Find<EditTable>(dialog, "grid"))
    {
        Find<QTabBar>(dialog, "groups").setCurrentIndex(1);
        ShowWindow(dialog);
        Settle();
    }

    // The dialog must be declared before `grid`, which is initialised by a search inside it.
    CAddressListDlg dialog;
    EditTable& grid;
};

void ListOpen(benchmark::State& state)
{
    LargeProject project(1);
    // The temporary editor is built, shown and destroyed within one statement, so the time covers
    // both opening and closing. The row count proves that the tab with the long group was showing.
    for ([[maybe_unused]] auto pass : state)
        Require(state, ListEditor(project).grid.model()->rowCount() >= kMostNames);
}

void ListScroll(benchmark::State& state)
{
    LargeProject project(1);
    const ListEditor editor(project);
    QScrollBar& bar = *editor.grid.verticalScrollBar();
    for ([[maybe_unused]] auto pass : state) {
        // Steps of a third of the list, 21845, with a wrap at the end keep successive positions
        // far apart, so a pass can reuse little of the picture before it.
        bar.setValue((bar.value() + kMostNames / 3) % kMostNames);
        Settle();
    }
}

void ListKeystroke(benchmark::State& state)
{
    LargeProject project(1);
    const ListEditor editor(project);
    editor.grid.BeginCellEdit(kMostNames - 1, 1);
    auto& cell = Find<QLineEdit>(editor.grid, "cellEditor");
    // Typing an x and deleting it in turn changes the text in every pass, but keeps it from
    // growing by more than one character.
    for ([[maybe_unused]] auto pass : state)
        Press(cell, cell.text().endsWith('x') ? Qt::Key_Backspace : Qt::Key_X);
}

void EveryKind(benchmark::internal::Benchmark* family)
{
    // This relies on the kinds being numbered from 0 without gaps and Bitmap being the last; a
    // kind added after it would go unmeasured. Real time is used because the X server's work is
    // not in this process's CPU time.
    family->ArgName("kind")->DenseRange(0, static_cast<int>(ElementKind::Bitmap))->UseRealTime();
}

BENCHMARK(Edit)->Apply(EveryKind);
BENCHMARK(Undo)->Apply(EveryKind);
BENCHMARK(OpenInWindow)->UseRealTime();
BENCHMARK(PickerOpen)->UseRealTime();
BENCHMARK(PickerMatch)->UseRealTime();
BENCHMARK(ListOpen)->UseRealTime();
BENCHMARK(ListScroll)->UseRealTime();
BENCHMARK(ListKeystroke)->UseRealTime();

} // namespace
} // namespace pelmo::test
