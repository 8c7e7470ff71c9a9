/*
 * Declares the pane for function key elements; the private methods each add one part of its rows.
 */
#pragma once

#include "core/model/element/function_key_element.h"
#include "ui/pages/element_pane.h"

namespace pelmo {

class CFunctionKeyPropertyDlg : public ElementPane<CFunctionKeyElement>
{
public:
    CFunctionKeyPropertyDlg(CRZ42TextDoc& document, QWidget* parent);

private:
    void AddLook();
    void AddKeyList();
    void AddFunction();
};

} // namespace pelmo
