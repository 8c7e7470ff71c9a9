#include "ui/settings/chief_button_dialog.h"

#include "core/model/edit/free_keys.h"
#include "platform/text.h"
#include "ui/settings/chief_key_type_dialog.h"
#include "ui/settings/element_choice.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/key_function_field.h"
#include "ui/widgets/message_box.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace pelmo {

CChiefButtonDlg::CChiefButtonDlg(CRZ42TextDoc& document, QWidget* parent)
    : OkCancelDialog("Chief Button", parent),
      m_document(document),
      m_buttons(document.GetProject())
{
    auto* rows = new QVBoxLayout;
    rows->addLayout(MakeKeyRow());
    rows->addWidget(MakePropertyBox());
    SetContents(rows);
    MarkModifiedOnElementChoice(*this, document);

    ShowButton();
}

QLayout* CChiefButtonDlg::MakeKeyRow()
{
    m_key = new IndexCombo("key", this);
    m_key->setMinimumContentsLength(10);
    connect(m_key, &IndexCombo::Changed, this, [this] {
        m_buttons.Select(static_cast<std::size_t>(m_key->GetIndex()));
        ShowButton();
    });
    auto* label = new QLabel("&KEY:", this);
    label->setBuddy(m_key);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_key);
    const auto addButton = [&](const char* name, const char* text, auto onClick) {
        auto* button = CreateButton(name, text);
        button->setParent(this);
        connect(button, &QPushButton::clicked, this, onClick);
        row->addWidget(button);
    };
    addButton("new", "Ne&w", &CChiefButtonDlg::OnNewButton);
    addButton("delete", "&Delete", &CChiefButtonDlg::OnDeleteButton);
    row->addStretch();
    return row;
}

QWidget* CChiefButtonDlg::MakePropertyBox()
{
    m_properties = new QGroupBox("Function Key Property", this);
    auto* rows = new QVBoxLayout(m_properties);
    const auto addBox = [&](const QString& title, QWidget* content, Qt::Alignment alignment) {
        auto* box = new QGroupBox(title, m_properties);
        (new QVBoxLayout(box))->addWidget(content, 0, alignment);
        rows->addWidget(box);
    };

    m_function = new KeyFunctionField(KeyOwner::ChiefButton, m_document.GetProject());
    addBox("Function Key", m_function, {});
    connect(m_function, &KeyFunctionField::Changed, this, [this] {
        m_buttons.GetCurrent().function = m_function->GetValue().function;
        m_buttons.GetCurrent().stationId = m_function->GetValue().stationId;
    });

    m_port = new PortRadios;
    addBox("Port", m_port, Qt::AlignLeft);
    connect(m_port, &PortRadios::Changed, this,
            [this] { m_buttons.GetCurrent().port = m_port->GetValue(); });
    return m_properties;
}

void CChiefButtonDlg::OnOK()
{
    m_document.EditTables([this](Project& project) { m_buttons.StoreIn(project); });
}

void CChiefButtonDlg::OnNewButton()
{
    if (m_buttons.IsFull())
        return ShowError(this, "Chief button number is maximal!");
    const Project& project = m_document.GetProject();
    CChiefKeyTypeDlg choice(FreeChiefKeys(m_buttons.GetButtons(), project), this);
    if (choice.exec() != Accepted)
        return;
    m_buttons.Append(NewChiefButton(choice.GetKey(), project));
    ShowButton();
}

void CChiefButtonDlg::OnDeleteButton()
{
    if (m_buttons.IsEmpty())
        return ShowError(this, "There isn't item to be deleted!");
    if (!Confirm(this, "Do you want to delete current chief button?", QMessageBox::Information))
        return;
    m_buttons.DeleteCurrent();
    ShowButton();
}

void CChiefButtonDlg::ShowButton()
{
    QStringList names;
    for (const ChiefButtonEntry& button : m_buttons.GetButtons())
        names.append(FromGbk(KeyOf(button.key).name));
    m_key->SetTexts(names);
    m_key->SetIndex(static_cast<int>(m_buttons.GetIndex()));

    // Without a button, the disabled controls show what a new one would get.
    const ChiefButtonEntry button = m_buttons.IsEmpty()
                                        ? NewChiefButton(PanelKeyCode::F1, m_document.GetProject())
                                        : m_buttons.GetCurrent();
    m_properties->setEnabled(!m_buttons.IsEmpty());
    m_function->SetValue({KeyOwner::ChiefButton, button.function, button.stationId});
    m_port->SetValue(button.port);
}

} // namespace pelmo
