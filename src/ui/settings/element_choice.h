#pragma once

class QWidget;

namespace pelmo {

class CRZ42TextDoc;

/// From now on, choosing an element in one of the dialog's combos marks the project modified at
/// once. It stays so when the dialog is cancelled.
void MarkModifiedOnElementChoice(QWidget& dialog, CRZ42TextDoc& document);

} // namespace pelmo
