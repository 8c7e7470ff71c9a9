#include "platform/bitmap_file.h"

#include "core/model/edit/picture_import.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <QImage>

namespace pelmo {

Picture LoadBitmapFile(const QString& path)
{
    const QImage image = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        throw Error(msg::kLoadBitmapFailed);

    return ImportPicture({image.width(), image.height()}, [&](Point point) {
        const QRgb pixel = image.pixel(point.x, point.y);
        return Color{static_cast<std::uint8_t>(qRed(pixel)),
                     static_cast<std::uint8_t>(qGreen(pixel)),
                     static_cast<std::uint8_t>(qBlue(pixel))};
    });
}

} // namespace pelmo
