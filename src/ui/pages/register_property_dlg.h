/*
 * Declares the pane for register elements, adding limits and the key level to what NumberPane
 * offers.
 */
#pragma once

#include "core/model/element/register_element.h"
#include "ui/pages/number_pane.h"

namespace pelmo {

class CRegisterPropertyDlg : public NumberPane<CRegisterElement>
{
public:
    CRegisterPropertyDlg(CRZ42TextDoc& document, QWidget* parent);

private:
    void AddLimitSet();
    void AddKeyLevel();
};

} // namespace pelmo
