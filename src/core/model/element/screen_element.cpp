#include "core/model/element/screen_element.h"

namespace pelmo {

ElementTypeCode CScreenElement::GetTypeCode() const
{
    switch (GetKind()) {
    case ElementKind::FunctionKey:
        return ElementTypeCode::FunctionKey;
    case ElementKind::Light:
        return ElementTypeCode::Light;
    case ElementKind::Register:
        return ElementTypeCode::Register;
    case ElementKind::StaticText:
    case ElementKind::DynamicText:
        return ElementTypeCode::Text;
    case ElementKind::Histogram:
    case ElementKind::Graph:
        return ElementTypeCode::Chart;
    case ElementKind::Bitmap:
        break;
    }
    return ElementTypeCode::Bitmap;
}

} // namespace pelmo
