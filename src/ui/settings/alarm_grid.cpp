/*
 * Shows one section's alarms as a grid, with an empty last row in which a new alarm is typed.
 * AlarmModel works on its own copy of the section: SetCell stores the text, and CommitCell then
 * appends an alarm or trims rows. CAlarmListCtrl handles Enter, Esc and the wheel, and tells the
 * model through m_asksForRoom when a commit comes from Enter.
 */
#include "ui/settings/alarm_grid.h"

#include "core/model/edit/alarm_sections.h"
#include "platform/text.h"
#include "ui/widgets/text_field.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace pelmo {

namespace {

constexpr int kVisibleRows = 17;
constexpr int kNameWidth = 125;
constexpr int kContentWidth = 233;

/// Cuts a text that is too long, so that a pasted one is not refused as a whole.
class AlarmTextValidator : public GbkValidator
{
public:
    AlarmTextValidator() : GbkValidator(kMaxAlarmTextBytes) {}

    State validate(QString& input, int& position) const override
    {
        // A character takes at least one byte in GBK, so anything past this many characters cannot
        // fit. Cutting it first spares the loop a long pasted text.
        input.truncate(kMaxAlarmTextBytes);
        // If the limit were 20 bytes, a text of 8 letters and 7 two-byte characters would take 22
        // and lose its last character. A text for which ToGbk has no result counts as empty here
        // and is left to GbkValidator.
        while (ToGbk(input).value_or("").size() > kMaxAlarmTextBytes)
            input.chop(1);
        // The cursor may stand behind the new end after the cut.
        position = std::min(position, static_cast<int>(input.size()));
        return GbkValidator::validate(input, position);
    }
};

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

/// A section's rows, and the empty one below them, as cells.
class AlarmModel : public EditTableModel
{
public:
    explicit AlarmModel(const AddressList& list)
        : EditTableModel({"E NAME", "ALARM CONTENT"}),
          m_list(list)
    {
    }

    const AlarmSection& GetSection() const { return m_section; }

    void SetSection(const AlarmSection& section)
    {
        beginResetModel();
        m_section = section;
        m_newText.clear();
        endResetModel();
    }

    // The extra row is the empty one. Its number equals AlarmCount(), so IsAlarm has to be asked
    // before a row is used as an index into the section.
    int rowCount(const QModelIndex& /*parent*/) const override { return AlarmCount() + 1; }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        // Only the name turns red, and only for a real alarm: IsAlarm is tested before the row
        // number goes to IsAlarmInPlace.
        if (role == Qt::ForegroundRole && !IsEditable(cell) && IsAlarm(cell) &&
            !IsAlarmInPlace(m_section, cell.row(), m_list))
            return QColor(Qt::red);
        return EditTableModel::data(cell, role);
    }

    std::string GetCell(const QModelIndex& cell) const override
    {
        const AlarmTextPair row =
            IsAlarm(cell) ? m_section.rows[cell.row()] : AlarmTextPair{.alarmText = m_newText};
        return IsEditable(cell) ? row.alarmText : row.elementName;
    }

    bool IsEditable(const QModelIndex& cell) const override
    {
        return cell.column() == CAlarmListCtrl::kContent;
    }

    std::unique_ptr<QValidator> CreateValidator(const QModelIndex& /*cell*/) const override
    {
        return std::make_unique<AlarmTextValidator>();
    }

    void SetCell(const QModelIndex& cell, const std::string& text) override
    {
        (IsAlarm(cell) ? m_section.rows[cell.row()].alarmText : m_newText) = text;
    }

    void CommitCell(const QModelIndex& /*cell*/, const std::string& /*textBefore*/) override
    {
        // The exchange clears the typed text before AddAlarm runs, so a text that is refused is
        // not tried again at the next commit.
        if (!m_newText.empty())
            return AddAlarm(std::exchange(m_newText, {}));
        Trim();
        if (m_asksForRoom)
            CheckRoomForAlarm(m_section, m_list);
    }

    bool m_asksForRoom = false; ///< set while Enter is handled

private:
    int AlarmCount() const { return static_cast<int>(m_section.rows.size()); }
    bool IsAlarm(const QModelIndex& cell) const { return cell.row() < AlarmCount(); }

    // In these two it is the empty row that comes and goes, so that an open editor keeps its place.

    void AddAlarm(std::string text)
    {
        // The alarm is appended to a copy, so if AppendAlarm throws, the section and the views
        // stay as they were.
        AlarmSection longer = m_section;
        AppendAlarm(longer, std::move(text), m_list);
        // With 3 alarms, row 3 is the empty one being typed in. Row 4 is reported as new, and row
        // 3 becomes the alarm without moving.
        beginInsertRows({}, AlarmCount() + 1, AlarmCount() + 1);
        m_section = std::move(longer);
        endInsertRows();
    }

    void Trim()
    {
        const auto kept = static_cast<int>(CountAlarmsToKeep(m_section));
        if (kept == AlarmCount())
            return;
        // With 5 alarms of which 3 are kept, rows 4 and 5 go, and row 3 stays as the empty one.
        beginRemoveRows({}, kept + 1, AlarmCount());
        m_section.rows.resize(kept);
        endRemoveRows();
    }

    const AddressList& m_list;
    AlarmSection m_section;
    std::string m_newText; ///< typed into the empty row
};

CAlarmListCtrl::CAlarmListCtrl(const AddressList& list, QWidget* parent)
    : EditTable("alarms", new AlarmModel(list), parent)
{
    setColumnWidth(kName, kNameWidth);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void CAlarmListCtrl::SetValue(const AlarmSection& section)
{
    GetAlarmModel().SetSection(section);
    scrollToTop();
}

const AlarmSection& CAlarmListCtrl::GetValue() const
{
    return GetAlarmModel().GetSection();
}

QSize CAlarmListCtrl::sizeHint() const
{
    // Room for the header and 17 rows; the frame is counted once for each side.
    const int height = horizontalHeader()->sizeHint().height() +
                       kVisibleRows * verticalHeader()->defaultSectionSize();
    return QSize(kNameWidth + kContentWidth, height) + 2 * QSize(frameWidth(), frameWidth());
}

bool CAlarmListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    const auto* editor = qobject_cast<QLineEdit*>(watched);
    if (!editor || event->type() != QEvent::KeyPress)
        return EditTable::eventFilter(watched, event);

    // An editor is nearly always open here, so an Esc with nothing to take back is the dialog's.
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Escape && !editor->isModified())
        return false;
    // The flag holds just while the base class handles this key, so that CommitCell can tell Enter
    // from other ways of leaving a cell. The rollback resets it on an exception too.
    const QScopedValueRollback enter(GetAlarmModel().m_asksForRoom, IsEnter(key));
    return EditTable::eventFilter(watched, event);
}

void CAlarmListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(*event))
        BeginCellEdit(std::max(currentIndex().row(), 0), kContent);
    else
        EditTable::keyPressEvent(event);
}

void CAlarmListCtrl::wheelEvent(QWheelEvent* event)
{
    if (IsEditing())
        MoveByRows(event->angleDelta().y() < 0 ? 1 : -1);
    else
        EditTable::wheelEvent(event);
}

AlarmModel& CAlarmListCtrl::GetAlarmModel() const
{
    // The unchecked cast relies on the constructor having passed an AlarmModel to EditTable.
    // Setting another model or a proxy would break it.
    return static_cast<AlarmModel&>(*model());
}

} // namespace pelmo
