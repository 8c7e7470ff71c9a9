/*
 * Opens projects with unusual but readable values, shows and simulates them, and demands that this
 * changes nothing. Show() loads the bytes and keeps a copy in opened, and ExpectUnchanged()
 * compares the live document with it after each element, command and simulation. The projects come
 * from the fuzzers' corpus, or from a full project altered by seeded dice. One program serves all
 * projects of a test, so what one leaves behind is there for the next.
 */
#include "core/device/device_files.h"
#include "fuzz/readers.h"
#include "monkey/dice.h"
#include "monkey/hands.h"
#include "monkey/installation.h"
#include "monkey/journal.h"
#include "monkey/saved_form.h"
#include "support/core/project_bytes.h"
#include "support/ui/user.h"
#include "ui/device/address_list_dialog.h"

#include <QAbstractItemView>
#include <QMenu>

#include <gtest/gtest.h>

namespace pelmo::test {

namespace {

constexpr int kMutations = 4;
constexpr int kBytesPerMutation = 80;
constexpr int kMostRowsShown = 6;
constexpr int kKeypadClicks = 15;

/// Changes bytes behind the address list one by one, and keeps each change that the reader accepts.
Bytes Mutated(Bytes bytes, Dice& dice)
{
    constexpr unsigned char kEdges[] = {0, 1, 2, 3, 0x10, 0x20, 0x7F, 0x80, 0xFE, 0xFF};
    // The last "END:" is the start of the range that may change, marker included, so bytes has to
    // contain one.
    const std::size_t first = bytes.rfind("END:");
    for (int i = 0; i < kBytesPerMutation; ++i) {
        Bytes changed = bytes;
        const int value = dice.Percent(70) ? dice.OneOf(kEdges) : dice.Below(256);
        changed[first + dice.Below(std::ssize(bytes) - first)] = static_cast<char>(value);
        // A refused change is dropped with its copy. So the result is readable if the input was,
        // and later changes build on the accepted ones. The length stays the same.
        if (TryDecodeProject(changed))
            bytes = std::move(changed);
    }
    return bytes;
}

/// Paints a pane or a dialog, and takes the keyboard through its controls and the rows of its
/// lists.
void LookThrough(const QWidget& part)
{
    hands::Activate(*part.window());
    for (QWidget* control : hands::ControlsOf(part)) {
        control->setFocus(Qt::TabFocusReason);
        auto* list = qobject_cast<QAbstractItemView*>(control);
        // For a control that is no list, list is null and the loop does not start. Of 40 rows, 0
        // to 5 are visited.
        for (int row = 0; list && row < std::min(list->model()->rowCount(), kMostRowsShown); ++row)
            list->setCurrentIndex(list->model()->index(row, 0));
    }
    hands::Settle();
}

/// Projects that hold any value which the reader lets through.
class OddProjects : public testing::Test
{
protected:
    OddProjects()
    {
        program.onMessage = [](const QString&) {};
        // Rejected after the look, so that nothing in the dialog is accepted into the project.
        program.useDialog = [](QDialog& dialog) {
            LookThrough(dialog);
            dialog.reject();
        };
    }

    void Show(const QString& name, ByteView bytes)
    {
        journal.Add("open " + name);
        const auto path = program.AddFile("odd.opf", bytes).toStdString();
        // A project before this one may have installed a list of its own.
        program.files.Replace(AddressListPath(program.files, *BareName::From("Plc")),
                              ProjectBytes().list.value(), "");
        // A failure here returns from Show() only; the tests stop their loops by asking
        // HasFailure().
        ASSERT_NO_THROW(document.LoadProject(path));
        opened = WithoutEditorState(document.GetProject());

        ShowPanes();
        ShowDialogs();
        for (const char* command : {"write", "simulate"})
            Give(program.GetCommand(command));
        // The size serves as the seed, so the same project gets the same clicks each time.
        program.PlayWithSimulation(static_cast<unsigned>(bytes.size()), kKeypadClicks);
        ExpectUnchanged();
    }

    void ShowPanes()
    {
        const QWidget& panes = Find(program.frame, "propertyPanes");
        // Walks through the copy, which stays put while the live document changes its selection.
        for (const ScreenRecord& screen : opened.m_screens) {
            document.SelectScreen(screen.number);
            LookThrough(panes);
            for (std::size_t index = 0; index < screen.elements.size(); ++index) {
                journal.Add(QString("  screen %1, element %2").arg(screen.number).arg(index));
                document.SelectElements({index}, index);
                LookThrough(panes);
                ExpectUnchanged();
            }
        }
    }

    void ShowDialogs()
    {
        for (QAction* command : Find<QMenu>(program.frame, "toolMenu").actions())
            Give(*command);
        Give(program.GetCommand("device"));
        journal.Add("  address list");
        EditAddressList(document, &program.frame);
    }

    void Give(QAction& command)
    {
        if (command.isSeparator() || !command.isEnabled())
            return;
        journal.Add("  " + command.objectName());
        command.trigger();
        // Modal dialogs were dealt with during trigger(); those still open now are modeless and
        // get the same treatment.
        for (QDialog* dialog : program.GetModelessDialogs())
            program.useDialog(*dialog);
        hands::Settle();
        ExpectUnchanged();
    }

    void ExpectUnchanged() const
    {
        // After one failure the later comparisons would only repeat it.
        if (HasFailure())
            return;
        // The walk itself moves to other screens, so the current screen and the list positions are
        // taken from opened before comparing.
        EXPECT_EQ(
            FirstDifference(LookingAsIn(opened, WithoutEditorState(document.GetProject())), opened),
            "")
            << "was changed by being shown";
    }

    // Declared before program and so destroyed after it, which keeps the journal at hand while the
    // program is taken down.
    Journal journal{"the walk through odd projects"};
    Installation program;
    CRZ42TextDoc& document = program.document;
    Project opened;
};

} // namespace

TEST_F(OddProjects, OfTheFuzzersCorpusAreShownAndSimulatedUnchanged)
{
    int shown = 0;
    for (const auto& [name, bytes] : ReadCorpus()) {
        // Entries that the reader refuses are skipped; the count below fails the test if none was
        // left.
        if (TryDecodeProject(bytes) && !HasFailure()) {
            Show(QString::fromStdString(name), bytes);
            ++shown;
        }
    }
    RecordProperty("projects", shown);
    EXPECT_GT(shown, 0);
}

TEST_F(OddProjects, MadeByMutationAreShownAndSimulatedUnchanged)
{
    const int first = FromEnvironment("PELMO_MONKEY_SEED", 0);
    // Here the variable counts mutations, not steps: a seed of 10 and a count of 3 run the seeds
    // 10, 11 and 12.
    const int count = FromEnvironment("PELMO_MONKEY_STEPS", kMutations);
    for (int seed = first; seed < first + count && !HasFailure(); ++seed) {
        Dice dice(seed);
        Show(QString("mutation %1").arg(seed), Mutated(FullProjectBytes().Join(), dice));
    }
}

} // namespace pelmo::test
