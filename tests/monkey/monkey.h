#pragma once

#include "monkey/gestures.h"
#include "monkey/installation.h"
#include "monkey/invariants.h"

#include <map>

class QFileDialog;

namespace pelmo::test {

/// How often each command, window, pane and control has been used, by name.
using Tally = std::map<QString, int>;

/// Uses the program at random, and checks the invariants after every step. It finds commands and
/// controls in the live windows, and prefers those that it has used least.
class Monkey
{
public:
    /// `paths` are all that it ever types into a file dialog.
    Monkey(Installation& program, QStringList paths, unsigned seed, Journal& journal);

    /// Stops early when the test has failed.
    void Run(int steps);
    const Tally& GetTally() const { return m_tally; }

private:
    bool IsOver() const;
    void BeginStep(QWidget& window);
    void Note(const QString& name);
    template <class Object>
    Object& LeastUsed(const QList<Object*>& candidates);

    void UseFrame();
    void Give(QAction& command);
    void UseCanvas();
    void EditElement();
    void UseControlOf(QWidget& window, QList<QWidget*> controls);
    void UndoAndRedo();
    void UseDialog(QDialog& dialog);
    void AnswerFileDialog(QFileDialog& dialog);
    void TryToClose(QDialog& dialog);

    Installation& m_program;
    QStringList m_paths;
    Dice m_dice;
    Journal& m_journal;
    Gestures m_gestures{m_dice, m_journal};
    Invariants m_invariants;
    Tally m_tally;
    int m_step = 0;
    int m_lastStep = 0;
};

} // namespace pelmo::test
