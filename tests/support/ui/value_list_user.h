/*
 * Clicks a table's cells, types into the editor that opens there, and reads back what the model
 * holds.
 */
#pragma once

#include "support/ui/user.h"
#include "ui/widgets/value_list.h"

#include <QTest>

namespace pelmo::test {

/// Clicks a cell. The editor that is then open on it, or null.
inline QLineEdit* ClickCell(EditTable& table, int row, int column)
{
    const QModelIndex cell = table.model()->index(row, column);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    // Handles pending events, so that an editor whose opening the click has queued is there to be
    // found.
    QCoreApplication::processEvents();
    return qobject_cast<QLineEdit*>(table.indexWidget(cell));
}

inline void TypeInCell(EditTable& table, int row, int column, const QString& text)
{
    QLineEdit* editor = ClickCell(table, row, column);
    if (!editor)
        throw std::runtime_error("the cell cannot be edited");
    Type(*editor, text);
}

inline QString CellText(const EditTable& table, int row, int column)
{
    return table.model()->index(row, column).data().toString();
}

} // namespace pelmo::test
