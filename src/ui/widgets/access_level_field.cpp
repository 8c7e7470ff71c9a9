#include "ui/widgets/access_level_field.h"

#include "core/support/messages.h"
#include "ui/widgets/message_box.h"

#include <QBoxLayout>

namespace pelmo {

QStringList AccessLevelTexts()
{
    return {"Low-Level", "Mid-Level", "High-Level"};
}

AccessLevelField::AccessLevelField(const QString& label, QWidget* parent)
    : QWidget(parent),
      m_encrypt(new CheckField("encrypt", label, this)),
      m_keyLevel(new IndexCombo("keyLevel", this))
{
    setObjectName("access");
    m_keyLevel->setAccessibleName("Key Level");
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins({});
    box->addWidget(m_encrypt);
    box->addWidget(m_keyLevel, 1);
    SetLevelCount(0);

    connect(m_encrypt, &CheckField::Changed, this, &AccessLevelField::OnEncrypt);
    connect(m_keyLevel, &IndexCombo::Changed, this, [this] {
        Store({m_access.encrypt, m_keyLevel->GetIndex()});
    });
}

void AccessLevelField::SetLevelCount(int levelCount)
{
    m_levelCount = levelCount;
    m_keyLevel->SetTexts(levelCount > 0 ? AccessLevelTexts().mid(0, levelCount)
                                        : QStringList("No Password"));
    SetValue(m_access);
}

void AccessLevelField::SetValue(AccessLevel access)
{
    m_access = access;
    m_encrypt->SetValue(access.encrypt);
    m_keyLevel->SetIndex(m_levelCount > 0 ? access.keyLevel : 0);
    m_keyLevel->setEnabled(access.encrypt);
}

void AccessLevelField::OnEncrypt()
{
    if (m_encrypt->GetValue() && m_levelCount == 0) {
        SetValue(m_access);
        return ShowError(this, msg::kSetPasswordFirst);
    }
    // A level that was kept while the passwords changed may be one that none of them opens.
    const bool opens = m_access.keyLevel < m_levelCount;
    Store({m_encrypt->GetValue(), opens ? m_access.keyLevel : 0});
}

void AccessLevelField::Store(AccessLevel access)
{
    SetValue(access);
    emit Changed();
}

} // namespace pelmo
