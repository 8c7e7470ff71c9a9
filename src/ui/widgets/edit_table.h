#pragma once

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QValidator>

#include <memory>
#include <optional>
#include <string>

namespace pelmo {

/// The cells of an EditTable, as GBK texts, and the rules for editing them. A reset or the removal
/// of its row drops an open editor without further calls; dataChanged and new rows leave it alone.
class EditTableModel : public QAbstractTableModel
{
public:
    explicit EditTableModel(QStringList headings, QObject* parent = nullptr);

    virtual std::string GetCell(const QModelIndex& cell) const = 0;
    virtual bool IsEditable(const QModelIndex& cell) const = 0;
    /// Says what may be typed into the cell.
    virtual std::unique_ptr<QValidator> CreateValidator(const QModelIndex& cell) const = 0;
    /// Called after every keystroke that the validator let through.
    virtual void SetCell(const QModelIndex& cell, const std::string& text) = 0;
    /// Called however an edit ends, except by Esc, and also when nothing was typed. An Error that
    /// it throws is shown, and the editor stays open with the text that the cell then has.
    virtual void CommitCell(const QModelIndex& cell, const std::string& textBefore);
    /// Called on Esc. Puts the old text back.
    virtual void CancelCell(const QModelIndex& cell, const std::string& textBefore);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;

private:
    QStringList m_headings;
};

/// A table that is edited in place. A click, F2 or typing opens the editor "cellEditor". Up, Down,
/// Page Up and Page Down move it within its column; Tab and Enter move it to the next cell.
class EditTable : public QTableView
{
    Q_OBJECT

public:
    /// Takes over a model that has no parent.
    EditTable(const QString& name, EditTableModel* model, QWidget* parent = nullptr);

    /// From now on Enter only commits, and Tab does nothing.
    void KeepEditorInColumn() { m_movesByCell = false; }

    /// Ends the open edit and starts one here. False when either is refused.
    bool BeginCellEdit(int row, int column);
    /// Commits and closes the open editor, if any. False, after the message, when it stays open.
    bool EndCellEdit();
    /// What Esc does.
    void CancelCellEdit();
    bool IsEditing() const { return m_editor && m_cell.isValid(); }

    void reset() override;

signals:
    /// An editor has opened, before anything is typed.
    void EditBegan(int row, int column);

protected:
    bool edit(const QModelIndex& cell, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;

    /// Commits the open editor and moves it within its column.
    void MoveByRows(int rows);

private:
    bool OnEditorKey(const QKeyEvent& key);
    void OnEditorFocusOut(Qt::FocusReason reason);
    void OnTextEdited(QString text);
    void MoveByCell(int step);

    bool OpenEditor(int row, int column);
    void CloseEditor();
    bool TryCommit();
    bool Commit();
    void ShowRefusal();

    EditTableModel* m_model;
    QPointer<QLineEdit> m_editor;
    QPersistentModelIndex m_cell;
    std::string m_textBefore;
    std::optional<std::string> m_refusal; ///< the message that is still to be shown
    bool m_movesByCell = true;
};

} // namespace pelmo
