#pragma once

#include "core/model/element/key_function.h"
#include "ui/widgets/choice_controls.h"

namespace pelmo {

/// The names of the three levels, lowest first.
QStringList AccessLevelTexts();

/// The check box "encrypt" and the list "keyLevel" that it enables. While the project has no
/// password the box cannot be ticked, and says so. Clearing it keeps the level, though the list
/// then shows its first entry until the field is loaded again.
class AccessLevelField : public QWidget
{
    Q_OBJECT

public:
    explicit AccessLevelField(const QString& label, QWidget* parent = nullptr);

    /// How many levels the project's passwords open, 0 to 3.
    void SetLevelCount(int levelCount);

    void SetValue(AccessLevel access);
    AccessLevel GetValue() const { return m_access; }

signals:
    void Changed();

private:
    void OnEncrypt();
    /// Tells of m_access, with the list on the given level.
    void Store(int shownLevel);
    void Show(int keyLevel);

    CheckField* m_encrypt;
    IndexCombo* m_keyLevel;
    int m_levelCount = 0;
    AccessLevel m_access;
    bool m_storing = false;
};

} // namespace pelmo
