#include "ui/settings/password_level_set_dialog.h"

#include "ui/settings/password_edit.h"
#include "ui/widgets/access_level_field.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>

namespace pelmo {

namespace {

constexpr char kDefaultTextKey[] = "DefaultPassword";
constexpr char kShippedDefaultText[] = "4738";

/// What a row starts from. It opens nothing until that row is switched on.
std::string ReadDefaultText()
{
    const std::string text = QSettings().value(kDefaultTextKey).toString().toStdString();
    return text.size() == kPasswordLength && IsPasswordText(text) ? text : kShippedDefaultText;
}

} // namespace

void CPasswordLevelSetDlg::Row::SetValue(const PasswordSlot& slot) const
{
    used->SetValue(slot.used);
    password->SetValue(slot.password);
    password->setEnabled(slot.used);
    level->SetIndex(slot.level - 1);
    level->setEnabled(slot.used);
}

PasswordSlot CPasswordLevelSetDlg::Row::GetValue() const
{
    return {used->GetValue(), level->GetIndex() + 1, password->GetValue()};
}

CPasswordLevelSetDlg::CPasswordLevelSetDlg(CRZ42TextDoc& document, QWidget* parent)
    : OkCancelDialog("Password(Level)Set", parent),
      m_document(document),
      m_defaultText(ReadDefaultText())
{
    auto* box = new QGroupBox("Password(Level)Set", this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Password Set"), 0, 1);
    grid->addWidget(new QLabel("Level Set"), 0, 2);
    const PasswordSlots stored = ToPasswordSlots(document.GetProject().m_passwords, m_defaultText);
    for (int index = 0; index < std::ssize(m_rows); ++index) {
        m_rows[index] = AddRow(grid, index + 1);
        m_rows[index].SetValue(stored[index]);
    }

    auto* contents = new QVBoxLayout;
    contents->addWidget(box);
    SetContents(contents);
    m_rows.front().password->setFocus(Qt::TabFocusReason);
    m_rows.front().password->selectAll();
}

CPasswordLevelSetDlg::Row CPasswordLevelSetDlg::AddRow(QGridLayout* grid, int number)
{
    const QString digit = QString::number(number);
    const Row row{new CheckField("used" + digit, "&" + digit + ":"),
                  new CPasswordEdit("password" + digit), new IndexCombo("level" + digit)};
    row.level->SetTexts(AccessLevelTexts());
    grid->addWidget(row.used, number, 0);
    grid->addWidget(row.password, number, 1);
    grid->addWidget(row.level, number, 2);
    connect(row.used, &CheckField::Changed, this, [this, row] { OnSlotCheck(row); });
    return row;
}

void CPasswordLevelSetDlg::OnSlotCheck(const Row& row)
{
    row.SetValue({.used = row.used->GetValue(), .password = m_defaultText});
}

void CPasswordLevelSetDlg::OnOK()
{
    PasswordSlots edited;
    std::ranges::transform(m_rows, edited.begin(), &Row::GetValue);
    m_document.TidyCurScreen();
    m_document.EditTables(
        [&](Project& project) { project.m_passwords = ToPasswordEntries(edited); });
}

} // namespace pelmo
