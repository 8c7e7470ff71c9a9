/*
 * Drives the frame, its dialogs and its menus with random input, and checks the document's
 * invariants along the way. Run() picks a window, BeginStep() counts the step and brings the
 * window forward, and the methods below choose a command or a control and note its name. The notes
 * fill the journal and also the tally, which steers later choices through LeastUsed(). Modal
 * dialogs come in through the callbacks, so UseDialog() runs nested inside the step that opened
 * the dialog. The choices share one m_dice, so one roll more or less changes the rest of a run.
 */
#include "monkey/monkey.h"

#include "monkey/hands.h"
#include "platform/painter_surface.h"
#include "support/ui/user.h"
#include "ui/pages/property_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

#include <cxxabi.h>
#include <gtest/gtest.h>

namespace pelmo::test {

namespace {

constexpr int kMostStepsInPane = 16;
constexpr int kMostTriesToClose = 100;
constexpr int kKeypadClicks = 40;

QString NameOf(const QAction& command)
{
    return "command " + command.objectName();
}

/// Such as "CLightPropertyDlg": the class of the pane or the window that holds the widget.
QString PlaceOf(const QWidget& widget)
{
    // The walk cannot pass the top, since a widget without a parent is a window.
    const QWidget* place = &widget;
    while (!place->isWindow() && !dynamic_cast<const CPropertyDlg*>(place))
        place = place->parentWidget();
    // __cxa_demangle() allocates the name with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*place).name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).section("::", -1);
}

// Falls back from the object name to a button's text and then to the class. Controls that end up
// with the same name share one count in the tally.
QString NameOf(const QWidget& control)
{
    QString name = control.objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control);
        button && name.isEmpty())
        name = button->text();
    return PlaceOf(control) + " " + (name.isEmpty() ? control.metaObject()->className() : name);
}

/// OK, Cancel and their like.
bool EndsDialog(const QWidget* control)
{
    // A QDialogButtonBox is the parent of the buttons it holds.
    return qobject_cast<QDialogButtonBox*>(control->parent());
}

} // namespace

Monkey::Monkey(Installation& program, QStringList paths, unsigned seed, Journal& journal)
    : m_program(program),
      m_paths(std::move(paths)),
      m_dice(seed),
      m_journal(journal),
      m_invariants(program.document, program.folder.path())
{
    // The callbacks capture this, so the monkey has to be alive whenever the program may open a
    // dialog, a menu or a message.
    m_program.useDialog = [this](QDialog& dialog) { UseDialog(dialog); };
    m_program.useMenu = [this](QWidget& menu) { m_gestures.UsePopup(menu); };
    m_program.onMessage = [this](const QString& text) {
        m_journal.Add("    read \"" + text.simplified() + "\"");
    };
}

void Monkey::Run(int steps)
{
    // Counted from the present step, so that a further Run() carries on where the last one ended.
    m_lastStep = m_step + steps;
    while (!IsOver()) {
        // It may have been told to exit.
        m_program.frame.show();
        const QList<QDialog*> dialogs = m_program.GetModelessDialogs();
        if (m_program.IsSimulating()) {
            // This round takes no step number of its own; the current one seeds the clicks.
            Note("keypad");
            m_program.PlayWithSimulation(m_step, kKeypadClicks);
        } else if (!dialogs.isEmpty() && m_dice.Percent(65)) {
            QDialog& dialog = *m_dice.OneOf(dialogs);
            BeginStep(dialog);
            UseControlOf(dialog, hands::ControlsOf(dialog));
        } else {
            BeginStep(m_program.frame);
            UseFrame();
        }
        hands::Settle();
        m_invariants.Check();
    }
}

bool Monkey::IsOver() const
{
    return m_step >= m_lastStep || testing::Test::HasFailure();
}

void Monkey::BeginStep(QWidget& window)
{
    ++m_step;
    // An open popup would take the input that is meant for the window. Closing one may uncover
    // another, hence the loop.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    hands::Activate(window);
}

void Monkey::Note(const QString& name)
{
    ++m_tally[name];
    m_journal.Add(QString("%1: %2").arg(m_step).arg(name));
}

