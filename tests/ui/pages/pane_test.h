#pragma once

#include "support/ui/window_test.h"
#include "ui/pages/property_panes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>

namespace pelmo::test {

/// The property panes over the sample project, with their controls at hand by name.
class PaneTest : public WindowTest
{
protected:
    PaneTest() { ShowWindow(panes); }

    /// Starts on an unmodified project without history, whose only element is the active one.
    void Show(const ElementRef& element, Project project = SampleProject())
    {
        project.GetCurScreen().elements = {element};
        document.NewProject(std::move(project));
        document.SelectElements({0}, 0);
        QCoreApplication::processEvents();
    }

    /// The element that Show put there, as the document holds it now.
    template <class Element>
    const Element& Stored() const
    {
        return dynamic_cast<const Element&>(*document.GetCurElements().at(0));
    }

    /// Undoes everything, and says how many steps that took.
    int UndoAll()
    {
        int steps = 0;
        for (; document.CanUndo(); ++steps)
            document.OnUndo();
        return steps;
    }

    QAbstractSpinBox& Number(const QString& name) { return Find<QAbstractSpinBox>(panes, name); }
    QComboBox& Combo(const QString& name) { return Find<QComboBox>(panes, name); }
    QAbstractButton& Button(const QString& name) { return Find<QAbstractButton>(panes, name); }

    PropertyPanes panes{document};
};

} // namespace pelmo::test
