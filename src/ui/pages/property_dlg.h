#pragma once

#include "core/model/document.h"
#include "ui/widgets/form_rows.h"

#include <QGroupBox>

class QFormLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace pelmo {

/// The frame of every property pane: columns of group boxes, filled row by row. There is no OK
/// button. A change goes into the document at once, and every control is then loaded from there.
class CPropertyDlg : public QGroupBox
{
public:
    /// Loads every control. It never changes the document.
    void RefreshFromElement();

protected:
    CPropertyDlg(CRZ42TextDoc& document, const QString& title, QWidget* parent);

    CRZ42TextDoc& GetDocument() const { return m_document; }

    /// Later groups go into a new column. A wide one takes the room that the others leave.
    void AddColumn();
    void AddWideColumn();
    /// Later rows go into this box.
    QGroupBox* AddGroup(const QString& title);

    /// Any control, across the whole box if there is no label.
    template <class Control>
    Control* AddRow(const QString& label, Control* control)
    {
        PlaceRow(label, control);
        return control;
    }

    /// The object name for a label: "Element &Name:" gives "elementName".
    static QString NameOf(const QString& label);

    /// Loaders run in the order in which they were added.
    void AddLoader(std::function<void()> load) { m_loaders.push_back(std::move(load)); }
    /// Runs an edit of the document, shows the Error that it throws, and loads the controls, so
    /// that one whose change was refused shows the stored value again.
    void Apply(const std::function<void()>& edit);

    bool event(QEvent* event) override;

private:
    void StartColumn(int stretch);
    void PlaceRow(const QString& label, QWidget* control);

    CRZ42TextDoc& m_document;
    QHBoxLayout* m_columns;
    QVBoxLayout* m_column = nullptr;
    QFormLayout* m_rows = nullptr;
    std::vector<std::function<void()>> m_loaders;
};

} // namespace pelmo