template <class Object>
Object& Monkey::LeastUsed(const QList<Object*>& candidates)
{
    // Two candidates are drawn and the one with the lower count wins: with counts of 5 and 2 it is
    // the second, and on a tie the first. Both draws may hit the same object, so a much used one
    // still gets its turn. Looking up a new name enters it in the tally with 0, so not every entry
    // there has been used.
    const auto uses = [this](const Object* object) { return m_tally[NameOf(*object)]; };
    return *std::ranges::min({m_dice.OneOf(candidates), m_dice.OneOf(candidates)}, {}, uses);
}

void Monkey::UseFrame()
{
    CMainFrame& frame = m_program.frame;
    // Without a device the chance is 0, which always leads to a command. The limits below are
    // running sums: 40 to 45 saves, 46 to 51 undoes, 52 to 65 uses the canvas, 66 to 79 edits an
    // element, and the rest takes a control.
    const int chance = m_program.document.IsDeviceChosen() ? m_dice.Below(100) : 0;
    if (chance < 40)
        Give(LeastUsed(hands::CommandsOf(frame)));
    else if (chance < 46)
        Give(m_program.GetCommand("save")); // or the project would nearly always be modified
    else if (chance < 52)
        UndoAndRedo();
    else if (chance < 66)
        UseCanvas();
    else if (chance < 80)
        EditElement();
    else
        UseControlOf(frame, hands::ControlsOf(frame));
}

void Monkey::Give(QAction& command)
{
    // Noted before the command runs, so that the journal shows it if the program dies in it.
    Note(NameOf(command));
    // An element tool is usually followed by a click that places the element.
    const bool tool = command.isCheckable() && command.parent()->inherits("QToolBar");
    if (hands::Give(command) && tool && m_dice.Percent(85)) {
        hands::Activate(m_program.frame);
        UseCanvas();
    }
}

void Monkey::UseCanvas()
{
    QWidget& canvas = Find(m_program.frame, "canvas");
    const ElementList& elements = m_program.document.GetCurElements();
    QRect area = canvas.rect();
    // Three times in four the pointer aims at an element. The intersection keeps the point on the
    // canvas where an element reaches past its edge.
    if (!elements.empty() && m_dice.Percent(75))
        area &= ToQt(elements[m_dice.Below(std::ssize(elements))]->GetViewRect(
            {canvas.width(), canvas.height()}));

    Note("canvas");
    m_gestures.PointAt(canvas, m_dice.In(area));
    // Used now, because the next BeginStep() would close it.
    if (QWidget* popup = QApplication::activePopupWidget())
        m_gestures.UsePopup(*popup);
}

/// Chooses an element in the Screen Data window, and stays with its pane for a while.
void Monkey::EditElement()
{
    CMainFrame& frame = m_program.frame;
    Note("element list");
    m_gestures.Use(Find(frame, "screenDataList"));
    // Makes 0 to 15 further steps. Each round checks what the step before it did, and Run() checks
    // the last one.
    for (int left = m_dice.Below(kMostStepsInPane); left > 0; --left) {
        hands::Settle();
        m_invariants.Check();
        if (IsOver() || !m_program.document.GetActiveElement())
            return;
        BeginStep(frame);
        UseControlOf(frame, hands::ControlsOf(Find(frame, "propertyPanes")));
    }
}

void Monkey::UseControlOf(QWidget& window, QList<QWidget*> controls)
{
    if (controls.isEmpty() || m_dice.Percent(15)) {
        // Keys can be pressed even where there are no controls. The step is named after the widget
        // that has the focus, or after the window if none has.
        const QWidget* focus = window.focusWidget();
        Note(NameOf(focus ? *focus : window));
        m_gestures.PressAnyKey(window);
    } else {
        QWidget& control = LeastUsed(controls);
        Note(NameOf(control));
        m_gestures.Use(control);
    }
    if (QWidget* popup = QApplication::activePopupWidget())
        m_gestures.UsePopup(*popup);
}

