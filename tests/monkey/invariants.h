#pragma once

#include "core/model/document.h"

#include <QString>

namespace pelmo::test {

/// What has to be true of the document whatever the user does. A check fails the test, and
/// changes neither the document nor any file.
class Invariants
{
public:
    Invariants(const CRZ42TextDoc& document, QString programFolder)
        : m_document(document),
          m_programFolder(std::move(programFolder))
    {
    }

    /// The project saves and reopens equal, and is marked modified unless it equals its file.
    void Check();
    /// For after as many Redos as Undos.
    void CheckRestored(Project before) const;

private:
    void CheckReopensEqual() const;
    void CheckEqualsItsFile() const;

    const CRZ42TextDoc& m_document;
    QString m_programFolder;
    Project m_checked;
    bool m_checkedModified = false;
};

} // namespace pelmo::test
