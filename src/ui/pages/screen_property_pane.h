/*
 * Declares the pane for the current screen and overrides where its subject is read and how it is
 * edited.
 */
#pragma once

#include "core/model/screen.h"
#include "ui/pages/bound_pane.h"

namespace pelmo {

class CScreenPropertyPane : public BoundPane<ScreenRecord>
{
public:
    CScreenPropertyPane(CRZ42TextDoc& document, QWidget* parent);

private:
    const ScreenRecord* GetSubject() const override;
    void EditSubject(const std::function<void(ScreenRecord&)>& edit) override;
};

} // namespace pelmo