void Monkey::UndoAndRedo()
{
    Note("undo and redo");
    // What has been typed into a pane becomes a step now.
    Find(m_program.frame, "canvas").setFocus();
    // Copied after the focus has moved, so that it includes what had been typed.
    const Project before = m_program.document.GetProject();
    int undone = 0;
    // Goes back one to four steps, but counts only those that the history allowed, so that as many
    // redos follow. With a limit of 3 and a single step to undo, undone is 1 and one redo is made.
    for (const int most = 1 + m_dice.Below(4); undone < most && m_program.document.CanUndo();
         ++undone) {
        m_program.GetCommand("undo").trigger();
        m_invariants.Check();
    }
    for (; undone > 0; --undone)
        m_program.GetCommand("redo").trigger();
    m_invariants.CheckRestored(before);
}

void Monkey::UseDialog(QDialog& dialog)
{
    if (auto* fileDialog = qobject_cast<QFileDialog*>(&dialog))
        return AnswerFileDialog(*fileDialog);

    // The more a dialog offers, the longer it is used.
    const auto offers = hands::ControlsOf(dialog).size() + 2 * hands::CommandsOf(dialog).size();
    // With 5 controls and 2 commands, offers is 9, and 0 to 18 steps are made before closing
    // begins. A message box is closed from the first step on.
    int left = dialog.inherits("QMessageBox") ? 0 : m_dice.Below(2 * offers + 1);
    for (int tries = 0; dialog.isVisible();) {
        hands::Settle();
        m_invariants.Check();
        // Ends the dialog without further input, so that the modal call returns and Run() can
        // stop.
        if (testing::Test::HasFailure())
            return dialog.done(QDialog::Rejected);

        // Steps in a dialog count too, but IsOver() is not asked here, so a run may go past
        // m_lastStep.
        BeginStep(dialog);
        QList<QWidget*> controls = hands::ControlsOf(dialog);
        // The buttons that end the dialog are left to TryToClose(), or it would often close before
        // its time.
        controls.removeIf(EndsDialog);
        const QList<QAction*> commands = hands::CommandsOf(dialog);
        if (--left < 0) {
            // The hundredth try fails the test, and the next round then ends the dialog through
            // done().
            EXPECT_LT(++tries, kMostTriesToClose) << "a dialog does not close";
            TryToClose(dialog);
        } else if (!commands.isEmpty() && m_dice.Percent(25)) {
            Give(*m_dice.OneOf(commands));
        } else {
            UseControlOf(dialog, controls);
        }
    }
}

void Monkey::AnswerFileDialog(QFileDialog& dialog)
{
    // Mostly a file of the kind that is asked for.
    QString path = m_dice.OneOf(m_paths);
    // filter() looks for the text anywhere in a path, so every path that contains the suffix after
    // a dot stays in the draw.
    if (m_dice.Percent(90))
        path = m_dice.OneOf(m_paths.filter("." + dialog.defaultSuffix()));

    ++m_step;
    Note("file dialog for " + dialog.defaultSuffix());
    if (m_dice.Percent(90)) {
        m_journal.Add("    choose " + QFileInfo(path).fileName());
        Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
        // QFileDialog makes accept() protected. The cast gets past that, and its own override
        // still runs.
        static_cast<QDialog&>(dialog).accept();
    }
    // Still open if no file was chosen or if the dialog has refused the one that was.
    if (dialog.isVisible())
        dialog.reject();
}

void Monkey::TryToClose(QDialog& dialog)
{
    QList<QWidget*> buttons = hands::ControlsOf(dialog);
    buttons.removeIf(std::not_fn(EndsDialog));
    // The parent is a button box for each button left in the list, so the cast does not give null.
    const auto accepts = [](QWidget* button) {
        return qobject_cast<QDialogButtonBox*>(button->parent())
                   ->buttonRole(qobject_cast<QAbstractButton*>(button)) ==
               QDialogButtonBox::AcceptRole;
    };
    if (buttons.isEmpty() || m_dice.Percent(10)) {
        Note(PlaceOf(dialog) + " close box");
        dialog.close();
        return;
    }
    const auto ok = std::ranges::find_if(buttons, accepts);
    // An accepting button is taken outright in 60 of 100 cases. Otherwise any of the buttons is
    // drawn, that one included.
    QWidget& button = ok != buttons.end() && m_dice.Percent(60) ? **ok : *m_dice.OneOf(buttons);
    Note(NameOf(button));
    m_gestures.Use(button);
}

} // namespace pelmo::test
