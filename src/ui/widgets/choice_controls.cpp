#include "ui/widgets/choice_controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace pelmo {

CheckField::CheckField(const QString& name, const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    setObjectName(name);
    connect(this, &QCheckBox::clicked, this, &CheckField::Changed);
}

IndexCombo::IndexCombo(const QString& name, QWidget* parent) : WheelNeedsFocus(parent)
{
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToContents);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (std::exchange(m_index, index) != index)
            emit Changed();
    });
}

void IndexCombo::SetTexts(const QStringList& texts)
{
    if (std::exchange(m_texts, texts) == texts)
        return;
    clear();
    addItems(texts);
    SetIndex(-1);
}

void IndexCombo::SetIndex(int index)
{
    setCurrentIndex(index);
    m_index = currentIndex();
}

IndexRadios::IndexRadios(const QString& name, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent),
      m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    auto* box = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    box->setContentsMargins({});
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int index) {
        if (std::exchange(m_index, index) != index)
            emit Changed();
    });
}

void IndexRadios::SetTexts(const QStringList& texts)
{
    qDeleteAll(m_buttons->buttons());
    m_index = -1;
    for (int index = 0; index < texts.size(); ++index) {
        auto* button = new QRadioButton(texts[index], this);
        button->setObjectName(texts[index]);
        m_buttons->addButton(button, index);
        layout()->addWidget(button);
    }
}

void IndexRadios::SetIndex(int index)
{
    m_index = m_buttons->button(index) ? index : -1;
    // An exclusive group does not let go of its last checked button.
    m_buttons->setExclusive(false);
    for (QAbstractButton* button : m_buttons->buttons()) {
        button->setChecked(m_buttons->id(button) == index);
        // Tab stops at the chosen button only.
        button->setFocusPolicy(button->isChecked() || m_index < 0 ? Qt::StrongFocus
                                                                  : Qt::ClickFocus);
    }
    m_buttons->setExclusive(true);
}

PortRadios::PortRadios(Qt::Orientation orientation, QWidget* parent)
    : ChoiceControl("port", {{Port::Rs485, "RS485"}, {Port::Com1, "COM1"}}, orientation, parent)
{
}

} // namespace pelmo
