#include "ui/widgets/access_level_field.h"

#include "core/support/messages.h"
#include "ui/widgets/message_box.h"

#include <QBoxLayout>
#include <QScopedValueRollback>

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
        m_access.keyLevel = m_keyLevel->GetIndex();
        Store(m_access.keyLevel);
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
    // Loading what this field has just stored leaves the list as the change showed it.
    if (m_storing && access == m_access)
        return;
    m_access = access;
    Show(access.keyLevel);
}

void AccessLevelField::OnEncrypt()
{
    if (!m_encrypt->GetValue()) {
        // The level stays for a later tick, but the list no longer tells of it.
        m_access.encrypt = false;
        return Store(0);
    }
    if (m_levelCount == 0) {
        SetValue(m_access);
        return ShowError(this, msg::kSetPasswordFirst);
    }
    // A level that was kept while the passwords changed may be one that none of them opens.
    if (m_access.keyLevel >= m_levelCount)
        m_access.keyLevel = 0;
    m_access.encrypt = true;
    Store(m_access.keyLevel);
}

void AccessLevelField::Store(int shownLevel)
{
    Show(shownLevel);
    const QScopedValueRollback storing(m_storing, true);
    emit Changed();
}

void AccessLevelField::Show(int keyLevel)
{
    m_encrypt->SetValue(m_access.encrypt);
    m_keyLevel->SetIndex(m_levelCount > 0 ? keyLevel : 0);
    m_keyLevel->setEnabled(m_access.encrypt);
}

} // namespace pelmo
