#include "ui/pages/bitmap_property_dlg.h"

namespace pelmo {

CBitmapPropertyDlg::CBitmapPropertyDlg(CRZ42TextDoc& document, QWidget* parent)
    : ElementPane(document, "Bitmap Property", parent)
{
    AddCoordinates();
    AddColumn();
    AddSize({1, 1});
}

} // namespace pelmo
